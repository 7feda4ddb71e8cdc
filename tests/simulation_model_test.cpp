// The model every front end shows: its picture of the drawing area, with and without a
// comparison layer and in either order of a pixel's bytes, restores exactly what a run changes, its upper layers alone are the
// picture's comparison and tracks, and it describes the texts and menu states that go
// with what it shows. It runs over the field maps built into the web edition, which
// web_edition_test holds to the assets.
#include "embedded_picture.h"
#include "picture/colour.h"
#include "picture/drawing_area_picture.h"
#include "simulation/simulation_model.h"
#include "simulation/spot.h"
#include "words/spot_text.h"
#include "words/legend.h"
#include "words/readout.h"
#include "words/track_sentence.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace umlenkmagnet;

namespace {

constexpr std::uint32_t kOpaqueBlue = 0xFFFF0000;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueTargetFill = 0xFF808040;
constexpr std::uint32_t kOpaqueOrange = 0xFF009FE6;

// The two upper layers' colours in the picture, red first in memory as a canvas has them,
// and in the layers alone, as 0xAARRGGBB values.
struct LayerColours {
    std::uint32_t tracks;
    std::uint32_t comparison;
};
constexpr LayerColours kCanvasColours{kOpaqueBlue, kOpaqueOrange};
constexpr LayerColours kArgbColours{0xFF0000FF, 0xFFE69F00};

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

const std::vector<ColourValue>& gradientColours()
{
    static const std::vector<ColourValue> map = decodePicture(kGradientFieldMap);
    return map;
}

const std::vector<ColourValue>& uniformColours()
{
    static const std::vector<ColourValue> map = decodePicture(kUniformFieldMap);
    return map;
}

SimulationModel makeModel(PixelOrder order = PixelOrder::Canvas)
{
    return SimulationModel(gradientColours(), [] { return uniformColours(); }, order);
}

// The upper layers as the picture should show them over whatever lies beneath: a
// comparison's tracks and, where its target lay higher or lower than the live one, that
// target's edge in orange, the tracks over all.
void paintLayers(std::vector<std::uint32_t>& pixels, const TargetRect& target, const Tracks* tracks, const Held* held,
                 const LayerColours& colours)
{
    if (held) {
        setTracks(pixels, *held->tracks, colours.comparison);
        const int heldLeft = held->target.left - kDrawingAreaOffset;
        const int heldTop = held->target.top - kDrawingAreaOffset;
        for (int y = heldTop; held->target.top != target.top && y < heldTop + held->target.height; ++y) {
            for (int x = heldLeft; x < heldLeft + held->target.width; ++x) {
                if (x == heldLeft || y == heldTop || x == heldLeft + held->target.width - 1
                    || y == heldTop + held->target.height - 1) {
                    setInside(pixels, x, y, colours.comparison);
                }
            }
        }
    }
    if (tracks) {
        setTracks(pixels, *tracks, colours.tracks);
    }
}

// What the drawing area shows, worked out pixel by pixel: the map, the target over it
// (black outline, fill inside), and the layers over both.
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
    paintLayers(pixels, target, tracks, held, kCanvasColours);
    return pixels;
}

// The layers alone, as 0xAARRGGBB values, transparent wherever neither lies.
std::vector<std::uint32_t> expectedLayers(const TargetRect& target, const Tracks* tracks, const Held* held = nullptr)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kMapWidth) * kMapHeight, 0);
    paintLayers(pixels, target, tracks, held, kArgbColours);
    return pixels;
}

std::vector<std::uint32_t> layers(const DrawingAreaPicture& picture)
{
    return {picture.layerPixels(), picture.layerPixels() + static_cast<std::size_t>(kMapWidth) * kMapHeight};
}

// The picture's pixels in the canvas's order, whichever order it keeps them in.
std::vector<std::uint32_t> shown(const DrawingAreaPicture& picture)
{
    std::vector<std::uint32_t> pixels(picture.pixels(), picture.pixels() + static_cast<std::size_t>(kMapWidth) * kMapHeight);
    if (picture.pixelOrder() == PixelOrder::Argb) {
        for (std::uint32_t& p : pixels) {
            p = (p & 0xFF00FF00) | ((p & 0xFF) << 16) | ((p >> 16) & 0xFF);
        }
    }
    return pixels;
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

class SimulationModelPicture : public testing::TestWithParam<PixelOrder> {};


// A task opened at start stays open through a reset, which returns to its start, and its
// view follows the runs.
TEST(SimulationModelTask, KeepsTheTaskAndReturnsToItsStart)
{
    SimulationModel model = makeModel();
    EXPECT_FALSE(model.taskView());
    Task task{exampleSettings(), {Setting::FieldScale}, Goal{5, 3}, "Bei welchem Feld?"};
    model.start(StartRequest{task.start, true, std::nullopt, task});
    ASSERT_TRUE(model.task());
    EXPECT_EQ(*model.task(), task);
    EXPECT_EQ(model.shownSettings(), task.start);
    ASSERT_TRUE(model.taskView());
    EXPECT_FALSE(model.taskView()->solved);

    model.run(TracerSettings{603, 239, true, {}});
    EXPECT_TRUE(model.taskView()->solved);
    EXPECT_EQ(model.taskView()->code.size(), 11U);

    model.reset();
    EXPECT_EQ(model.startSettings(), task.start);
    EXPECT_FALSE(model.shownSettings());
    EXPECT_FALSE(model.taskView()->solved);
    EXPECT_TRUE(model.task());

    model.start(StartRequest{});
    EXPECT_FALSE(model.task());
    EXPECT_EQ(model.startSettings(), TracerSettings{});
}

} // namespace

TEST_P(SimulationModelPicture, FollowsRunsAndRestoresWhatTheyChanged)
{
    const std::vector<ColourValue>& gradient = gradientColours();
    const std::vector<ColourValue>& uniform = uniformColours();
    SimulationModel edition = makeModel(GetParam());
    EXPECT_EQ(edition.picture().pixelOrder(), GetParam());
    const DrawingAreaPicture& picture = edition.picture();
    EXPECT_EQ(shown(picture), expectedPicture(gradient, TargetRect{}, nullptr));
    EXPECT_EQ(layers(picture), expectedLayers(TargetRect{}, nullptr));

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
        const std::vector<std::uint32_t> layersBefore = layers(picture);
        const std::vector<ChangedRect> changes = edition.run(settings);
        EXPECT_EQ(shown(picture),
                  expectedPicture(settings.gradientOn ? gradient : uniform, settings.target, &edition.tracer().tracks()));
        EXPECT_EQ(layers(picture), expectedLayers(settings.target, &edition.tracer().tracks()));
        EXPECT_TRUE(changesInside(before, shown(picture), changes));
        EXPECT_TRUE(changesInside(layersBefore, layers(picture), changes));
    }

    const std::vector<std::uint32_t> before = shown(picture);
    const std::vector<std::uint32_t> layersBefore = layers(picture);
    const std::vector<ChangedRect> changes = edition.showWithoutTracks(TracerSettings{});
    EXPECT_EQ(shown(picture), expectedPicture(gradient, TargetRect{}, nullptr));
    EXPECT_EQ(layers(picture), expectedLayers(TargetRect{}, nullptr));
    EXPECT_TRUE(changesInside(before, shown(picture), changes));
    EXPECT_TRUE(changesInside(layersBefore, layers(picture), changes));
}

TEST_P(SimulationModelPicture, ComparisonLayerLiesBeneathTheTracksUntilCleared)
{
    const std::vector<ColourValue>& gradient = gradientColours();
    const std::vector<ColourValue>& uniform = uniformColours();
    SimulationModel edition = makeModel(GetParam());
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
    EXPECT_EQ(layers(picture), expectedLayers(TargetRect{}, &edition.tracer().tracks(), &layer));
    EXPECT_TRUE(changesInside(before, shown(picture), changes));

    // The live target moves away from the held one and back: the held outline shows, then goes.
    TracerSettings uniformHigh = exampleSettings();
    uniformHigh.gradientOn = false;
    uniformHigh.target.top = 600;
    TracerSettings uniformAtHeldTarget = uniformHigh;
    uniformAtHeldTarget.target.top = exampleSettings().target.top;
    for (const TracerSettings& settings : {uniformHigh, uniformAtHeldTarget, exampleSettings()}) {
        before = shown(picture);
        std::vector<std::uint32_t> layersBefore = layers(picture);
        changes = edition.run(settings);
        EXPECT_EQ(shown(picture), expectedPicture(settings.gradientOn ? gradient : uniform, settings.target,
                                                  &edition.tracer().tracks(), &layer));
        EXPECT_EQ(layers(picture), expectedLayers(settings.target, &edition.tracer().tracks(), &layer));
        EXPECT_TRUE(changesInside(before, shown(picture), changes));
        EXPECT_TRUE(changesInside(layersBefore, layers(picture), changes));
    }

    edition.run(uniformHigh);
    before = shown(picture);
    const std::vector<std::uint32_t> layersBefore = layers(picture);
    changes = edition.clearComparison();
    EXPECT_FALSE(edition.comparisonSettings());
    EXPECT_EQ(shown(picture), expectedPicture(uniform, uniformHigh.target, &edition.tracer().tracks()));
    EXPECT_EQ(layers(picture), expectedLayers(uniformHigh.target, &edition.tracer().tracks()));
    EXPECT_TRUE(changesInside(before, shown(picture), changes));
    EXPECT_TRUE(changesInside(layersBefore, layers(picture), changes));

    // A reset, as the page's "Ende" asks for it, takes tracks, comparison and the moved
    // target away at once and shows the start picture.
    edition.holdShownTracks();
    const std::vector<std::uint32_t> beforeReset = shown(picture);
    const std::vector<std::uint32_t> layersBeforeReset = layers(picture);
    changes = edition.reset();
    EXPECT_FALSE(edition.comparisonSettings());
    EXPECT_FALSE(edition.shownSettings());
    EXPECT_EQ(shown(picture), start);
    EXPECT_EQ(layers(picture), expectedLayers(TargetRect{}, nullptr));
    EXPECT_TRUE(changesInside(beforeReset, shown(picture), changes));
    EXPECT_TRUE(changesInside(layersBeforeReset, layers(picture), changes));
}

// The page keeps the canvas's order, the window Qt's.
INSTANTIATE_TEST_SUITE_P(BothOrders, SimulationModelPicture, testing::Values(PixelOrder::Canvas, PixelOrder::Argb),
                         [](const testing::TestParamInfo<PixelOrder>& info) {
                             return info.param == PixelOrder::Canvas ? "Canvas" : "Argb";
                         });

// One step of a front end and what the model then describes: which menu entries can be
// chosen, the read-out, and whether the legend shows.
struct DescriptionStep {
    const char* name;
    void (*act)(SimulationModel&);
    const char* readout;
    bool comparisonShown;
    MenuStates menus;
};

TEST(SimulationModel, DescribesTheTextsAndMenusOfWhatItShows)
{
    const DescriptionStep steps[] = {
        {"start", [](SimulationModel&) {}, "monoenergetisch", false, {false, false, false}},
        {"run the example", [](SimulationModel& m) { m.run(exampleSettings()); },
         "Geschwindigkeitsdispersion: 8,0 %", false, {true, true, false}},
        {"hold it", [](SimulationModel& m) { m.holdShownTracks(); }, "Geschwindigkeitsdispersion: 8,0 %", true,
         {true, true, true}},
        {"run the start values", [](SimulationModel& m) { m.run(TracerSettings{}); }, "monoenergetisch", true,
         {true, true, true}},
        {"show no tracks", [](SimulationModel& m) { m.showWithoutTracks(TracerSettings{}); }, "monoenergetisch", true,
         {false, false, true}},
        {"clear the comparison", [](SimulationModel& m) { m.clearComparison(); }, "monoenergetisch", false,
         {false, false, false}},
        {"run and hold the example again", [](SimulationModel& m) { m.run(exampleSettings()); m.holdShownTracks(); },
         "Geschwindigkeitsdispersion: 8,0 %", true, {true, true, true}},
        {"reset", [](SimulationModel& m) { m.reset(); }, "monoenergetisch", false, {false, false, false}},
    };
    SimulationModel model = makeModel();
    for (const DescriptionStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(model);
        EXPECT_EQ(model.menuStates(), step.menus);
        EXPECT_EQ(model.readout(","), step.readout);
        const SpotReadout spot = model.spotReadout();
        EXPECT_EQ(spot.heading, "Am Target");
        EXPECT_EQ(spot.lines, model.shownSettings() ? spotReadoutLines(measureSpot(model.tracer().tracks()))
                                                    : std::vector<std::string>{});
        EXPECT_EQ(spot.comparisonHeading, model.comparisonSettings() ? "Vergleich" : "");
        EXPECT_EQ(spot.comparisonLines, model.comparisonSettings()
                                            ? spotReadoutLines(measureSpot(model.comparisonTracks()))
                                            : std::vector<std::string>{});
        const std::vector<std::string> legend = model.legendLines(",");
        ASSERT_EQ(legend.size(), step.comparisonShown ? 2u : 0u);
        // The boxes the front ends set these texts in: where, how large and in which colours.
        const TextBox legendBox = model.legendBox(",");
        EXPECT_EQ(legendBox.lines, legend);
        const std::vector<ColourValue> samples =
            step.comparisonShown ? std::vector<ColourValue>{kTrackBlue, kComparisonOrange} : std::vector<ColourValue>{};
        EXPECT_EQ(legendBox.sampleColours, samples);
        EXPECT_EQ(legendBox.anchor, (Pixel{kLegendLeft, kLegendTop}));
        EXPECT_EQ(legendBox.textIndent(), step.comparisonShown ? kLegendSampleLength + kLegendSampleGap : 0);
        EXPECT_EQ(legendBox.textColour, kLegendTextColour);
        const TextBox readoutBox = model.readoutBox(",");
        EXPECT_EQ(readoutBox.lines, std::vector<std::string>{step.readout});
        EXPECT_EQ(readoutBox.anchor, kReadoutAnchor);
        EXPECT_EQ(readoutBox.textIndent(), 0);
        EXPECT_EQ(contrastRatio(readoutBox.textColour, readoutBox.background), 21.0);
        if (step.comparisonShown) {
            EXPECT_EQ(legend[0], model.shownSettings() ? legendLine("Bahnen", *model.shownSettings(),
                                                                    measureSpot(model.tracer().tracks()), ",")
                                                       : "");
            EXPECT_EQ(legend[1], "Vergleich: Feld 0,630 · Dispersion 8,0 % · Gradient ein · Target 650 · Fleckbreite "
                                     + std::to_string(measureSpot(model.comparisonTracks()).width()) + " px");
        }
    }
}

// A start that names a comparison shows the same picture, and hands out changes that cover
// the same difference, as holding the comparison's run and then running the settings.
TEST_P(SimulationModelPicture, StartHoldsTheComparisonBeneathTheSettingsAsARunAndAHoldWould)
{
    TracerSettings uniform = exampleSettings();
    uniform.gradientOn = false;
    uniform.target.top = 600;
    struct Case {
        const char* name;
        StartRequest request;
    };
    const Case cases[] = {
        {"settings and comparison", {exampleSettings(), true, uniform}},
        {"comparison alone", {TracerSettings{}, false, uniform}},
        {"settings alone", {uniform, true, std::nullopt}},
        {"nothing", {TracerSettings{}, false, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationModel started = makeModel(GetParam());
        SimulationModel stepped = makeModel(GetParam());
        const std::vector<std::uint32_t> before = shown(started.picture());
        const std::vector<ChangedRect> changes = started.start(c.request);
        if (c.request.comparison) {
            stepped.run(*c.request.comparison);
            stepped.holdShownTracks();
        }
        if (c.request.settingsGiven || c.request.comparison) {
            stepped.run(c.request.settings);
        } else {
            stepped.showWithoutTracks(c.request.settings);
        }
        EXPECT_EQ(shown(started.picture()), shown(stepped.picture()));
        EXPECT_EQ(layers(started.picture()), layers(stepped.picture()));
        EXPECT_EQ(started.shownSettings(), stepped.shownSettings());
        EXPECT_EQ(started.comparisonSettings(), stepped.comparisonSettings());
        EXPECT_TRUE(changesInside(before, shown(started.picture()), changes));
    }
}

// The live region's sentences speak of the tracks shown and, only while a comparison is held,
// of the comparison's, each measured on its own layer.
TEST(SimulationModel, SaysWhereTheShownAndTheHeldTracksEnd)
{
    TracerSettings uniform = exampleSettings();
    uniform.gradientOn = false;
    SimulationModel model = makeModel();
    model.run(exampleSettings());
    const std::string example = spokenSpot(measureSpot(model.shownTracks()));
    EXPECT_EQ(trackSentence(model), example);
    model.holdShownTracks();
    model.run(uniform);
    const SpotMeasurement held = measureSpot(model.comparisonTracks());
    EXPECT_NE(measureSpot(model.shownTracks()), held);
    EXPECT_EQ(trackSentence(model), spokenSpot(measureSpot(model.shownTracks()), &held));
    EXPECT_NE(trackSentence(model).find(" Im Vergleich: "), std::string::npos);
    model.clearComparison();
    model.run(exampleSettings());
    EXPECT_EQ(trackSentence(model), example);
}

// A screen reader reads the label "Am Target" as one line: each part under its heading,
// the held comparison's after the live tracks', the heading alone before the first run.
TEST(SimulationModel, ReadsTheReadOutAtTheTargetAsOneLine)
{
    SimulationModel model = makeModel();
    EXPECT_EQ(spokenReadout(model.spotReadout()), "Am Target");
    model.run(exampleSettings());
    EXPECT_EQ(spokenReadout(model.spotReadout()), "Am Target: 5 von 5 Teilchen, x = 368 bis 373, Fleckbreite: 6 px");
    model.holdShownTracks();
    TracerSettings uniform = exampleSettings();
    uniform.gradientOn = false;
    model.run(uniform);
    const std::string live = spotLine(measureSpot(model.shownTracks()));
    EXPECT_EQ(spokenReadout(model.spotReadout()),
              "Am Target: " + live + ". Vergleich: 5 von 5 Teilchen, x = 368 bis 373, Fleckbreite: 6 px");
    EXPECT_EQ(spokenReadout({"Am Target", {"kein Teilchen trifft das Target"}, "Vergleich", {"1 von 5 Teilchen", "x = 400"}}),
              "Am Target: kein Teilchen trifft das Target. Vergleich: 1 von 5 Teilchen, x = 400");
}
