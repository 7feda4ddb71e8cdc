#pragma once

#include "files/csv_format.h"
#include "simulation/beam_tracer.h"

#include <string>

namespace umlenkmagnet {

/// The tracks as CSV: header "teilchen,schritt,px,py,x,y", then one row per point of
/// particles 1 to 5, from step 0 (the start point) to the end point: the pixel (px to the
/// right, py downwards) and the point in the plane as the tracer computed it, in its units
/// with four decimals (x to the right, y upwards, from the entry point).
/// With comparison tracks, a last column "ebene" tells the live tracks ("aktuell")
/// from the comparison's ("vergleich"), whose rows follow.
/// The format gives the field separator and the decimal separator.
std::string tracksCsv(const Tracks& tracks, const Tracks* comparison = nullptr, const CsvFormat& format = kCommaCsv);

} // namespace umlenkmagnet
