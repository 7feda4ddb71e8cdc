// The field probe against the field strength rule worked out here, at pixels inside and
// outside the magnet and on the arrow, with the gradient on and off, and its lines.

#include "simulation/field_probe.h"
#include "simulation/physical_reading.h"
#include "test_maps.h"
#include "words/field_probe_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

struct ProbeCase {
    const char* name;
    Pixel pixel;
    ProbePlace place;
    int greyLevel;  // -1 where the pixel is not grey
};

// The parameters are the pixel's case, whether the gradient is on, and the field scale's position
// in thousandths.
class Probe : public ::testing::TestWithParam<std::tuple<ProbeCase, bool, int>> {};

TEST_P(Probe, GivesTheFieldStrengthRulesField)
{
    const auto& [probeCase, gradientOn, fieldScalePosition] = GetParam();
    TracerSettings settings;
    settings.gradientOn = gradientOn;
    settings.fieldScalePosition = fieldScalePosition;
    const FieldProbe probe = probeField(gradientMap(), probeCase.pixel, settings);
    EXPECT_EQ(probe.pixel, probeCase.pixel);
    EXPECT_EQ(probe.place, probeCase.place);
    // An empty grey level becomes -1, so the arrow and free places can share one comparison with
    // the grey pixels.
    EXPECT_EQ(probe.greyLevel.value_or(-1), probeCase.greyLevel);
    const double scale = fieldScalePosition / 1000.0;
    // Looked up before the early return for free places, so colourAt is also called with x = -1.
    const ColourValue c = gradientMap().colourAt(probeCase.pixel.x, probeCase.pixel.y);
    // Free places need their own branch: the gradient rule would give white, 0xFFFFFF, a field of
    // about 1.502 at scale 0.630, whereas the probe must report exactly zero and no radius.
    if (probeCase.place == ProbePlace::Free) {
        EXPECT_FALSE(probe.hasField());
        EXPECT_EQ(probe.field, 0.0);
        EXPECT_FALSE(probe.middleRadiusUnits);
        return;
    }
    // Having a field depends on the place, not on its strength: at scale position 0 this still
    // holds although the field is 0.
    ASSERT_TRUE(probe.hasField());
    // Darker pixels give a stronger field: at scale 0.630, level 172 gives 2.227 units and level
    // 102 gives 3.755. With the gradient off the colour drops out, so the arrow too gets 6.504
    // times the scale.
    const double field = gradientOn ? scale / (c / 40000000.0) : 6.504 * scale;
    EXPECT_DOUBLE_EQ(probe.field, field);
    // A grey level repeated in all three bytes equals 65793 times that level, so the field must
    // also follow from the level alone. The tolerance allows for rounding, as the operations come
    // in another order.
    if (probeCase.greyLevel > 0 && gradientOn) {
        EXPECT_NEAR(probe.field, 40000000.0 * scale / (65793.0 * probeCase.greyLevel), 1e-12);
    }
    EXPECT_DOUBLE_EQ(probe.fieldTesla, field * teslaPerFieldUnit());
    // A zero field bends nothing, and 3 / field would have no finite value, so the radius must be
    // empty rather than infinite.
    if (fieldScalePosition == 0) {
        EXPECT_FALSE(probe.middleRadiusUnits);
    } else {
        ASSERT_TRUE(probe.middleRadiusUnits);
        EXPECT_DOUBLE_EQ(*probe.middleRadiusUnits, 3.0 / field);
        // One unit is 100 pixels or 5 centimetres. A field of 3.755 units gives a radius of 0.799
        // units, which is 79.9 pixels or 3.99 centimetres.
        EXPECT_DOUBLE_EQ(*probe.middleRadiusPixels(), 300.0 / field);
        EXPECT_DOUBLE_EQ(*probe.middleRadiusCentimetres(), 15.0 / field);
    }
}

// The halo's first pixel beyond the arrow's tip (37, 360), found on the map: the near-white
// 0xFFFEFE.
Pixel haloPixel()
{
    for (int x = 38; x < kMapWidth; ++x) {
        if (gradientMap().colourAt(x, 360) == colourValue(0xFE, 0xFE, 0xFF)) {
            return {x, 360};
        }
    }
    return {-1, -1};
}

// Combines ten pixels with both gradient states and three scale positions into 60 cases. The place
// and grey level expected of a pixel stay the same across its six cases. haloPixel is called while
// gtest registers the cases, before the test bodies run.
INSTANTIATE_TEST_SUITE_P(
    Pixels, Probe,
    ::testing::Combine(
        ::testing::Values(ProbeCase{"centre", {507, 212}, ProbePlace::Magnet, 135},
                          ProbeCase{"light_side", {400, 212}, ProbePlace::Magnet, 172},
                          ProbeCase{"dark_side", {600, 212}, ProbePlace::Magnet, 102},
                          ProbeCase{"bottom", {507, 400}, ProbePlace::Magnet, 202},
                          ProbeCase{"arrow_shaft", {10, 360}, ProbePlace::Arrow, -1},
                          ProbeCase{"arrow_halo", haloPixel(), ProbePlace::Arrow, -1},
                          ProbeCase{"entry_point", {41, 360}, ProbePlace::Free, -1},
                          ProbeCase{"below_magnet", {507, 600}, ProbePlace::Free, -1},
                          ProbeCase{"beyond_map", {720, 680}, ProbePlace::Free, -1},
                          ProbeCase{"left_of_map", {-1, 360}, ProbePlace::Free, -1}),
        ::testing::Bool(), ::testing::Values(630, 0, 2000)),
    [](const auto& info) {
        // Gives names such as centre_gradient_630, which stay unique only while the case names
        // differ.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_gradient" : "_uniform") + "_"
             + std::to_string(std::get<2>(info.param));
    });

TEST(Probe, FindsTheHaloOnTheMap)
{
    EXPECT_LE(haloPixel().x, 43);
}

// Every pixel that is neither white nor grey lies at the arrow, left of the magnet.
TEST(Probe, TellsTheArrowFromTheMagnetAllOverTheMap)
{
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            const FieldProbe probe = probeField(gradientMap(), {x, y}, TracerSettings{});
            // Checks one direction only: whatever is reported as arrow must lie at x up to 43 and
            // y from 348 to 372. The assertions end the scan at the first stray pixel instead of
            // reporting thousands.
            if (probe.place == ProbePlace::Arrow) {
                ASSERT_LE(x, 43) << x << ", " << y;
                ASSERT_NEAR(y, 360, 12) << x << ", " << y;
            }
        }
    }
}

struct LinesCase {
    const char* name;
    Pixel pixel;
    TracerSettings settings;
    std::vector<std::string> lines;
};

class ProbeLines : public ::testing::TestWithParam<LinesCase> {};

// Worked out by hand: at the centre B = 0.630 · 40 000 000 / (65793 · 135) = 2.8372 units,
// 0.4095 T, r = 3 / 2.8372 = 1.0574 units; uniform B = 6.504 · 0.630 = 4.0975 units,
// 0.5914 T, r = 0.7322 units; on the arrow 0.630 · 40 000 000 / 16711680 = 1.5079 units.
TEST_P(ProbeLines, SayWhatLiesThereAndItsField)
{
    // Compares the number and order of the lines as well as their text. The comma passed in is the
    // decimal separator that the expected numbers use.
    EXPECT_EQ(fieldProbeLines(probeField(gradientMap(), GetParam().pixel, GetParam().settings), ","), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, ProbeLines,
    ::testing::Values(
        LinesCase{"centre",
                  {507, 212},
                  exampleSettings(),
                  {"Grauwert 135", "B = 2,837 (Modell) = 0,41 T", "r = 106 px = 5,3 cm (Elektron 3)"}},
        LinesCase{"uniform",
                  {507, 212},
                  TracerSettings{630, 239, false, {}},
                  {"gleichförmiges Feld", "B = 4,098 (Modell) = 0,59 T", "r = 73 px = 3,7 cm (Elektron 3)"}},
        LinesCase{"arrow",
                  {10, 360},
                  exampleSettings(),
                  {"Pfeil: auch hier wirkt ein Feld", "B = 1,508 (Modell) = 0,22 T", "r = 199 px = 9,9 cm (Elektron 3)"}},
        LinesCase{"no_field_scale",
                  {507, 212},
                  TracerSettings{0, 0, true, {}},
                  {"Grauwert 135", "B = 0,000 (Modell) = 0,00 T", "keine Ablenkung"}},
        LinesCase{"white", {100, 100}, exampleSettings(), {"kein Feld"}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

} // namespace
