#pragma once

#include "beam_tracer.h"

#include <string>

namespace umlenkmagnet {

/// The tracks as CSV: header "teilchen,schritt,px,py", then one row per point of
/// particles 1 to 5, from step 0 (the start point) to the end point.
/// With comparison tracks, a fifth column "ebene" tells the live tracks ("aktuell")
/// from the comparison's ("vergleich"), whose rows follow.
std::string tracksCsv(const Tracks& tracks, const Tracks* comparison = nullptr);

} // namespace umlenkmagnet
