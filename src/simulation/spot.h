#pragma once

#include "simulation/beam_tracer.h"

#include <string>
#include <vector>

namespace umlenkmagnet {

// Where the tracks of one run end on the target: how many hit it, and the columns of
// their end points. A student reads the focusing off the spot's width.
struct SpotMeasurement {
    int hits = 0;          // tracks that end on the target, of kParticleCount
    int leftColumn = 0;    // smallest end column among them (0 when none hits)
    int rightColumn = 0;   // largest end column among them (0 when none hits)

    /// The spot's width in pixels, right - left + 1; 0 when no track hits the target.
    int width() const { return hits == 0 ? 0 : rightColumn - leftColumn + 1; }

    friend bool operator==(const SpotMeasurement&, const SpotMeasurement&) = default;
};

/// Measures where the tracks end on the target.
SpotMeasurement measureSpot(const TrackOutcomes& outcomes);
SpotMeasurement measureSpot(const Tracks& tracks);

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
