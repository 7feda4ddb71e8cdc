// The electrons' motion along their tracks: each at its own β·c of the reading, at the
// points of its track at the path length it has run.

#include "simulation/beam_tracer.h"
#include "simulation/electron_motion.h"
#include "simulation/electron_table.h"
#include "test_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

// β·c in plane units of 5 cm per nanosecond for a model speed, from p·c = 6.491 MeV · v / 3.
double unitsPerNanosecond(double modelSpeed)
{
    const double momentum = std::sqrt(6.0 * (6.0 + 2.0 * 0.51099895)) * modelSpeed / 3.0;
    const double beta = momentum / std::hypot(momentum, 0.51099895);
    return beta * 0.299792458 / 0.05;
}

class Motion : public ::testing::TestWithParam<TracerSettings> {
protected:
    Motion()
        : m_tracks(m_tracer.trace(GetParam()))
        , m_motion(m_tracks, GetParam())
    {
    }

    double speedOf(std::size_t electron) const
    {
        return unitsPerNanosecond(3.0 + (static_cast<double>(electron) - 2.0) * GetParam().dispersionPosition / 1000.0);
    }

    // The path length from the start to point k of track i, summed here.
    double lengthTo(std::size_t i, std::size_t k) const
    {
        double length = 0.0;
        for (std::size_t j = 1; j <= k; ++j) {
            const PlanePoint& a = m_tracks[i].planePoints[j - 1];
            const PlanePoint& b = m_tracks[i].planePoints[j];
            length += std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        }
        return length;
    }

    BeamTracer m_tracer{gradientMap()};
    const Tracks& m_tracks;
    ElectronMotion m_motion;
};

// At the time an electron needs to a point of its track, its dot is at that point, as
// plane point and as the track's own pixel.
TEST_P(Motion, DotsStandAtTheTracksPointsAtTheirPathLength)
{
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        const std::size_t last = m_tracks[i].points.size() - 1;
        for (const std::size_t k : {std::size_t{0}, std::size_t{1}, last / 3, last / 2, last - 1, last}) {
            const double t = lengthTo(i, k) / speedOf(i);
            const MotionDot dot = m_motion.dotsAt(t)[i];
            SCOPED_TRACE("electron " + std::to_string(i + 1) + ", point " + std::to_string(k));
            EXPECT_NEAR(dot.plane.x, m_tracks[i].planePoints[k].x, 1e-9);
            EXPECT_NEAR(dot.plane.y, m_tracks[i].planePoints[k].y, 1e-9);
            if (k < last) {
                EXPECT_FALSE(dot.arrived);
            }
        }
        // Halfway along a step the dot is halfway between its two points.
        const std::size_t k = last / 2;
        const double t = (lengthTo(i, k) + lengthTo(i, k + 1)) / 2.0 / speedOf(i);
        const MotionDot between = m_motion.dotsAt(t)[i];
        EXPECT_NEAR(between.plane.x, (m_tracks[i].planePoints[k].x + m_tracks[i].planePoints[k + 1].x) / 2.0, 1e-9);
        EXPECT_NEAR(between.plane.y, (m_tracks[i].planePoints[k].y + m_tracks[i].planePoints[k + 1].y) / 2.0, 1e-9);
    }
}

// On a track point the dot's pixel is the track's own.
TEST_P(Motion, DotsPixelsAreTheTracksPixels)
{
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        for (std::size_t k = 0; k < m_tracks[i].points.size(); k += 97) {
            EXPECT_EQ(pixelOfPlanePoint(m_tracks[i].planePoints[k]), m_tracks[i].points[k]) << i << ", " << k;
        }
    }
    for (const MotionDot& dot : m_motion.dotsAt(0.0)) {
        EXPECT_EQ(dot.pixel, (Pixel{kStartX, kStartY}));
        EXPECT_FALSE(dot.arrived);
    }
}

// Before the magnet the tracks run straight along row 360: a step of 0.02 ns moves each
// dot by β·c · 0.02 ns, about 6 mm or 12 pixels.
TEST_P(Motion, AStepMovesByItsTime)
{
    const double t = 0.2;
    const MotionDots before = m_motion.dotsAt(t);
    const MotionDots after = m_motion.dotsAt(t + kMotionStepNanoseconds);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(before[i].plane.x, speedOf(i) * t, 1e-9) << i;
        EXPECT_NEAR(after[i].plane.x - before[i].plane.x, speedOf(i) * kMotionStepNanoseconds, 1e-9) << i;
        EXPECT_NEAR(after[i].plane.x - before[i].plane.x, 0.12, 0.001) << i;
        EXPECT_EQ(after[i].plane.y, 0.0);
        EXPECT_EQ(after[i].pixel.y, kStartY);
    }
}

// Each dot arrives when its flight time in the table is over, and stays at its end.
TEST_P(Motion, DotsArriveAfterTheirFlightTimeAndStay)
{
    const ElectronTable table = electronTable(m_tracks, GetParam(), gradientMap());
    double longest = 0.0;
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        const double flight = table.rows[i].flightTimeNs;
        EXPECT_NEAR(m_motion.durationOf(i), flight, 1e-12) << i;
        longest = std::max(longest, flight);
        EXPECT_FALSE(m_motion.dotsAt(flight * 0.999)[i].arrived) << i;
        for (const double t : {flight, flight + kMotionStepNanoseconds, 10 * flight}) {
            const MotionDot dot = m_motion.dotsAt(t)[i];
            EXPECT_TRUE(dot.arrived) << i;
            EXPECT_EQ(dot.plane, m_tracks[i].planePoints.back()) << i;
            EXPECT_EQ(dot.pixel, m_tracks[i].points.back()) << i;
        }
    }
    EXPECT_EQ(m_motion.duration(), longest);
    EXPECT_DOUBLE_EQ(m_motion.playingSeconds(1.0), longest / kNanosecondsPerSecondAtNormalSpeed);
    EXPECT_DOUBLE_EQ(m_motion.playingSeconds(0.25), 4.0 * m_motion.playingSeconds(1.0));
}

INSTANTIATE_TEST_SUITE_P(Settings, Motion,
                         ::testing::Values(TracerSettings{}, exampleSettings(), TracerSettings{630, 239, false, {}},
                                           TracerSettings{400, 300, false, {}}));

// Nearly equally fast, the electron on the longer path arrives later; at 1× the example's
// longest track takes about 4 s.
TEST(Motion, TheLongerPathArrivesLater)
{
    BeamTracer tracer(gradientMap());
    const Tracks& tracks = tracer.trace(exampleSettings());
    const ElectronMotion motion(tracks, exampleSettings());
    for (std::size_t i = 1; i < tracks.size(); ++i) {
        EXPECT_GT(motion.durationOf(i), motion.durationOf(i - 1)) << i;
    }
    EXPECT_GT(motion.playingSeconds(1.0), 3.5);
    EXPECT_LT(motion.playingSeconds(1.0), 5.0);
}

// The motion keeps its own tracks: a rerun of the tracer does not move its dots.
TEST(Motion, OutlivesTheTracersNextRun)
{
    BeamTracer tracer(gradientMap());
    const ElectronMotion motion(tracer.trace(exampleSettings()), exampleSettings());
    const MotionDots before = motion.dotsAt(1.0);
    tracer.trace(TracerSettings{});
    const MotionDots after = motion.dotsAt(1.0);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].plane, before[i].plane) << i;
    }
}

} // namespace
