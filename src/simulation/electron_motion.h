#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/settings.h"

#include <array>
#include <vector>

namespace umlenkmagnet {

// The time one "Schritt" of the motion moves on, in nanoseconds of the reading: at nearly
// the speed of light about 6 mm, a dozen pixels.
inline constexpr double kMotionStepNanoseconds = 0.02;

// How many nanoseconds of the reading pass in a second at the speed "1×": the example's
// longest track, about 2 ns, then takes about 4 s, slow enough for the eye to follow.
inline constexpr double kNanosecondsPerSecondAtNormalSpeed = 0.5;

// Where one electron is at a moment of the motion.
struct MotionDot {
    PlanePoint plane;   // on its track, between two of its points
    Pixel pixel;        // the plane point as a drawing-area pixel, rounded as the tracer rounds
    bool arrived = false;  // whether its track has ended: the dot stays at its end
};

using MotionDots = std::array<MotionDot, kParticleCount>;

/// A plane point as the drawing-area pixel that the tracer would give it.
Pixel pixelOfPlanePoint(const PlanePoint& point);

/// The point of a track at path length s (plane units) from its start, interpolated between
/// the two successive points that s lies between; the start before 0 and the end beyond the
/// track's length. lengths are the track's pathLengthsToPoints.
PlanePoint pointAtPathLength(const Track& track, const std::vector<double>& lengths, double s);

// The five electrons moving along the tracks of one run, all from the start at time 0, each
// at its own speed β·c of the reading, so that the one on the longer path arrives later.
// It keeps its own copy of the tracks, so that a rerun cannot pull them away beneath it.
class ElectronMotion {
public:
    /// The motion along these tracks, traced with these settings.
    ElectronMotion(const Tracks& tracks, const TracerSettings& settings);

    /// The five dots at time t in nanoseconds of the reading (0 at the start).
    MotionDots dotsAt(double nanoseconds) const;

    /// How long electron i (0 to 4) takes to the end of its track, in nanoseconds.
    double durationOf(std::size_t electron) const { return m_durations.at(electron); }

    /// How long the motion takes until the last electron has arrived, in nanoseconds.
    double duration() const;

    /// How many seconds the whole motion takes when played at the given speed (1 for "1×").
    double playingSeconds(double speedFactor) const;

private:
    Tracks m_tracks;
    std::array<std::vector<double>, kParticleCount> m_lengths;
    std::array<double, kParticleCount> m_unitsPerNanosecond{};
    std::array<double, kParticleCount> m_durations{};
};

} // namespace umlenkmagnet
