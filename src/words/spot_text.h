#pragma once

#include "simulation/spot.h"

#include <string>
#include <vector>

namespace umlenkmagnet {

// Where the tracks end on the target, in words: the read-out "Am Target", its line for
// summaries and legends, and the sentence a screen reader says.

/// The read-out at the target (kAtTargetText) line by line: "5 von 5 Teilchen", "x = 368 bis 373",
/// "Fleckbreite: 6 px"; or a single line saying that no track reaches the target.
std::vector<std::string> spotReadoutLines(const SpotMeasurement& spot);

/// The same in one line, for summaries and legends: "5 von 5 Teilchen, x = 368 bis 373, Fleckbreite: 6 px".
std::string spotLine(const SpotMeasurement& spot);

/// Lines of the read-out in one line, as spotLine joins them.
std::string spotLine(const std::vector<std::string>& lines);

/// One German sentence for a screen reader on where the tracks end, such as "Alle 5
/// Teilchen treffen das Target zwischen x = 368 und x = 373, Fleckbreite 6 Pixel."
/// With a comparison, a second sentence says the same of it.
std::string spokenSpot(const SpotMeasurement& live, const SpotMeasurement* comparison = nullptr);

} // namespace umlenkmagnet
