#pragma once

#include "picture/colour.h"

#include <vector>

namespace umlenkmagnet::art {

enum class MagnetFill { Gradient, Uniform };

/// Grey level of the gradient magnet's fill along the line x - y = d.
int gradientGreyLevel(int d);

/// Paints a 720 x 680 field map, row by row: the white background, the diamond
/// magnet with a one-pixel smoothed edge, and the entry arrow with its halo.
std::vector<ColourValue> paintFieldMap(MagnetFill fill);

} // namespace umlenkmagnet::art
