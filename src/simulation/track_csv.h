#pragma once

#include "beam_tracer.h"

#include <string>

namespace umlenkmagnet {

/// The tracks as CSV: header "teilchen,schritt,px,py", then one row per point of
/// particles 1 to 5, from step 0 (the start point) to the end point.
std::string tracksCsv(const Tracks& tracks);

} // namespace umlenkmagnet
