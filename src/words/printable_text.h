#pragma once

#include <string>
#include <string_view>

namespace umlenkmagnet {

/// The UTF-8 text with control characters and line and paragraph separators written as
/// \uXXXX, so that a message quoting what a user typed stays on one line and cannot steer
/// a terminal. Bytes that are not UTF-8 stay as they are.
std::string printableText(std::string_view text);

/// A value as a message quotes it: printable, and cut after its first 40 characters with "…",
/// so that a long value cannot push the rest of the message away.
std::string quotedValue(std::string_view text);

} // namespace umlenkmagnet
