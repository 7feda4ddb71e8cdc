#pragma once

#include "simulation/beam_tracer.h"

#include <vector>

namespace umlenkmagnet {

/// The path length of a track in plane units: the sum of the distances between its
/// successive points in the plane, as the tracer computed them.
double pathLength(const Track& track);

/// The path length from the start to each point of the track in plane units, one for each
/// point: 0 at the start point, pathLength(track) at the last.
std::vector<double> pathLengthsToPoints(const Track& track);

} // namespace umlenkmagnet
