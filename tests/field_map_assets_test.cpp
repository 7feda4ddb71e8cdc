/*
 * Checks the two embedded field maps against the pictures the generator paints and against fixed
 * sample values. Each test gets its maps through committed, which checks the size and decodes the
 * picture into a row-by-row list of colours, then picks single pixels with at or walks the whole
 * list. The gradient map must be a grey ramp that darkens as x - y grows, the uniform one a flat
 * grey with nearly the same outline, both beside a bluish arrow. No test relies on another having
 * run.
 */
#include "embedded_picture.h"
#include "field_map_art.h"
#include "simulation/field_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace umlenkmagnet;

namespace {

// A committed field map as the build embeds it, which field_map_files_test holds to the
// file in assets/ as Qt reads it.
std::vector<ColourValue> committed(const EmbeddedPicture& picture)
{
    EXPECT_EQ(picture.width, kMapWidth);
    EXPECT_EQ(picture.height, kMapHeight);
    return decodePicture(picture);
}

ColourValue at(const std::vector<ColourValue>& map, int x, int y)
{
    // Rows follow one another without gaps. Neither coordinate is checked, so callers must stay
    // inside the map.
    return map[static_cast<std::size_t>(y) * kMapWidth + x];
}

bool isPureGrey(ColourValue c)
{
    // White and black count as grey too. The halo 0xFFFEFE does not: its blue is 255, its red and
    // green 254.
    return redOf(c) == greenOf(c) && greenOf(c) == blueOf(c);
}

// Blue sits in the highest byte and red in the lowest, so 0xFF0000 is blue, not red.
constexpr ColourValue kBlue = 0xFF0000;
constexpr ColourValue kNearBlue = 0xFF0101;
constexpr ColourValue kHalo = 0xFFFEFE;

} // namespace

TEST(FieldMapAssets, GeneratorReproducesTheCommittedPictures)
{
    // The comparison is exact, so a generator change that alters a single pixel fails here until
    // the embedded picture matches again.
    EXPECT_EQ(committed(kGradientFieldMap), art::paintFieldMap(art::MagnetFill::Gradient));
    EXPECT_EQ(committed(kUniformFieldMap), art::paintFieldMap(art::MagnetFill::Uniform));
}

class GradientGreyLevel : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(GradientGreyLevel, MatchesTheMagnetsRamp)
{
    // Decoded by the first case to run and shared by the later ones in the same process.
    static const auto map = committed(kGradientFieldMap);
    const auto [x, y, level] = GetParam();
    EXPECT_EQ(at(map, x, y), greyValue(level)) << "pixel " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Pixels, GradientGreyLevel,
    ::testing::Values(std::make_tuple(507, 212, 135), std::make_tuple(400, 212, 172),
                      std::make_tuple(600, 212, 102), std::make_tuple(507, 100, 95),
                      std::make_tuple(507, 300, 166), std::make_tuple(350, 215, 192),
                      std::make_tuple(700, 211, 66), std::make_tuple(507, 400, 202)),
    [](const auto& info) {
        // Names such as x507_y212 leave out the level, so a pixel may be listed only once: gtest
        // needs unique names.
        return "x" + std::to_string(std::get<0>(info.param)) + "_y" + std::to_string(std::get<1>(info.param));
    });

TEST(FieldMapAssets, GradientMapHoldsOnlyWhiteGreysAndTheArrowColours)
{
    const auto map = committed(kGradientFieldMap);
    int darkest = 255;
    std::set<ColourValue> arrowColours;
    for (ColourValue c : map) {
        ASSERT_NE(c, 0);
        if (isPureGrey(c)) {
            // White passes as grey but, at 255, cannot lower the minimum.
            darkest = std::min(darkest, redOf(c));
        } else {
            arrowColours.insert(c);
        }
    }
    EXPECT_EQ(darkest, 60);
    EXPECT_EQ(arrowColours, (std::set<ColourValue>{kBlue, kNearBlue, kHalo}));
}

TEST(FieldMapAssets, FillLevelDependsOnlyOnXMinusY)
{
    const auto map = committed(kGradientFieldMap);
    // Along x - y = 295 through the centre, well inside the outline.
    for (int y = 130; y <= 300; ++y) {
        // The centre (507, 212) has x - y = 295 as well, so its level 135 must hold from (425,
        // 130) to (595, 300).
        EXPECT_EQ(at(map, 295 + y, y), greyValue(135)) << "y " << y;
    }
    EXPECT_NEAR(redOf(at(map, 300, 215)), 210, 3) << "light side";
    EXPECT_NEAR(redOf(at(map, 714, 211)), 60, 2) << "dark side";
}

TEST(FieldMapAssets, Row360IsWhiteFromTheStartPointToTheMagnet)
{
    const struct {
        const char* name;
        const EmbeddedPicture& picture;
        ColourValue arrowShaft;
    } maps[] = {{"field_map_gradient.png", kGradientFieldMap, kBlue}, {"field_map_uniform.png", kUniformFieldMap, kNearBlue}};
    for (const auto& [name, picture, arrowShaft] : maps) {
        const auto map = committed(picture);
        int x = 41;
        // Stops at the first column that is not white. If there were none, x would end at the
        // map's width and break the upper bound below.
        while (x < kMapWidth && at(map, x, 360) == kWhite) {
            ++x;
        }
        EXPECT_GE(x, 440) << name;
        EXPECT_LE(x, 444) << name;
        EXPECT_EQ(at(map, 20, 360), arrowShaft) << name;
        EXPECT_EQ(at(map, 1, 359) & 0xFF0000, 0xFF0000) << "shaft begins at column 1";
    }
}

TEST(FieldMapAssets, UniformMapIsGrey154InsideTheSameOutline)
{
    const auto gradient = committed(kGradientFieldMap);
    const auto uniform = committed(kUniformFieldMap);
    EXPECT_EQ(at(uniform, 507, 212), greyValue(154));
    EXPECT_EQ(at(uniform, 700, 211), greyValue(154));
    EXPECT_EQ(at(uniform, 350, 215), greyValue(154));
    int differing = 0;
    for (std::size_t i = 0; i < gradient.size(); ++i) {
        // Counts pixels that are white in one map only; differing grey levels inside the magnet do
        // not add to it.
        differing += (gradient[i] == kWhite) != (uniform[i] == kWhite) ? 1 : 0;
        if (!isPureGrey(uniform[i])) {
            EXPECT_TRUE(uniform[i] == kNearBlue || uniform[i] == kHalo) << "pixel index " << i;
        }
    }
    EXPECT_LE(differing, 20);
}
