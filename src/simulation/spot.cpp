/*
 * Reduces a run to its hit count and outermost end columns, taking tracks by way of their
 * outcomes.
 */
#include "simulation/spot.h"

#include <algorithm>

namespace umlenkmagnet {

SpotMeasurement measureSpot(const TrackOutcomes& outcomes)
{
    SpotMeasurement spot;
    for (const TrackOutcome& outcome : outcomes) {
        if (outcome.end != TrackEnd::Target) {
            continue;
        }
        const int column = outcome.last.x;
        // The first hit sets both columns, as the initial 0 would win the minimum; hence hits is
        // counted afterwards.
        spot.leftColumn = spot.hits == 0 ? column : std::min(spot.leftColumn, column);
        spot.rightColumn = spot.hits == 0 ? column : std::max(spot.rightColumn, column);
        ++spot.hits;
    }
    return spot;
}

SpotMeasurement measureSpot(const Tracks& tracks)
{
    return measureSpot(outcomesOf(tracks));
}

} // namespace umlenkmagnet
