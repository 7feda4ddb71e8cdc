#pragma once

#include <string>
#include <string_view>

namespace umlenkmagnet {

/// The motion's time read-out in UTF-8 with the given decimal separator: "t = 0,02 ns".
std::string motionTimeText(double nanoseconds, std::string_view decimalSeparator);

} // namespace umlenkmagnet
