#pragma once

#include "simulation/beam_tracer.h"

#include <vector>

namespace umlenkmagnet {

/// The outline of a target, in drawing-area pixels, as a closed line through its four
/// corner pixels; where the held target lies elsewhere than the live one, it is drawn in
/// the comparison's colour.
std::vector<Pixel> targetOutline(const TargetRect& target);

} // namespace umlenkmagnet
