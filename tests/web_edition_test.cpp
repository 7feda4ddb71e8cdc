// The web edition's plain C++ part, built natively: the field maps it embeds equal the
// assets as Qt reads them, and its picture of the drawing area, with and without a
// comparison layer, restores exactly what a run changes.
#include "drawing_area_picture.h"
#include "embedded_picture.h"
#include "test_maps.h"
#include "web_edition.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>

using namespace umlenkmagnet;
using umlenkmagnet::testing::assetPath;

namespace {

constexpr std::uint32_t kOpaqueBlue = 0xFFFF0000;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueTargetFill = 0xFF000000U | static_cast<std::uint32_t>(kTargetFill);
constexpr std::uint32_t kOpaqueOrange = 0xFF009FE6;

// A comparison layer as the picture should show it.
struct Held {
    const Tracks* tracks;
    TargetRect target;
};

void setInside(std::vector<std::uint32_t>& pixels, int x, int y, std::uint32_t value)
{
    if (x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight) {
        pixels[static_cast<std::size_t>(y) * kMapWidth + x] = value;
    }
}

void setTracks(std::vector<std::uint32_t>& pixels, const Tracks& tracks, std::uint32_t value)
{
    for (const Track& track : tracks) {
        for (const Pixel& p : track.points) {
            setInside(pixels, p.x, p.y, value);
        }
    }
}

std::vector<ColourValue> asset(const char* name)
{
    return toColourValues(loadPicture(assetPath(name)));
}

// What the drawing area shows, worked out pixel by pixel: the map, the target over it
// (black outline, fill inside), a comparison's tracks and, where its target lay higher or
// lower, that target's edge in orange, the tracks over all.
std::vector<std::uint32_t> expectedPicture(const std::vector<ColourValue>& map, const TargetRect& target,
                                           const Tracks* tracks, const Held* held = nullptr)
{
    std::vector<std::uint32_t> pixels(map.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        pixels[i] = static_cast<std::uint32_t>(map[i]) | 0xFF000000;
    }
    const int left = target.left - kDrawingAreaOffset;
    const int top = target.top - kDrawingAreaOffset;
    for (int y = top; y < top + target.height; ++y) {
        for (int x = left; x < left + target.width; ++x) {
            const bool edge = x == left || y == top || x == left + target.width - 1 || y == top + target.height - 1;
            pixels[static_cast<std::size_t>(y) * kMapWidth + x] = edge ? kOpaqueBlack : kOpaqueTargetFill;
        }
    }
    if (held) {
        setTracks(pixels, *held->tracks, kOpaqueOrange);
        const int heldLeft = held->target.left - kDrawingAreaOffset;
        const int heldTop = held->target.top - kDrawingAreaOffset;
        for (int y = heldTop; held->target.top != target.top && y < heldTop + held->target.height; ++y) {
            for (int x = heldLeft; x < heldLeft + held->target.width; ++x) {
                if (x == heldLeft || y == heldTop || x == heldLeft + held->target.width - 1
                    || y == heldTop + held->target.height - 1) {
                    setInside(pixels, x, y, kOpaqueOrange);
                }
            }
        }
    }
    if (tracks) {
        setTracks(pixels, *tracks, kOpaqueBlue);
    }
    return pixels;
}

std::vector<std::uint32_t> shown(const DrawingAreaPicture& picture)
{
    return {picture.pixels(), picture.pixels() + static_cast<std::size_t>(kMapWidth) * kMapHeight};
}

// Whether every pixel that differs between the two pictures lies inside one of the rectangles.
bool changesInside(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after,
                   const std::vector<ChangedRect>& rects)
{
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto x = static_cast<int>(i % kMapWidth);
        const auto y = static_cast<int>(i / kMapWidth);
        const auto covers = [x, y](const ChangedRect& r) {
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        };
        if (before[i] != after[i] && std::none_of(rects.begin(), rects.end(), covers)) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(EmbeddedFieldMaps, EqualTheAssetsAsQtReadsThem)
{
    EXPECT_EQ(decodePicture(kGradientFieldMap), asset("field_map_gradient.png"));
    EXPECT_EQ(decodePicture(kUniformFieldMap), asset("field_map_uniform.png"));
}

TEST(EmbeddedFieldMaps, DamagedCodeIsRefused)
{
    EmbeddedPicture cut = kGradientFieldMap;
    cut.codeSize /= 2;
    EXPECT_THROW(decodePicture(cut), std::invalid_argument);

    EmbeddedPicture fewColours = kGradientFieldMap;
    fewColours.paletteSize = 1;
    EXPECT_THROW(decodePicture(fewColours), std::invalid_argument);
}

TEST(WebEdition, PictureFollowsRunsAndRestoresWhatTheyChanged)
{
    const std::vector<ColourValue> gradient = asset("field_map_gradient.png");
    const std::vector<ColourValue> uniform = asset("field_map_uniform.png");
    WebEdition edition;
    const DrawingAreaPicture& picture = edition.picture();
    EXPECT_EQ(shown(picture), expectedPicture(gradient, TargetRect{}, nullptr));

    // Each run changes the tracks; the second also switches the map and moves the target,
    // the third switches back and moves the target again.
    TracerSettings uniformHigh = exampleSettings();
    uniformHigh.gradientOn = false;
    uniformHigh.target.top = 400;
    TracerSettings noFieldLow = exampleSettings();
    noFieldLow.fieldScalePosition = 0;
    noFieldLow.target.top = 660;
    for (const TracerSettings& settings : {exampleSettings(), uniformHigh, noFieldLow}) {
        const std::vector<std::uint32_t> before = shown(picture);
        const std::vector<ChangedRect> changes = edition.run(settings);
        EXPECT_EQ(shown(picture),
                  expectedPicture(settings.gradientOn ? gradient : uniform, settings.target, &edition.tracer().tracks()));
        EXPECT_TRUE(changesInside(before, shown(picture), changes));
    }

    const std::vector<std::uint32_t> before = shown(picture);
    const std::vector<ChangedRect> changes = edition.showWithoutTracks(TracerSettings{});
    EXPECT_EQ(shown(picture), expectedPicture(gradient, TargetRect{}, nullptr));
    EXPECT_TRUE(changesInside(before, shown(picture), changes));
}

TEST(WebEdition, ComparisonLayerLiesBeneathTheTracksUntilCleared)
{
    const std::vector<ColourValue> gradient = asset("field_map_gradient.png");
    const std::vector<ColourValue> uniform = asset("field_map_uniform.png");
    WebEdition edition;
    const DrawingAreaPicture& picture = edition.picture();
    const std::vector<std::uint32_t> start = shown(picture);
    edition.holdShownTracks();
    EXPECT_FALSE(edition.comparisonSettings());
    EXPECT_EQ(shown(picture), start);

    edition.run(exampleSettings());
    edition.trace(TracerSettings{});
    std::vector<std::uint32_t> before = shown(picture);
    std::vector<ChangedRect> changes = edition.holdShownTracks();
    ASSERT_EQ(edition.comparisonSettings(), exampleSettings());
    const Tracks held = edition.comparisonTracks();
    const Held layer{&held, exampleSettings().target};
    EXPECT_EQ(held[0].points, BeamTracer(FieldMap(gradient)).trace(exampleSettings())[0].points);
    edition.run(exampleSettings());
    EXPECT_EQ(shown(picture), expectedPicture(gradient, TargetRect{}, &edition.tracer().tracks(), &layer));
    EXPECT_TRUE(changesInside(before, shown(picture), changes));

    // The live target moves away from the held one and back: the held outline shows, then goes.
    TracerSettings uniformHigh = exampleSettings();
    uniformHigh.gradientOn = false;
    uniformHigh.target.top = 600;
    TracerSettings uniformAtHeldTarget = uniformHigh;
    uniformAtHeldTarget.target.top = exampleSettings().target.top;
    for (const TracerSettings& settings : {uniformHigh, uniformAtHeldTarget, exampleSettings()}) {
        before = shown(picture);
        changes = edition.run(settings);
        EXPECT_EQ(shown(picture), expectedPicture(settings.gradientOn ? gradient : uniform, settings.target,
                                                  &edition.tracer().tracks(), &layer));
        EXPECT_TRUE(changesInside(before, shown(picture), changes));
    }

    edition.run(uniformHigh);
    before = shown(picture);
    changes = edition.clearComparison();
    EXPECT_FALSE(edition.comparisonSettings());
    EXPECT_EQ(shown(picture), expectedPicture(uniform, uniformHigh.target, &edition.tracer().tracks()));
    EXPECT_TRUE(changesInside(before, shown(picture), changes));
}
