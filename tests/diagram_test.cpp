// The diagram of the spot width along one setting: its points against single runs, its
// computation under a burst of changes, alone and in shares on threads, its table and what
// it draws and says.

#include "diagram/diagram_curves.h"
#include "diagram/diagram_drawing.h"
#include "diagram/diagram_on_threads.h"
#include "files/diagram_csv.h"
#include "picture/colour.h"
#include "simulation/spot.h"
#include "test_maps.h"
#include "words/legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

// Computed on first use and shared by the tests in this process, since a full set of curves takes
// a run for every position. Tests must treat it as read-only.
const DiagramCurves& fieldCurves()
{
    static const DiagramCurves curves = computeDiagram(gradientMap(), Setting::FieldScale, exampleSettings());
    return curves;
}

// Holds the example's field and target fixed and varies the dispersion. The expected widths in the
// table and in the sentences below are those of these curves.
const DiagramCurves& dispersionCurves()
{
    static const DiagramCurves curves = computeDiagram(gradientMap(), Setting::Dispersion, exampleSettings());
    return curves;
}

// One position on one axis, at which a point of the shared curves is compared with a run of its
// own.
struct PointCase {
    const char* name;
    Setting axis;
    int position;
    int hitsWithGradient;  // to make sure the table covers a gap, a partial hit and a full one
};

class DiagramPoints : public ::testing::TestWithParam<PointCase> {};

// The point must not depend on how the curves were computed: for both gradient states, the spot
// stored at the position has to equal the one measured from a separate trace with the same
// settings.
TEST_P(DiagramPoints, EqualTheSpotOfASingleRunInBothGradientStates)
{
    const PointCase& c = GetParam();
    const DiagramCurves& curves = c.axis == Setting::FieldScale ? fieldCurves() : dispersionCurves();
    // Stops here if points are lacking, before at() looks one up.
    ASSERT_TRUE(curves.complete());
    for (const bool gradient : {true, false}) {
        TracerSettings settings = exampleSettings();
        // Overwrites only the setting of the axis; the others stay at the example's values, which
        // the shared curves hold fixed as well.
        assignSetting(settings, c.axis, c.position);
        settings.gradientOn = gradient;
        // A new tracer for each state, so nothing from the run before can influence the result.
        BeamTracer tracer(gradientMap());
        EXPECT_EQ(curves.at(c.position).spot(gradient), measureSpot(tracer.trace(settings)))
            << "gradient " << (gradient ? "ein" : "aus");
    }
    EXPECT_EQ(curves.at(c.position).gradientOn.hits, c.hitsWithGradient);
}

// The last number is the hits expected out of five: none at field 0, three at 336, all five at
// 400. GoogleTest allows only letters, digits and underscores in the names, hence their spelling.
INSTANTIATE_TEST_SUITE_P(
    Positions, DiagramPoints,
    ::testing::Values(PointCase{"no_field", Setting::FieldScale, 0, 0},
                      PointCase{"example_field", Setting::FieldScale, kExampleFieldScale, 5},
                      PointCase{"field_400", Setting::FieldScale, 400, 5},
                      PointCase{"three_of_five", Setting::FieldScale, 336, 3},
                      PointCase{"strongest_field", Setting::FieldScale, kFieldScaleRange.max, 5},
                      PointCase{"monoenergetic", Setting::Dispersion, 0, 5},
                      PointCase{"widest_spread", Setting::Dispersion, kDispersionRange.max, 5}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// New settings arrive while older curves are still being computed, as when a slider is dragged.
// What counts is that the finished curves hold no point left over from an earlier request.
TEST(DiagramComputation, ShowsTheLastSettingsAfterABurstOfChanges)
{
    DiagramComputation computation(gradientMap());
    TracerSettings settings = exampleSettings();
    for (int step = 0; step < 20; ++step) {
        // Target and field both change the curves along the dispersion axis, so each request has
        // to start anew and return true. The last step, 19, asks for field 500 + 11 * 19 = 709.
        settings.target.top = kTargetTopRange.min + 7 * step;
        settings.fieldScalePosition = 500 + 11 * step;
        EXPECT_TRUE(computation.request(Setting::Dispersion, settings));
        // Interrupts the computation at a different stage each time: step 0 advances not at all
        // before the next request, step 5 five times, step 19 nineteen times.
        for (int i = 0; i < step; ++i) {
            computation.advance();
        }
    }
    // advance() does the work itself and returns false once nothing is left, so the loop needs no
    // body.
    while (computation.advance()) {
    }
    EXPECT_EQ(computation.curves().points, computeDiagram(gradientMap(), Setting::Dispersion, settings).points);
    // Moving along the axis or switching the gradient only moves the marker.
    TracerSettings along = settings;
    // The curves already hold every dispersion position and both gradient states, so neither
    // change asks for new points: request() returns false and the finished curves stay.
    along.dispersionPosition = 42;
    along.gradientOn = !along.gradientOn;
    EXPECT_FALSE(computation.request(Setting::Dispersion, along));
    EXPECT_TRUE(computation.curves().complete());
    // Another axis needs other points. The old ones must be gone at once, before the first
    // advance(), or they would be shown against the wrong axis.
    EXPECT_TRUE(computation.request(Setting::FieldScale, along));
    EXPECT_TRUE(computation.curves().points.empty());
}

// Splitting the work may change neither the points nor their order. Axis and settings are compared
// too, because the joined curves have to carry them for later use.
TEST(DiagramShares, ComputedOnThreadsGiveTheCurvesOfOneComputation)
{
    for (const DiagramCurves* alone : {&fieldCurves(), &dispersionCurves()}) {
        const DiagramCurves shared = computeDiagramOnThreads(gradientMap(), alone->axis, exampleSettings());
        EXPECT_EQ(shared.axis, alone->axis);
        EXPECT_EQ(shared.settings, alone->settings);
        EXPECT_EQ(shared.points, alone->points);
    }
}

// Each share is asked for new curves while it is still computing the old ones, each having
// come a different way, and once for the curves it has just completed.
TEST(DiagramShares, JoinToTheLastCurvesAskedForAfterABurstOfChanges)
{
    // The two computations split one set of curves between them: share 0 of 2 and share 1 of 2.
    // They are advanced by turns here, without threads, so the test runs the same way each time.
    DiagramComputation first(gradientMap(), DiagramShare{0, 2});
    DiagramComputation second(gradientMap(), DiagramShare{1, 2});
    TracerSettings settings = exampleSettings();
    for (int step = 0; step < 12; ++step) {
        settings.fieldScalePosition = 520 + 13 * step;
        EXPECT_TRUE(first.request(Setting::Dispersion, settings));
        EXPECT_TRUE(second.request(Setting::Dispersion, settings));
        // The shares advance at different speeds and so are interrupted at different stages: at
        // step 11 the first is advanced 55 times and the second 187 times.
        for (int i = 0; i < 5 * step; ++i) {
            first.advance();
        }
        for (int i = 0; i < 17 * step; ++i) {
            second.advance();
        }
    }
    while (second.advance()) {
    }
    // complete() speaks for a computation's own share: the second is done while the first still
    // has points to compute.
    EXPECT_TRUE(second.complete());
    EXPECT_FALSE(first.complete());
    // Asking again for the curves just completed must not start them over, even though the other
    // share is unfinished.
    EXPECT_FALSE(second.request(Setting::Dispersion, settings));
    while (first.advance()) {
    }
    // The pointers lead into the two computations, which must therefore stay alive and unchanged
    // until joinShares has returned. They stand in the order of the share numbers.
    const std::array<const DiagramCurves*, 2> shares{&first.curves(), &second.curves()};
    const DiagramCurves joined = joinShares(shares);
    const DiagramCurves alone = computeDiagram(gradientMap(), Setting::Dispersion, settings);
    EXPECT_EQ(joined.settings, alone.settings);
    EXPECT_TRUE(joined.complete());
    // Equal points show that the shares were put back in the order of the axis, with none lost or
    // doubled.
    EXPECT_EQ(joined.points, alone.points);
}

// A table format together with the header and one full row it should give for the same curves.
struct CsvCase {
    const char* name;
    CsvFormat format;
    const char* header;
    const char* exampleRow;
};

class DiagramTable : public ::testing::TestWithParam<CsvCase> {};

TEST_P(DiagramTable, HasOneRowPerPositionWithValueHitsAndWidths)
{
    const CsvCase& c = GetParam();
    const std::string csv = diagramCsv(dispersionCurves(), c.format);
    // One line for each position, both ends included, makes max - min + 1; the header adds one
    // more. The last row must end in a line break too, or the count falls short.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), kDispersionRange.max - kDispersionRange.min + 2);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), c.header);
    // The line breaks on both sides make the row match as a whole, so it cannot be found as the
    // end of a longer row. A failure prints only the beginning of the table.
    EXPECT_NE(csv.find(std::string("\n") + c.exampleRow + "\n"), std::string::npos) << csv.substr(0, 400);
}

// Both cases expect the same numbers: position 239 is 7.97 percent, with five hits on 6 pixels
// with the gradient and five on 31 without. A decimal comma needs the semicolon between fields, or
// 7,97 would read as two.
INSTANTIATE_TEST_SUITE_P(
    Formats, DiagramTable,
    ::testing::Values(CsvCase{"comma", kCommaCsv,
                              "dispersion,wert,treffer_gradient_ein,fleckbreite_gradient_ein,"
                              "treffer_gradient_aus,fleckbreite_gradient_aus",
                              "239,7.97,5,6,5,31"},
                      CsvCase{"spreadsheet", spreadsheetCsv(","),
                              "dispersion;wert;treffer_gradient_ein;fleckbreite_gradient_ein;"
                              "treffer_gradient_aus;fleckbreite_gradient_aus",
                              "239;7,97;5;6;5;31"}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

// A spreadsheet's XY chart sets each row at its value: rows that shared one would stack.
class DiagramTableValues : public ::testing::TestWithParam<Setting> {};

// Reads the value column back from the text, because the rounding in the table could make
// neighbouring positions equal even where the exact values differ.
TEST_P(DiagramTableValues, DifferInEveryRowAndRiseWithThePosition)
{
    const Setting axis = GetParam();
    const DiagramCurves& curves = axis == Setting::FieldScale ? fieldCurves() : dispersionCurves();
    std::istringstream csv(diagramCsv(curves, kCommaCsv));
    std::string row;
    // Takes the header off, so the loop meets only rows with numbers.
    std::getline(csv, row);
    std::vector<double> values;
    while (std::getline(csv, row)) {
        // The value stands between the first comma and the second; from_chars reads it
        // without the C library's locale.
        const char* value = row.data() + row.find(',') + 1;
        double number = 0;
        ASSERT_EQ(std::from_chars(value, row.data() + row.find(',', value - row.data()), number).ec, std::errc{}) << row;
        values.push_back(number);
    }
    // Makes sure that each point gave one value before the values are looked up by index below.
    ASSERT_EQ(values.size(), curves.points.size());
    // Finds the first neighbours where the left value is greater than or equal to the right one,
    // so two equal values fail as well as falling ones.
    EXPECT_TRUE(std::ranges::adjacent_find(values, std::greater_equal<>()) == values.end())
        << "values that do not rise from one row to the next";
    // Rising values could still be scaled or shifted wrongly. Near the far end the value must lie
    // within half a step of the exact quantity, so a shift by a whole row would be noticed.
    const int position = settingRange(axis).max - 1;
    EXPECT_NEAR(values.at(static_cast<std::size_t>(position - settingRange(axis).min)),
                diagramAxisQuantity(axis, position), 0.5 * (values[1] - values[0]));
}

// Takes the axes from kDiagramAxes, so one added there is tested too. The test above uses the
// dispersion curves for anything but the field and would need its own curves for a third axis.
INSTANTIATE_TEST_SUITE_P(Axes, DiagramTableValues, ::testing::ValuesIn(kDiagramAxes),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             return std::string(settingName(info.param));
                         });

// At field 0 no track hits in either gradient state. Both hit counts are 0 and both widths stay
// empty, which keeps "no spot" apart from a spot of width 0.
TEST(DiagramTable, LeavesTheWidthEmptyWhereNoTrackHits)
{
    const std::string csv = diagramCsv(fieldCurves(), kCommaCsv);
    EXPECT_NE(csv.find("\n0,0.000,0,,0,\n"), std::string::npos);
}

TEST(DiagramDrawing, SaysBothWidthsAndTheLargestAlongTheAxis)
{
    const TracerSettings settings = exampleSettings();
    // The sentence rounds to one decimal, so position 239 reads 8,0 % here and 7.97 in the table.
    // The largest widths are sought for each gradient state by itself and lie at different
    // dispersions.
    EXPECT_EQ(diagramSentence(dispersionCurves(), settings, std::nullopt, ","),
              "Fleckbreite bei Geschwindigkeitsdispersion 8,0 %: mit Gradient 6 Pixel, ohne Gradient 31 Pixel. "
              "Größte Fleckbreite entlang der Achse: " + std::string(
              "mit Gradient 7 Pixel bei Geschwindigkeitsdispersion 7,7 %, "
              "ohne Gradient 35 Pixel bei Geschwindigkeitsdispersion 9,3 %."));
    // Curves without points stand for a computation that has just begun; the sentence must then
    // say so instead of naming widths.
    const DiagramCurves computing{Setting::Dispersion, settings, {}};
    EXPECT_EQ(drawDiagram(computing, settings, std::nullopt, ",").sentence, "Das Diagramm wird berechnet.");
}

// The lesson's comparison: "Beispiel" held, then the gradient switched off.
TEST(DiagramDrawing, NamesTheHeldSettingAfterTheWidths)
{
    TracerSettings live = exampleSettings();
    live.gradientOn = false;
    const std::string sentence = diagramSentence(dispersionCurves(), live, exampleSettings(), ",");
    // The comparison may only be appended: all before it has to equal the sentence without one. If
    // the word did not occur, substr would return the whole sentence, and the next check would
    // fail.
    EXPECT_EQ(sentence.substr(0, sentence.find(" Vergleich")),
              diagramSentence(dispersionCurves(), live, std::nullopt, ","));
    EXPECT_TRUE(sentence.ends_with(". Vergleich: Fleckbreite bei Geschwindigkeitsdispersion 8,0 % mit Gradient 6 Pixel."))
        << sentence;
}

// Settings and decimal separator with the caption expected for them; the axis decides which of the
// settings the caption leaves out.
struct CaptionCase {
    const char* name;
    Setting axis;
    TracerSettings settings;
    const char* separator;
    const char* expected;
};

class DiagramCaption : public ::testing::TestWithParam<CaptionCase> {};

// The caption at the top names the settings the curves hold fixed, also while the first
// curves are computed.
TEST_P(DiagramCaption, NamesTheSettingsHeldFixed)
{
    const CaptionCase& c = GetParam();
    EXPECT_EQ(diagramCaption(c.axis, c.settings, c.separator), c.expected);
    const DiagramCurves& curves = c.axis == Setting::FieldScale ? fieldCurves() : dispersionCurves();
    // The shared curves fit only the cases with the example's settings. For the others, curves
    // without points are drawn, which is the state while computing.
    const bool computed = sameCurves(c.axis, c.settings, curves.settings);
    const DiagramCurves computing{c.axis, c.settings, {}};
    const DiagramDrawing drawing = drawDiagram(computed ? curves : computing, c.settings, std::nullopt, c.separator);
    const auto caption = std::find_if(drawing.texts.begin(), drawing.texts.end(),
                                      [&](const DiagramText& text) { return text.text == c.expected; });
    ASSERT_NE(caption, drawing.texts.end());
    // The anchor has to lie in the top strip and not left of the picture's edge.
    EXPECT_LT(caption->anchor.y, 20);
    EXPECT_GE(caption->anchor.x, 0);
}

// The second number of TargetRect is what the caption gives as the target, 420 for instance. A
// dispersion of 0 is written as a word, not as 0.0 %, and field 1234 reads 1.234.
INSTANTIATE_TEST_SUITE_P(
    Axes, DiagramCaption,
    ::testing::Values(CaptionCase{"dispersion", Setting::Dispersion, exampleSettings(), ",", "Feld 0,630 · Target 650"},
                      CaptionCase{"field", Setting::FieldScale, exampleSettings(), ",",
                                  "Dispersion 8,0 % · Target 650"},
                      CaptionCase{"field_computing", Setting::FieldScale,
                                  {700, 0, false, TargetRect{326, 420, 97, 12}}, ".",
                                  "Dispersion monoenergetisch · Target 420"},
                      CaptionCase{"dispersion_computing", Setting::Dispersion,
                                  {1234, 5, true, TargetRect{326, 600, 97, 12}}, ".", "Feld 1.234 · Target 600"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// The current gradient state's curve is blue and drawn last, the other grey; the marker
// rings the blue curve at the current setting; where no track hits, the curve has a gap,
// and where fewer than all hit, hollow marks show it.
TEST(DiagramDrawing, DrawsTheCurrentStateInBlueWithGapsHollowMarksAndAMarker)
{
    for (const bool gradient : {true, false}) {
        TracerSettings settings = exampleSettings();
        settings.gradientOn = gradient;
        const DiagramDrawing drawing = drawDiagram(fieldCurves(), settings, std::nullopt, ",");
        EXPECT_EQ(drawing.sentence, diagramSentence(fieldCurves(), settings, std::nullopt, ","));
        // Counts the lines of one colour with more than two points, which leaves out straight ones
        // such as the marker's. A gap may split a curve into several lines, so the checks ask for
        // at least one.
        const auto curvesOf = [&](ColourValue colour) {
            return std::count_if(drawing.lines.begin(), drawing.lines.end(), [&](const DiagramLine& line) {
                return line.colour == colour && line.points.size() > 2;
            });
        };
        EXPECT_GE(curvesOf(kTrackBlue), 1);
        EXPECT_GE(curvesOf(kOtherCurveGrey), 1);
        // Searches from the end, since later lines are painted over earlier ones: the current
        // state's curve has to lie on top.
        const auto lastCurve = std::find_if(drawing.lines.rbegin(), drawing.lines.rend(),
                                            [](const DiagramLine& line) { return line.points.size() > 2; });
        EXPECT_EQ(lastCurve->colour, kTrackBlue);
        // Below field 0,282 no particle reaches the target: the curve starts right of the
        // axis, which the marker's line precedes.
        EXPECT_GT(lastCurve->points.front().x, drawing.lines[1].points.front().x + 50);
        // The marker is a ring as well, so the radius keeps it from passing as one of the small
        // hollow marks for partial hits.
        EXPECT_TRUE(std::any_of(drawing.marks.begin(), drawing.marks.end(), [](const DiagramMark& mark) {
            return mark.hollow && mark.colour == kTrackBlue && mark.radius < kMarkerRadius;
        }));
        const auto marker = std::find_if(drawing.marks.begin(), drawing.marks.end(),
                                         [](const DiagramMark& mark) { return mark.radius == kMarkerRadius; });
        ASSERT_NE(marker, drawing.marks.end());
        EXPECT_EQ(marker->colour, kTrackBlue);
        // Relies on the order of the lines: the marker's vertical line is the first, and the ring
        // must stand in the same column.
        EXPECT_EQ(marker->centre.x, drawing.lines.front().points.front().x);
        // The legend names both states, so only the entry of the current one is looked up, and its
        // text keeps the legend's colour rather than the curve's blue.
        const auto legend = std::find_if(drawing.texts.begin(), drawing.texts.end(), [&](const DiagramText& text) {
            return text.text == (gradient ? "Gradient ein" : "Gradient aus");
        });
        ASSERT_NE(legend, drawing.texts.end());
        EXPECT_EQ(legend->colour, kLegendTextColour);
    }
}

// What the diagram shows of a comparison held: the colours follow the drawing area's,
// blue for the tracks' settings and orange for the comparison's.
struct ColourCase {
    const char* name;
    TracerSettings live;
    std::optional<TracerSettings> held;
    ColourValue otherCurve;  // the colour of the curve of the gradient state the tracks do not show
    bool heldMarker;         // whether an orange ring marks the held setting
};

class DiagramColours : public ::testing::TestWithParam<ColourCase> {};

// Sorts the drawing's lines and marks by their shape first, then checks colour, order and position
// of each group against the case.
TEST_P(DiagramColours, FollowTheDrawingAreasColours)
{
    const ColourCase& c = GetParam();
    const DiagramDrawing drawing = drawDiagram(dispersionCurves(), c.live, c.held, ",");
    // The curves are the lines of more than two points; the legend's samples the short thick ones.
    std::vector<const DiagramLine*> curves;
    std::vector<ColourValue> samples;
    for (const DiagramLine& line : drawing.lines) {
        // Lines in the diagram's ink belong to neither curve, however many points they have. Of
        // the two-point lines only the thicker ones are legend samples.
        if (line.points.size() > 2 && line.colour != kDiagramInk) {
            curves.push_back(&line);
        } else if (line.points.size() == 2 && line.width > 1) {
            samples.push_back(line.colour);
        }
    }
    // Every dispersion has hits in both states, so neither curve is split by a gap and there is
    // one line for each. Exactly two are needed before they are indexed by drawing order: the
    // other state first, the current one last.
    ASSERT_EQ(curves.size(), 2U);
    EXPECT_EQ(curves[0]->colour, c.otherCurve);
    EXPECT_EQ(curves[1]->colour, kTrackBlue);
    // The legend keeps its order, gradient on before gradient off, whatever is current. With the
    // gradient off and a comparison held with it on, the samples are orange, then blue.
    const ColourValue gradientOnColour = c.live.gradientOn ? kTrackBlue : c.otherCurve;
    const ColourValue gradientOffColour = c.live.gradientOn ? c.otherCurve : kTrackBlue;
    EXPECT_EQ(samples, (std::vector<ColourValue>{gradientOnColour, gradientOffColour}));

    // The curves are stored by drawing order, not by gradient state; this finds the one that shows
    // the given state.
    const auto curveOf = [&](bool gradient) { return gradient == c.live.gradientOn ? curves[1] : curves[0]; };
    // Asks for an exact point of the line, so a ring even one pixel beside the curve fails.
    const auto onCurve = [](const DiagramLine& line, Pixel p) {
        return std::find(line.points.begin(), line.points.end(), p) != line.points.end();
    };
    std::vector<const DiagramMark*> liveMarkers;
    std::vector<const DiagramMark*> heldMarkers;
    for (const DiagramMark& mark : drawing.marks) {
        // The line width tells the rings from the hollow marks of partial hits. Marks at y 40 or
        // above it in the picture are left out, so that they do not count as markers on a curve.
        if (mark.width == kMarkerWidth && mark.centre.y > 40) {
            (mark.colour == kComparisonOrange ? heldMarkers : liveMarkers).push_back(&mark);
        }
    }
    ASSERT_EQ(liveMarkers.size(), 1U);
    EXPECT_EQ(liveMarkers[0]->colour, kTrackBlue);
    EXPECT_EQ(liveMarkers[0]->radius, kMarkerRadius);
    EXPECT_TRUE(onCurve(*curveOf(c.live.gradientOn), liveMarkers[0]->centre));
    // Settles the number before heldMarkers[0] is used below; without a held ring the list must be
    // empty.
    ASSERT_EQ(heldMarkers.size(), c.heldMarker ? 1U : 0U);
    // Compares whole texts, so a longer text that merely contains the word does not count.
    const auto named = [&](std::string_view word) {
        return std::any_of(drawing.texts.begin(), drawing.texts.end(),
                           [&](const DiagramText& text) { return text.text == word; });
    };
    // Words and ring go together: both words in the legend and the comparison in the sentence
    // appear exactly when the held setting can be shown.
    EXPECT_EQ(named("Vergleich"), c.heldMarker);
    EXPECT_EQ(named("Bahnen"), c.heldMarker);
    EXPECT_EQ(drawing.sentence.find("Vergleich") != std::string::npos, c.heldMarker) << drawing.sentence;
    if (c.heldMarker) {
        EXPECT_EQ(heldMarkers[0]->radius, kHeldMarkerRadius);
        // The ring belongs on the curve of the held gradient state, which is the other curve when
        // the two states differ and the blue one when they agree.
        EXPECT_TRUE(onCurve(*curveOf(c.held->gradientOn), heldMarkers[0]->centre));
        // The held ring lies beneath the live one, so that both show where they meet.
        EXPECT_LT(heldMarkers[0], liveMarkers[0]);
        // The rings share a column exactly when the dispersions are equal. Held at 120 against 239
        // they must stand apart; with only the gradient changed they lie one above the other.
        const int columnsApart = heldMarkers[0]->centre.x - liveMarkers[0]->centre.x;
        EXPECT_EQ(columnsApart == 0, c.held->dispersionPosition == c.live.dispersionPosition) << columnsApart;
    }
}

// Fills the settings in the order of their members. Only the target's position can be chosen; its
// other three numbers are the same in each case.
TracerSettings exampleWith(int field, int dispersion, bool gradient, int target = kTargetTopRange.defaultValue)
{
    return {field, dispersion, gradient, TargetRect{326, target, 97, 12}};
}

// A comparison shows only if it lies on these curves, so field and target must agree: held field
// 600 against 630 gives no ring and no orange. The other curve turns orange only if the held
// gradient state differs; with the dispersion alone changed it stays grey and just the ring
// appears.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, DiagramColours,
    ::testing::Values(
        ColourCase{"none", exampleWith(630, 239, true), std::nullopt, kOtherCurveGrey, false},
        ColourCase{"none_gradient_off", exampleWith(630, 239, false), std::nullopt, kOtherCurveGrey, false},
        ColourCase{"gradient_held_on", exampleWith(630, 239, false), exampleWith(630, 239, true), kComparisonOrange,
                   true},
        ColourCase{"gradient_held_off", exampleWith(630, 239, true), exampleWith(630, 239, false), kComparisonOrange,
                   true},
        ColourCase{"axis_setting", exampleWith(630, 239, true), exampleWith(630, 120, true), kOtherCurveGrey, true},
        ColourCase{"gradient_and_axis_setting", exampleWith(630, 239, true), exampleWith(630, 120, false),
                   kComparisonOrange, true},
        ColourCase{"the_same", exampleWith(630, 239, false), exampleWith(630, 239, false), kOtherCurveGrey, true},
        ColourCase{"field", exampleWith(630, 239, false), exampleWith(600, 239, true), kOtherCurveGrey, false},
        ColourCase{"target", exampleWith(630, 239, true), exampleWith(630, 239, false, 600), kOtherCurveGrey, false}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// Only the two axes have names here, so "target", although a setting, gives no value. Upper and
// lower case do not matter, but the name must match in full: a trailing space is not trimmed.
TEST(DiagramAxis, IsReadByTheCommandLinesNames)
{
    EXPECT_EQ(diagramAxisNamed("magnetfeld"), Setting::FieldScale);
    EXPECT_EQ(diagramAxisNamed("dispersion"), Setting::Dispersion);
    EXPECT_EQ(diagramAxisNamed("target"), std::nullopt);
    // Written by hand, as "ein" and "aus" may be.
    EXPECT_EQ(diagramAxisNamed("Dispersion"), Setting::Dispersion);
    EXPECT_EQ(diagramAxisNamed("MAGNETFELD"), Setting::FieldScale);
    EXPECT_EQ(diagramAxisNamed("magnetfeld "), std::nullopt);
}

} // namespace
