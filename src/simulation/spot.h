#pragma once

#include "simulation/beam_tracer.h"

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

} // namespace umlenkmagnet
