#pragma once

#include <string>
#include <vector>

namespace umlenkmagnet {

/// What "Über Umlenkmagnet" says, line by line: the program's name and version, what it is,
/// its licence, and the libraries that draw the QR codes.
std::vector<std::string> aboutLines();

} // namespace umlenkmagnet
