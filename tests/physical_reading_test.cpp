// The physical reading of the model's units and the electrons' table, checked against
// figures worked out here from the assumptions and the tracks in other ways than the core
// works them out.

#include "simulation/beam_tracer.h"
#include "simulation/electron_table.h"
#include "simulation/physical_reading.h"
#include "test_maps.h"
#include "words/decimals.h"
#include "words/electron_table_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

constexpr double kRestEnergy = 0.51099895;

// p0·c from T = 6 MeV: (T + m)² − m² = T·(T + 2m).
double middleMomentum()
{
    return std::sqrt(6.0 * (6.0 + 2.0 * kRestEnergy));
}

// β from p·c alone: β·γ = p·c / (m·c²), so β = 1 / sqrt(1 + (m·c² / p·c)²).
double betaOf(double modelSpeed)
{
    const double ratio = kRestEnergy / (middleMomentum() * modelSpeed / 3.0);
    return 1.0 / std::sqrt(1.0 + ratio * ratio);
}

std::string twoDecimals(double value)
{
    return fixedDecimals(value, 2, ",");
}

struct FigureCase {
    const char* name;
    double value;
    const char* written;  // with two decimals and a decimal comma
};

class ExampleFigure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(ExampleFigure, ComesOutOfTheTwoAssumptions)
{
    EXPECT_EQ(twoDecimals(GetParam().value), GetParam().written);
}

ElectronTable exampleTable(bool gradientOn)
{
    TracerSettings settings = exampleSettings();
    settings.gradientOn = gradientOn;
    BeamTracer tracer(gradientMap());
    return electronTable(tracer.trace(settings), settings, gradientMap());
}

INSTANTIATE_TEST_SUITE_P(
    Example, ExampleFigure,
    ::testing::Values(FigureCase{"centre_field_tesla", exampleTable(true).centreFieldTesla, "0,41"},
                      FigureCase{"uniform_field_tesla", exampleTable(false).centreFieldTesla, "0,59"},
                      FigureCase{"electron_1_mev", exampleTable(true).rows[0].kineticEnergyMeV, "4,97"},
                      FigureCase{"electron_3_mev", exampleTable(true).rows[2].kineticEnergyMeV, "6,00"},
                      FigureCase{"electron_5_mev", exampleTable(true).rows[4].kineticEnergyMeV, "7,03"},
                      FigureCase{"electron_5_uniform_mev", exampleTable(false).rows[4].kineticEnergyMeV, "7,03"},
                      FigureCase{"middle_momentum_mev", middleMomentumMeV(), "6,49"},
                      FigureCase{"spot_mm", exampleTable(true).spotWidthMm, "3,00"},
                      FigureCase{"uniform_spot_mm", exampleTable(false).spotWidthMm, "15,50"},
                      FigureCase{"target_depth_mm", exampleTable(true).targetDepthMm, "141,00"}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

TEST(PhysicalReading, FollowsFromTheAssumptions)
{
    EXPECT_EQ(fixedDecimals(middleMomentumMeV(), 3, ","), "6,491");
    EXPECT_NEAR(middleMomentumMeV(), middleMomentum(), 1e-12);
    EXPECT_EQ(kCentimetresPerUnit, 5.0);
    EXPECT_EQ(fixedDecimals(teslaPerFieldUnit(), 4, ","), "0,1443");
    // A field of B units bends the middle electron (speed 3) on r = 3 / B plane units of
    // 5 cm; a real electron of momentum p0 on r = p0 / (e·B_T).
    for (const double field : {0.5, 2.837, 10.0}) {
        const double radiusMetres = 3.0 / field * 0.05;
        const double momentumTeslaMetres = middleMomentum() * 1e6 / 299792458.0;
        EXPECT_NEAR(fieldInTesla(field), momentumTeslaMetres / radiusMetres, 1e-12) << field;
    }
    // The controls' speeds run from 2.4 to 3.6.
    EXPECT_GT(speedFraction(2.4), 0.995);
    EXPECT_LT(speedFraction(3.6), 0.998);
    for (const double speed : {2.4, 2.522, 3.0, 3.478, 3.6}) {
        EXPECT_NEAR(speedFraction(speed), betaOf(speed), 1e-12) << speed;
        EXPECT_NEAR(kineticEnergyMeV(speed) + kRestEnergy, totalEnergyMeV(speed), 1e-12) << speed;
        EXPECT_NEAR(planeUnitsPerNanosecond(speed), betaOf(speed) * 0.299792458 / 0.05, 1e-12) << speed;
    }
    EXPECT_DOUBLE_EQ(kineticEnergyMeV(3.0), 6.0);
}

// The start speeds the tracer sets, with the dispersion clamped as the tracer clamps it.
TEST(PhysicalReading, StartSpeedsAreTheTracersOwn)
{
    TracerSettings settings = exampleSettings();
    const auto speeds = startSpeeds(settings);
    EXPECT_DOUBLE_EQ(speeds[0], 3.0 - 2 * 0.239);
    EXPECT_DOUBLE_EQ(speeds[2], 3.0);
    EXPECT_DOUBLE_EQ(speeds[4], 3.0 + 2 * 0.239);
    settings.dispersionPosition = 1000;
    EXPECT_DOUBLE_EQ(startSpeed(5, settings), 3.0 + 2 * 0.3);
    settings.fieldScalePosition = -5;
    EXPECT_EQ(fieldScaleOf(settings), 0.0);
}

// A track worked out by hand: from the entry point 3 px right and 4 px up, then 4 px up.
TEST(ElectronTable, ReadsAHandWorkedTrack)
{
    Tracks tracks;
    for (Track& track : tracks) {
        track.planePoints = {{0.0, 0.0}, {0.03, 0.04}, {0.03, 0.08}};
        track.points = {{41, 360}, {44, 356}, {44, 352}};
        track.end = TrackEnd::Edge;
    }
    tracks[1].end = TrackEnd::Target;
    TracerSettings settings;
    settings.dispersionPosition = 0;
    const ElectronTable table = electronTable(tracks, settings, gradientMap());
    const ElectronRow& row = table.rows[0];
    EXPECT_EQ(row.number, 1);
    EXPECT_EQ(row.startSpeed, 3.0);
    EXPECT_NEAR(row.pathPixels(), 9.0, 1e-12);
    EXPECT_NEAR(row.pathCentimetres(), 0.45, 1e-12);
    EXPECT_EQ(row.steps, 2U);
    EXPECT_DOUBLE_EQ(row.modelFlightTime, 0.004);
    // 4.5 mm at β = 0.996918 of 0.299792458 m/ns.
    EXPECT_NEAR(row.flightTimeNs, 0.0045 / (betaOf(3.0) * 0.299792458), 1e-15);
    EXPECT_EQ(fixedDecimals(row.flightTimeNs * 1000, 2, "."), "15.06");
    EXPECT_FALSE(row.endColumn);
    EXPECT_EQ(table.rows[1].endColumn, 44);
    EXPECT_EQ(table.spot.hits, 1);
    EXPECT_EQ(table.spotWidthMm, 0.5);
}

class ElectronTableOfRun : public ::testing::TestWithParam<TracerSettings> {};

// Each row against the run's tracks: the path summed in long double over the plane points
// from the end back, and near the path over the pixels; the ends; the times.
TEST_P(ElectronTableOfRun, AgreesWithItsTracks)
{
    const TracerSettings& settings = GetParam();
    BeamTracer tracer(gradientMap());
    const Tracks& tracks = tracer.trace(settings);
    const ElectronTable table = electronTable(tracks, settings, gradientMap());
    const double dispersion = settings.dispersionPosition / 1000.0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        const ElectronRow& row = table.rows[i];
        SCOPED_TRACE("electron " + std::to_string(i + 1));
        EXPECT_EQ(row.number, static_cast<int>(i) + 1);
        const double speed = 3.0 + (static_cast<double>(i) - 2.0) * dispersion;
        EXPECT_NEAR(row.startSpeed, speed, 1e-12);
        EXPECT_NEAR(row.momentumMeV, middleMomentum() * speed / 3.0, 1e-12);
        EXPECT_NEAR(row.kineticEnergyMeV, middleMomentum() * speed / 3.0 / betaOf(speed) - kRestEnergy, 1e-12);

        long double units = 0.0L;
        for (std::size_t k = track.planePoints.size() - 1; k > 0; --k) {
            const long double dx = track.planePoints[k].x - track.planePoints[k - 1].x;
            const long double dy = track.planePoints[k].y - track.planePoints[k - 1].y;
            units += std::sqrt(dx * dx + dy * dy);
        }
        EXPECT_NEAR(row.pathPixels(), static_cast<double>(units * 100.0L), 1e-9);
        EXPECT_NEAR(row.pathCentimetres(), static_cast<double>(units * 5.0L), 1e-9);
        double pixelPath = 0.0;
        for (std::size_t k = 1; k < track.points.size(); ++k) {
            pixelPath += std::hypot(track.points[k].x - track.points[k - 1].x, track.points[k].y - track.points[k - 1].y);
        }
        // The pixels go round the curve in steps of whole pixels, diagonals included.
        EXPECT_NEAR(row.pathPixels(), pixelPath, 0.1 * pixelPath);

        EXPECT_EQ(row.steps, track.points.size() - 1);
        EXPECT_DOUBLE_EQ(row.modelFlightTime, static_cast<double>(track.points.size() - 1) * 0.002);
        EXPECT_NEAR(row.flightTimeNs, static_cast<double>(units) * 0.05 / (betaOf(speed) * 0.299792458), 1e-12);
        if (track.end == TrackEnd::Target) {
            ASSERT_TRUE(row.endColumn);
            EXPECT_EQ(*row.endColumn, track.points.back().x);
            EXPECT_TRUE(settings.target.containsStrictly(track.points.back()));
        } else {
            EXPECT_FALSE(row.endColumn);
        }
    }
    const double scale = settings.fieldScalePosition / 1000.0;
    const double centreField = settings.gradientOn ? scale * 40000000.0 / (65793.0 * 135.0) : 6.504 * scale;
    EXPECT_NEAR(table.centreFieldTesla, centreField * teslaPerFieldUnit(), 1e-12);
    EXPECT_EQ(table.spotWidthMm, table.spot.width() * 0.5);
    EXPECT_EQ(table.targetDepthMm, (settings.target.top - 8 - 360) * 0.5);
}

INSTANTIATE_TEST_SUITE_P(Settings, ElectronTableOfRun,
                         ::testing::Values(TracerSettings{}, exampleSettings(), TracerSettings{630, 239, false, {}},
                                           TracerSettings{400, 300, false, {}},
                                           TracerSettings{615, 150, true, TargetRect{326, 400, 97, 12}},
                                           TracerSettings{0, 0, true, {}}));

// Where two tracks leave the picture beside three that hit the target.
TEST(ElectronTable, SaysWhichTracksLeaveThePicture)
{
    const TracerSettings settings{400, 300, false, {}};
    BeamTracer tracer(gradientMap());
    const ElectronTable table = electronTable(tracer.trace(settings), settings, gradientMap());
    int ended = 0;
    for (const ElectronRow& row : table.rows) {
        ended += row.endColumn ? 1 : 0;
    }
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(table.spot.hits, 3);
}

// The table's words, from figures chosen here and rounded by hand.
TEST(ElectronTableText, WritesEachCellWithItsDecimals)
{
    ElectronRow row;
    row.number = 2;
    row.startSpeed = 2.761;
    row.momentumMeV = 5.97377;
    row.kineticEnergyMeV = 5.48456;
    row.pathUnits = 12.3456;
    row.steps = 2268;
    row.modelFlightTime = 4.536;
    row.flightTimeNs = 2.1090;
    EXPECT_EQ(electronCells(row, ","), (ElectronCells{"2", "2,761", "5,974", "5,48", "verlässt das Bild", "1235", "61,7",
                                                      "4,536", "2,11"}));
    row.endColumn = 371;
    EXPECT_EQ(electronCells(row, ".")[4], "371");
    EXPECT_EQ(electronCells(row, ".")[1], "2.761");
    EXPECT_EQ(electronColumnHeadings()[3], "T (MeV)");
}

TEST(ElectronTableText, WritesTheFiguresUnderTheTable)
{
    ElectronTable table;
    table.centreFieldTesla = 0.4095;
    table.spot = {5, 368, 373};
    table.spotWidthMm = 3.0;
    table.targetDepthMm = 141.5;
    EXPECT_EQ(electronTableFooter(table, ","),
              (std::vector<std::string>{"Feld in der Magnetmitte: 0,41 T", "Fleckbreite: 3,0 mm",
                                        "Target unter der Eintrittslinie: 141,5 mm"}));
    table.spot = {};
    EXPECT_EQ(electronTableFooter(table, ",").size(), 2U);
}

} // namespace
