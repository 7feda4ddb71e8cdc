#pragma once

#include "simulation/settings.h"

#include <string>
#include <string_view>

namespace umlenkmagnet {

/// German description of the values the setting takes, such as "eine ganze Zahl von 0 bis
/// 2000 oder ein angezeigter Wert von 0,000 bis 2,000".
std::string allowedValues(Setting setting);

/// Reads a setting's value as given in an argument or an address: "ein"/"aus" in any case
/// for a setting that is on or off; otherwise a whole number in the setting's range, ASCII
/// digits with an optional sign, which is the scroll bar's position. A setting written with
/// decimals takes the value beside its scroll bar too, with a comma or a point and, for a
/// percentage, "%" after it ("0,630", "8.0", "8,0 %"): that is the position whose value it
/// is exactly, or else the one whose value it is when rounded to as many decimals as it is
/// written with ("8,03 %" is 241). A value that no position has so is refused, with the
/// values of the positions on either side of it.
SettingValue parseSettingValue(Setting setting, std::string_view text);

} // namespace umlenkmagnet
