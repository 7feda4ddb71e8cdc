#pragma once

#include <string>
#include <vector>

namespace umlenkmagnet {

/// What "Über Umlenkmagnet" says, line by line: the program's name and version, what it is,
/// and its licence.
std::vector<std::string> aboutLines();

} // namespace umlenkmagnet
