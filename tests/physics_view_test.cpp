// What the front ends show beside the electrons' table and with their motion: the bar of the
// map's greys in tesla, the motion's speeds and time read-out, and the dots' colours.

#include "picture/colour.h"
#include "simulation/electron_motion.h"
#include "simulation/field_scale.h"
#include "simulation/physical_reading.h"
#include "test_maps.h"
#include "words/decimals.h"
#include "words/interface_texts.h"
#include "words/motion_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

// B = s · 40 000 000 / (65793 · g) model units for a pure grey g, in tesla.
double teslaOfGrey(int grey, double fieldScale)
{
    return fieldScale * 40000000.0 / (65793.0 * grey) * teslaPerFieldUnit();
}

TEST(MapFieldScale, RunsFromTheLightSideToTheDarkSide)
{
    const TracerSettings example = exampleSettings();
    const std::vector<FieldScaleStop> stops = mapFieldScale(gradientMap(), example);
    ASSERT_EQ(stops.size(), 3U);
    // The fill falls from about 210 along the lower-left side to about 60 along the upper-right.
    EXPECT_NEAR(stops[0].grey, 210, 3);
    EXPECT_EQ(stops[1].grey, 135);
    EXPECT_NEAR(stops[2].grey, 60, 3);
    for (const FieldScaleStop& stop : stops) {
        EXPECT_NEAR(stop.tesla, teslaOfGrey(stop.grey, 0.630), 1e-12) << stop.grey;
    }
    EXPECT_EQ(fixedDecimals(stops[1].tesla, 2, ","), "0,41");
    EXPECT_LT(stops[0].tesla, stops[1].tesla);
    EXPECT_LT(stops[1].tesla, stops[2].tesla);
}

TEST(MapFieldScale, IsOneGreyWithoutTheGradient)
{
    TracerSettings settings = exampleSettings();
    settings.gradientOn = false;
    const std::vector<FieldScaleStop> stops = mapFieldScale(gradientMap(), settings);
    ASSERT_EQ(stops.size(), 1U);
    EXPECT_EQ(stops[0].grey, 154);
    EXPECT_NEAR(stops[0].tesla, 6.504 * 0.630 * teslaPerFieldUnit(), 1e-12);
    EXPECT_EQ(fixedDecimals(stops[0].tesla, 2, ","), "0,59");
}

TEST(MotionSpeeds, HaveOneTextEachAndPlayInInverseProportion)
{
    ASSERT_EQ(std::size(kMotionSpeedFactors), std::size(kMotionSpeedTexts));
    EXPECT_TRUE(std::is_sorted(std::begin(kMotionSpeedFactors), std::end(kMotionSpeedFactors)));
    EXPECT_EQ(kMotionSpeedFactors[std::size(kMotionSpeedFactors) - 1], 1.0);
    EXPECT_EQ(kMotionSpeedTexts[std::size(kMotionSpeedTexts) - 1].text, "1×");
    BeamTracer tracer(gradientMap());
    const TracerSettings example = exampleSettings();
    const ElectronMotion motion(tracer.trace(example), example);
    // The example's longest track takes about 4 s at 1×.
    EXPECT_NEAR(motion.playingSeconds(1.0), 4.0, 0.5);
    EXPECT_DOUBLE_EQ(motion.playingSeconds(kMotionSpeedFactors[0]), 4.0 * motion.playingSeconds(1.0));
}

struct TimeCase {
    double nanoseconds;
    const char* separator;
    const char* text;
};

class MotionTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(MotionTime, IsWrittenToTheHundredth)
{
    EXPECT_EQ(motionTimeText(GetParam().nanoseconds, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, MotionTime,
                         ::testing::Values(TimeCase{0.0, ",", "t = 0,00 ns"}, TimeCase{0.02, ",", "t = 0,02 ns"},
                                           TimeCase{kMotionStepNanoseconds * 3, ".", "t = 0.06 ns"},
                                           TimeCase{2.0649, ",", "t = 2,06 ns"}));

int channel(ColourValue colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFFU);
}

// Whether two colours lie apart by at least this much in one of their channels.
bool apart(ColourValue a, ColourValue b, int least)
{
    return std::ranges::any_of(std::array{0, 8, 16},
                               [&](int shift) { return std::abs(channel(a, shift) - channel(b, shift)) >= least; });
}

TEST(MotionDots, StandApartFromTheTracksAndCarryAReadableNumber)
{
    EXPECT_GE(contrastRatio(kMotionNumberColour, kMotionDotColour), 4.5);
    EXPECT_GE(contrastRatio(kMotionDotColour, kWhite), 4.5);
    constexpr int kClearlyApart = 128;
    EXPECT_TRUE(apart(kMotionDotColour, kTrackBlue, kClearlyApart));
    EXPECT_TRUE(apart(kMotionDotColour, kComparisonOrange, kClearlyApart));
    // A pure grey of the magnet has three equal channels; the dot's are far from equal.
    EXPECT_GE(std::abs(channel(kMotionDotColour, 0) - channel(kMotionDotColour, 8)), kClearlyApart);
}

} // namespace
