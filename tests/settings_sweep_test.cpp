// Every setting the controls allow, traced: each track ends, stays on the
// drawing area's pixels step by step, and needs no step cap to do so; where it ends, told
// without keeping the way there, is where the full track ends.
#include "reference_tracks_file.h"
#include "simulation/beam_tracer.h"
#include "test_maps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;
using umlenkmagnet::testing::storedReferenceTracks;

namespace {

constexpr std::size_t kMostStepsAllowed = 10000;

// The tracer reads the map at every point but the last, so those must lie on
// the drawing area or the one column and row beyond it that the bounds test lets through.
bool readableByTheTracer(Pixel p)
{
    return p.x >= 1 && p.x <= kMapWidth && p.y >= 1 && p.y <= kMapHeight;
}

bool neighbours(Pixel a, Pixel b)
{
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

::testing::AssertionResult wellFormed(const Track& track, const TargetRect& target)
{
    if (track.steps() == 0 || track.steps() > kMostStepsAllowed) {
        return ::testing::AssertionFailure() << track.steps() << " steps";
    }
    for (std::size_t i = 0; i + 1 < track.points.size(); ++i) {
        if (!readableByTheTracer(track.points[i]) || !neighbours(track.points[i], track.points[i + 1])) {
            return ::testing::AssertionFailure() << "bad point " << i << ": " << track.points[i].x << ", "
                                                 << track.points[i].y;
        }
    }
    const Pixel last = track.points.back();
    const bool ended = track.end == TrackEnd::Target ? target.containsStrictly(last) : !readableByTheTracer(last);
    if (!ended) {
        return ::testing::AssertionFailure() << "track stopped at " << last.x << ", " << last.y;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

class SettingsSweep : public ::testing::TestWithParam<std::tuple<bool, int, int>> {};

// The tracks of each setting are traced once, for both checks, since the sweep is the
// slowest of the core's tests under the sanitizers.
TEST_P(SettingsSweep, EveryFieldScaleGivesTracksThatEndWhereTheOutcomesAloneSay)
{
    const auto [gradientOn, dispersion, targetTop] = GetParam();
    BeamTracer tracer(gradientMap());
    BeamTracer outcomesTracer(gradientMap());
    std::size_t mostSteps = 0;
    for (int field = kFieldScaleRange.min; field <= kFieldScaleRange.max; ++field) {
        TracerSettings settings{field, dispersion, gradientOn, {}};
        settings.target.top = targetTop;
        const Tracks& tracks = tracer.trace(settings);
        for (const Track& track : tracks) {
            ASSERT_TRUE(wellFormed(track, settings.target)) << "field scale position " << field;
            mostSteps = std::max(mostSteps, track.steps());
        }
        const TrackOutcomes expected = outcomesOf(tracks);
        const TrackOutcomes outcomes = outcomesTracer.traceOutcomes(settings);
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            ASSERT_EQ(outcomes[i].last, expected[i].last) << reference::settingsWords(settings) << ", track " << i + 1;
            ASSERT_EQ(outcomes[i].end, expected[i].end) << reference::settingsWords(settings) << ", track " << i + 1;
        }
    }
    RecordProperty("most_steps", static_cast<int>(mostSteps));
}

INSTANTIATE_TEST_SUITE_P(ControlsRange, SettingsSweep,
    ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(reference::kSweepDispersions),
                       ::testing::ValuesIn(reference::kSweepTargetTops)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) ? "ein" : "aus") + "_dispersion" + std::to_string(std::get<1>(info.param))
             + "_target" + std::to_string(std::get<2>(info.param));
    });

// The same settings once more, every track folded into one digest: it equals the digest
// made from the tracer that the stored reference tracks come from, so every point of the
// sweep's 240,120 tracks is as it was.
TEST(SettingsSweepDigest, EqualsTheStoredDigest)
{
    BeamTracer tracer(gradientMap());
    EXPECT_EQ(reference::sweepDigest(tracer), storedReferenceTracks().sweepDigest);
}
