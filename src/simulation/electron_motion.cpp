/*
 * Turns a run's tracks into moving dots. The constructor measures every track once: a running path
 * length per point, a speed in plane units per nanosecond, and from the two a duration. After that
 * dotsAt only multiplies time by speed and looks the resulting length up on the track, so moments
 * can be asked for in any order.
 */
#include "simulation/electron_motion.h"

#include "simulation/physical_reading.h"
#include "simulation/track_length.h"

#include <algorithm>

namespace umlenkmagnet {

Pixel pixelOfPlanePoint(const PlanePoint& point)
{
    // Plane y grows upward while pixel rows grow downward, hence the subtraction.
    return {planeToPixelOffset(point.x) + kStartX, kStartY - planeToPixelOffset(point.y)};
}

PlanePoint pointAtPathLength(const Track& track, const std::vector<double>& lengths, double s)
{
    const auto& points = track.planePoints;
    if (points.empty()) {
        return PlanePoint{};
    }
    if (s <= 0.0) {
        return points.front();
    }
    // The first point farther along than s; the one before it lies at or before s.
    const auto after = std::upper_bound(lengths.begin(), lengths.end(), s);
    if (after == lengths.end()) {
        return points.back();
    }
    const auto i = static_cast<std::size_t>(after - lengths.begin());
    const PlanePoint& a = points[i - 1];
    const PlanePoint& b = points[i];
    // Here lengths[i - 1] <= s < lengths[i], so the divisor is above 0 even where points coincide.
    // With lengths 0, 2, 5 and s = 3, i is 2 and share is (3 - 2) / (5 - 2) = 1/3.
    const double share = (s - lengths[i - 1]) / (lengths[i] - lengths[i - 1]);
    return {a.x + share * (b.x - a.x), a.y + share * (b.y - a.y)};
}

ElectronMotion::ElectronMotion(const Tracks& tracks, const TracerSettings& settings)
    : m_tracks(tracks)
{
    const std::array<double, kParticleCount> speeds = startSpeeds(settings);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        m_lengths[i] = pathLengthsToPoints(tracks[i]);
        m_unitsPerNanosecond[i] = planeUnitsPerNanosecond(speeds[i]);
        // An empty track lasts 0 ns, so its dot counts as arrived from time 0.
        m_durations[i] = (m_lengths[i].empty() ? 0.0 : m_lengths[i].back()) / m_unitsPerNanosecond[i];
    }
}

MotionDots ElectronMotion::dotsAt(double nanoseconds) const
{
    MotionDots dots;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i].plane = pointAtPathLength(m_tracks[i], m_lengths[i], m_unitsPerNanosecond[i] * nanoseconds);
        dots[i].pixel = pixelOfPlanePoint(dots[i].plane);
        dots[i].arrived = nanoseconds >= m_durations[i];
    }
    return dots;
}

double ElectronMotion::duration() const
{
    return *std::max_element(m_durations.begin(), m_durations.end());
}

double ElectronMotion::playingSeconds(double speedFactor) const
{
    return duration() / (kNanosecondsPerSecondAtNormalSpeed * speedFactor);
}

} // namespace umlenkmagnet
