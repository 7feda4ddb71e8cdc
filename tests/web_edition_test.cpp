// The web edition's own plain C++, built natively: a damaged code of the field maps it
// embeds is refused, and its diagram shows the shares of the points that the page and its
// worker computed as the curves it asked for last, and then asks for no more work.
#include "diagram/diagram_curves.h"
#include "embedded_picture.h"
#include "simulation/simulation_model.h"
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

namespace {

// The page's share and its worker's.
constexpr int kShares = 2;

// The shares of the latest request, each computed by a diagram of its own as the page and
// its worker do, after an older request that they dropped.
std::vector<std::vector<DiagramPoint>> sharesComputedElsewhere(const SimulationModel& edition, Setting axis,
                                                               const TracerSettings& older,
                                                               const TracerSettings& latest)
{
    std::vector<std::vector<DiagramPoint>> shares;
    for (int part = 0; part < kShares; ++part) {
        WebDiagram share(edition, DiagramShare{part, kShares});
        EXPECT_TRUE(share.follow(axis, older));
        EXPECT_TRUE(share.advance(3));
        EXPECT_TRUE(share.follow(axis, latest));
        while (share.advance(500)) {
        }
        // A diagram of a share shows nothing itself, and asks for nothing more once done.
        EXPECT_TRUE(share.shownCurves().points.empty());
        EXPECT_FALSE(share.follow(axis, latest));
        shares.push_back(share.computedPoints());
    }
    return shares;
}

} // namespace

TEST(WebDiagram, ShowsTheSharesComputedElsewhereAsTheCurvesAskedForLast)
{
    const SimulationModel edition(decodePicture(kGradientFieldMap), [] { return decodePicture(kUniformFieldMap); });
    WebDiagram diagram(edition);
    TracerSettings older = exampleSettings();
    older.fieldScalePosition = 600;
    const TracerSettings latest = exampleSettings();
    const DiagramCurves latestCurves = computeDiagram(edition.fieldMap(), Setting::Dispersion, latest);
    const std::vector<std::vector<DiagramPoint>> shares =
        sharesComputedElsewhere(edition, Setting::Dispersion, older, latest);

    EXPECT_TRUE(diagram.follow(Setting::Dispersion, older));
    EXPECT_TRUE(diagram.follow(Setting::Dispersion, latest));
    // Shares that lack a point, or come in fewer parts than computed, are dropped.
    std::vector<std::vector<DiagramPoint>> incomplete = shares;
    incomplete.back().pop_back();
    EXPECT_FALSE(diagram.show(incomplete));
    EXPECT_FALSE(diagram.show({shares.front()}));
    EXPECT_FALSE(diagram.show({}));
    EXPECT_TRUE(diagram.shownCurves().points.empty());

    EXPECT_TRUE(diagram.show(shares));
    EXPECT_EQ(diagram.shownCurves().points, latestCurves.points);
    EXPECT_TRUE(sameCurves(Setting::Dispersion, diagram.shownCurves().settings, latest));
    EXPECT_FALSE(sameCurves(Setting::Dispersion, diagram.shownCurves().settings, older));
    // The whole curves, computed elsewhere as one share, are shown as they are.
    EXPECT_TRUE(diagram.show({latestCurves.points}));
    EXPECT_EQ(diagram.shownCurves().points, latestCurves.points);
    // Moving along the axis asks for nothing more.
    TracerSettings along = latest;
    along.dispersionPosition = 100;
    EXPECT_FALSE(diagram.follow(Setting::Dispersion, along));
    EXPECT_EQ(diagram.shownCurves().points, latestCurves.points);
}
