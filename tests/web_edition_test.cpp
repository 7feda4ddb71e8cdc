// The web edition's own plain C++, built natively: a damaged code of the field maps it
// embeds is refused, and its diagram shows the points that a worker computed as the curves
// it asked for last, and then asks for no more work.
#include "diagram_curves.h"
#include "embedded_picture.h"
#include "simulation_model.h"
#include "web_diagram.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace umlenkmagnet;

TEST(EmbeddedFieldMaps, DamagedCodeIsRefused)
{
    EmbeddedPicture cut = kGradientFieldMap;
    cut.codeSize /= 2;
    EXPECT_THROW(decodePicture(cut), std::invalid_argument);

    EmbeddedPicture fewColours = kGradientFieldMap;
    fewColours.paletteSize = 1;
    EXPECT_THROW(decodePicture(fewColours), std::invalid_argument);
}

TEST(WebDiagram, ShowsThePointsComputedElsewhereAsTheCurvesAskedForLast)
{
    const SimulationModel edition(decodePicture(kGradientFieldMap), [] { return decodePicture(kUniformFieldMap); });
    const FieldMap& fieldMap = edition.fieldMap();
    WebDiagram diagram(edition);
    TracerSettings older = exampleSettings();
    older.fieldScalePosition = 600;
    const TracerSettings latest = exampleSettings();
    const DiagramCurves latestCurves = computeDiagram(fieldMap, Setting::Dispersion, latest);

    EXPECT_TRUE(diagram.follow(Setting::Dispersion, older));
    EXPECT_TRUE(diagram.follow(Setting::Dispersion, latest));
    // Points that are not one for every position are dropped.
    std::vector<DiagramPoint> incomplete = latestCurves.points;
    incomplete.pop_back();
    EXPECT_FALSE(diagram.show(incomplete));
    EXPECT_TRUE(diagram.shownCurves().points.empty());

    EXPECT_TRUE(diagram.show(latestCurves.points));
    EXPECT_EQ(diagram.shownCurves().points, latestCurves.points);
    EXPECT_TRUE(sameCurves(Setting::Dispersion, diagram.shownCurves().settings, latest));
    EXPECT_FALSE(sameCurves(Setting::Dispersion, diagram.shownCurves().settings, older));
    // Moving along the axis asks for nothing more.
    TracerSettings along = latest;
    along.dispersionPosition = 100;
    EXPECT_FALSE(diagram.follow(Setting::Dispersion, along));
    EXPECT_EQ(diagram.shownCurves().points, latestCurves.points);
}
