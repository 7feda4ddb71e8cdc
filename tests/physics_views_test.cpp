// What the page's and the window's views of the physics take from the core beyond the table,
// the probe and the motion: the motion's time and speeds, the map's colour bar, and the dots'
// colour, which must stay apart from the tracks' and read under its white number.

#include "picture/colour.h"
#include "simulation/field_colour_bar.h"
#include "simulation/physical_reading.h"
#include "test_maps.h"
#include "words/field_probe_text.h"
#include "words/motion_text.h"

#include <gtest/gtest.h>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

TEST(MotionText, WritesNanosecondsToAHundredth)
{
    EXPECT_EQ(motionTimeText(0.0, ","), "0,00 ns");
    EXPECT_EQ(motionTimeText(1.235, "."), "1.24 ns");
    EXPECT_EQ(motionTimeText(2.0 + 0.02, ","), "2,02 ns");
    EXPECT_EQ(kMotionSpeeds[std::size(kMotionSpeeds) - 1].factor, 1.0);
    for (std::size_t i = 1; i < std::size(kMotionSpeeds); ++i) {
        EXPECT_LT(kMotionSpeeds[i - 1].factor, kMotionSpeeds[i].factor);
    }
}

TEST(FieldColourBar, SpansTheMapsGreysDarkerStronger)
{
    TracerSettings settings;
    settings.fieldScalePosition = 630;
    const FieldColourBar bar = fieldColourBar(gradientMap(), settings);
    EXPECT_LT(bar.darkestGrey, 135);
    EXPECT_GT(bar.lightestGrey, 135);
    EXPECT_LT(bar.lightestGrey, 255);
    EXPECT_DOUBLE_EQ(bar.darkestTesla, fieldInTesla(0.630 * 40000000.0 / (65793.0 * bar.darkestGrey)));
    EXPECT_DOUBLE_EQ(bar.lightestTesla, fieldInTesla(0.630 * 40000000.0 / (65793.0 * bar.lightestGrey)));
    EXPECT_GT(bar.darkestTesla, bar.lightestTesla);
    EXPECT_EQ(teslaText(fieldInTesla(0.630 * 40000000.0 / (65793.0 * 135)), ","), "0,41 T");

    settings.gradientOn = false;
    const FieldColourBar uniform = fieldColourBar(gradientMap(), settings);
    EXPECT_DOUBLE_EQ(uniform.darkestTesla, uniform.lightestTesla);
    EXPECT_EQ(teslaText(uniform.darkestTesla, ","), "0,59 T");
}

TEST(MotionDotColour, StandsApartAndCarriesItsNumber)
{
    EXPECT_GE(contrastRatio(kMotionNumberColour, kMotionDotColour), 4.5);
    EXPECT_GE(contrastRatio(kMotionDotColour, kWhite), 3.0);
    EXPECT_NE(kMotionDotColour, kTrackBlue);
    EXPECT_NE(kMotionDotColour, kComparisonOrange);
    // The orange is much lighter; the blue is as dark, but has no red, which the magenta has.
    EXPECT_GE(contrastRatio(kMotionDotColour, kComparisonOrange), 3.0);
    EXPECT_GE(redOf(kMotionDotColour) - redOf(kTrackBlue), 128);
}
