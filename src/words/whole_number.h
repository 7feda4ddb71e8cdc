#pragma once

#include "simulation/settings.h"

#include <string_view>

namespace umlenkmagnet {

/// Reads a whole number from min to max as a value of an argument or an address is written:
/// ASCII digits with an optional sign, a "+" too. The reason, if it is refused, is German.
SettingValue readWholeNumber(std::string_view text, int min, int max);

} // namespace umlenkmagnet
