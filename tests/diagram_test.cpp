// The diagram of the spot width along one setting: its points against single runs, its
// computation under a burst of changes, its table and what it draws and says.

#include "diagram_csv.h"
#include "diagram_curves.h"
#include "diagram_drawing.h"
#include "spot.h"
#include "test_maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

const DiagramCurves& fieldCurves()
{
    static const DiagramCurves curves = computeDiagram(gradientMap(), Setting::FieldScale, exampleSettings());
    return curves;
}

const DiagramCurves& dispersionCurves()
{
    static const DiagramCurves curves = computeDiagram(gradientMap(), Setting::Dispersion, exampleSettings());
    return curves;
}

struct PointCase {
    const char* name;
    Setting axis;
    int position;
    int hitsWithGradient;  // to make sure the table covers a gap, a partial hit and a full one
};

class DiagramPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(DiagramPoints, EqualTheSpotOfASingleRunInBothGradientStates)
{
    const PointCase& c = GetParam();
    const DiagramCurves& curves = c.axis == Setting::FieldScale ? fieldCurves() : dispersionCurves();
    ASSERT_TRUE(curves.complete());
    for (const bool gradient : {true, false}) {
        TracerSettings settings = exampleSettings();
        assignSetting(settings, c.axis, c.position);
        settings.gradientOn = gradient;
        BeamTracer tracer(gradientMap());
        EXPECT_EQ(curves.at(c.position).spot(gradient), measureSpot(tracer.trace(settings)))
            << "gradient " << (gradient ? "ein" : "aus");
    }
    EXPECT_EQ(curves.at(c.position).gradientOn.hits, c.hitsWithGradient);
}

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

TEST(DiagramComputation, ShowsTheLastSettingsAfterABurstOfChanges)
{
    DiagramComputation computation(gradientMap());
    TracerSettings settings = exampleSettings();
    for (int step = 0; step < 20; ++step) {
        settings.target.top = kTargetTopRange.min + 7 * step;
        settings.fieldScalePosition = 500 + 11 * step;
        EXPECT_TRUE(computation.request(Setting::Dispersion, settings));
        for (int i = 0; i < step; ++i) {
            computation.advance();
        }
    }
    while (computation.advance()) {
    }
    EXPECT_EQ(computation.curves().points, computeDiagram(gradientMap(), Setting::Dispersion, settings).points);
    // Moving along the axis or switching the gradient only moves the marker.
    TracerSettings along = settings;
    along.dispersionPosition = 42;
    along.gradientOn = !along.gradientOn;
    EXPECT_FALSE(computation.request(Setting::Dispersion, along));
    EXPECT_TRUE(computation.curves().complete());
    EXPECT_TRUE(computation.request(Setting::FieldScale, along));
    EXPECT_TRUE(computation.curves().points.empty());
}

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
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), kDispersionRange.max - kDispersionRange.min + 2);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), c.header);
    EXPECT_NE(csv.find(std::string("\n") + c.exampleRow + "\n"), std::string::npos) << csv.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DiagramTable,
    ::testing::Values(CsvCase{"comma", kCommaCsv,
                              "dispersion,wert,treffer_gradient_ein,fleckbreite_gradient_ein,"
                              "treffer_gradient_aus,fleckbreite_gradient_aus",
                              "239,8.0,5,6,5,31"},
                      CsvCase{"spreadsheet", spreadsheetCsv(","),
                              "dispersion;wert;treffer_gradient_ein;fleckbreite_gradient_ein;"
                              "treffer_gradient_aus;fleckbreite_gradient_aus",
                              "239;8,0;5;6;5;31"}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST(DiagramTable, LeavesTheWidthEmptyWhereNoTrackHits)
{
    const std::string csv = diagramCsv(fieldCurves(), kCommaCsv);
    EXPECT_NE(csv.find("\n0,0.000,0,,0,\n"), std::string::npos);
}

TEST(DiagramDrawing, SaysBothWidthsAndTheLargestAlongTheAxis)
{
    const TracerSettings settings = exampleSettings();
    EXPECT_EQ(diagramSentence(dispersionCurves(), settings, ","),
              "Fleckbreite bei Geschwindigkeitsdispersion 8,0 %: mit Gradient 6 Pixel, ohne Gradient 31 Pixel. "
              "Größte Fleckbreite entlang der Achse: " + std::string(
              "mit Gradient 7 Pixel bei Geschwindigkeitsdispersion 7,7 %, "
              "ohne Gradient 35 Pixel bei Geschwindigkeitsdispersion 9,3 %."));
    const DiagramCurves computing{Setting::Dispersion, settings, {}};
    EXPECT_EQ(drawDiagram(computing, settings, ",").sentence, "Das Diagramm wird berechnet.");
}

// The current gradient state's curve is blue and drawn last, the other grey; the marker
// rings the blue curve at the current setting; where no track hits, the curve has a gap,
// and where fewer than all hit, hollow marks show it.
TEST(DiagramDrawing, DrawsTheCurrentStateInBlueWithGapsHollowMarksAndAMarker)
{
    for (const bool gradient : {true, false}) {
        TracerSettings settings = exampleSettings();
        settings.gradientOn = gradient;
        const DiagramDrawing drawing = drawDiagram(fieldCurves(), settings, ",");
        EXPECT_EQ(drawing.sentence, diagramSentence(fieldCurves(), settings, ","));
        const auto curvesOf = [&](ColourValue colour) {
            return std::count_if(drawing.lines.begin(), drawing.lines.end(), [&](const DiagramLine& line) {
                return line.colour == colour && line.points.size() > 2;
            });
        };
        EXPECT_GE(curvesOf(kTrackBlue), 1);
        EXPECT_GE(curvesOf(kOtherCurveGrey), 1);
        const auto lastCurve = std::find_if(drawing.lines.rbegin(), drawing.lines.rend(),
                                            [](const DiagramLine& line) { return line.points.size() > 2; });
        EXPECT_EQ(lastCurve->colour, kTrackBlue);
        // Below field 0,282 no particle reaches the target: the curve starts right of the
        // axis, which the marker's line precedes.
        EXPECT_GT(lastCurve->points.front().x, drawing.lines[1].points.front().x + 50);
        EXPECT_TRUE(std::any_of(drawing.marks.begin(), drawing.marks.end(), [](const DiagramMark& mark) {
            return mark.hollow && mark.colour == kTrackBlue;
        }));
        const auto marker = std::find_if(drawing.marks.begin(), drawing.marks.end(),
                                         [](const DiagramMark& mark) { return mark.colour == kDiagramInk; });
        ASSERT_NE(marker, drawing.marks.end());
        EXPECT_EQ(marker->centre.x, drawing.lines.front().points.front().x);
        const auto legend = std::find_if(drawing.texts.begin(), drawing.texts.end(), [&](const DiagramText& text) {
            return text.text == (gradient ? "Gradient ein" : "Gradient aus");
        });
        ASSERT_NE(legend, drawing.texts.end());
        EXPECT_EQ(legend->colour, kTrackBlue);
    }
}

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
