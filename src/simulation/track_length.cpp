/*
 * Sums the straight distances between a track's successive plane points; the total is the last of
 * the running sums.
 */
#include "simulation/track_length.h"

#include <cmath>

namespace umlenkmagnet {

namespace {

double distance(const PlanePoint& a, const PlanePoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

std::vector<double> pathLengthsToPoints(const Track& track)
{
    const auto& points = track.planePoints;
    std::vector<double> lengths;
    lengths.reserve(points.size());
    double length = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            // Points (0,0), (3,4), (3,10) give 0, 5, 11.
            length += distance(points[i - 1], points[i]);
        }
        lengths.push_back(length);
    }
    return lengths;
}

double pathLength(const Track& track)
{
    const std::vector<double> lengths = pathLengthsToPoints(track);
    // A track without points has length 0; back() on an empty vector would be undefined.
    return lengths.empty() ? 0.0 : lengths.back();
}

} // namespace umlenkmagnet
