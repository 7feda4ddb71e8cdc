/*
 * Checks the chain from map colours to drawn and written tracks: the field rule, the colour
 * lookup, the tracer, the drawing calls and the CSV text. Small tests pin the pieces down with
 * numbers worked by hand, such as field strengths, rounding, speeds and target borders. Others run
 * a BeamTracer on the gradient map or on painted blocks and judge the tracks by end, last pixel,
 * shape and spread. The reference tests then demand the stored tracks point for point. One tracer
 * may trace several settings in turn, and its dispersion fraction belongs to the latest run.
 */
#include "drawing_surface.h"
#include "files/track_csv.h"
#include "reference_tracks_file.h"
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "test_maps.h"
#include "words/decimals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <tuple>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;
using umlenkmagnet::testing::storedReferenceTracks;

namespace {

constexpr TracerSettings kDefaults{};
// Field scale position 630 and dispersion position 239 with the rising field on; the empty braces
// keep the target's default place. Dispersion positions count thousandths, so 239 becomes the
// fraction 0.239.
constexpr TracerSettings kExample{630, 239, true, {}};

// Has the full size because FieldMap throws on a list of the wrong length; tests paint a block on
// it or spoil a single pixel.
std::vector<ColourValue> whiteMap()
{
    return std::vector<ColourValue>(static_cast<std::size_t>(kMapWidth) * kMapHeight, kWhite);
}

// Both corners belong to the rectangle, hence the + 1: columns 200 to 500 are 301 pixels. Nothing
// is clipped, so the corners must lie inside the map.
void fillRect(std::vector<ColourValue>& map, int left, int top, int right, int bottom, ColourValue c)
{
    for (int y = top; y <= bottom; ++y) {
        std::fill_n(map.begin() + static_cast<std::ptrdiff_t>(y) * kMapWidth + left, right - left + 1, c);
    }
}

// Total turn of a track in degrees, counter-clockwise on screen positive,
// measured between chords of a few steps so that pixel jitter cancels out.
double turningAngle(const Track& track)
{
    // A step moves the beam by less than a pixel, so neighbouring points give no usable heading.
    // Points after the last full chord are left out, and a track of fewer than 41 points has no
    // second heading and yields 0.
    constexpr std::size_t kChord = 20;
    double total = 0.0;
    // NaN stands for "no heading yet": the first chord only sets the starting direction and adds
    // no turn.
    double previous = std::nan("");
    for (std::size_t i = kChord; i < track.points.size(); i += kChord) {
        const Pixel a = track.points[i - kChord];
        const Pixel b = track.points[i];
        // Rows grow downwards on the screen, so the row difference is negated to make a climb a
        // positive angle.
        const double heading = std::atan2(-(b.y - a.y), b.x - a.x);
        if (!std::isnan(previous)) {
            // atan2 jumps between pi and -pi when a track heads left; remainder brings the
            // difference back to at most half a turn. Going from 175 to -175 degrees thus adds 10,
            // not -350. A true turn of more than 180 degrees between two chords would be
            // miscounted.
            total += std::remainder(heading - previous, 2.0 * std::numbers::pi);
        }
        previous = heading;
    }
    return total * 180.0 / std::numbers::pi;
}

} // namespace

TEST(FieldStrength, GradientRuleDividesTheColourValueFirst)
{
    // For this pair the two orders of the division differ in the last bit.
    const ColourValue c = 12814012;
    const double s = 0.129;
    // Compared without tolerance, since the last bit is the very thing tested. Tracks run for
    // thousands of steps and must match the stored ones exactly, so the order of the division has
    // to stay.
    EXPECT_EQ(fieldStrength(c, s, true), s / (c / 40000000.0));
    EXPECT_NE(fieldStrength(c, s, true), s * 40000000.0 / c);
}

class FieldStrengthAt : public ::testing::TestWithParam<std::tuple<const char*, ColourValue, double, double>> {};

TEST_P(FieldStrengthAt, FollowsTheRuleForTheColour)
{
    const auto [name, c, perScaleWithGradient, perScaleUniform] = GetParam();
    for (double s : {0.615, 2.0}) {
        // The expected values are rounded to three decimals, hence a tolerance that grows with s.
        // Grey 210 has the colour value 210 * 65793 = 13816530, and 40000000 / 13816530 is 2.895.
        EXPECT_NEAR(fieldStrength(c, s, true), perScaleWithGradient * s, 0.01 * s) << name;
        EXPECT_DOUBLE_EQ(fieldStrength(c, s, false), perScaleUniform * s) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, FieldStrengthAt,
    ::testing::Values(std::make_tuple("light_grey_210", greyValue(210), 2.895, 6.504),
                      std::make_tuple("centre_grey_135", greyValue(135), 4.503, 6.504),
                      std::make_tuple("darkest_grey_60", greyValue(60), 10.133, 6.504),
                      std::make_tuple("halo_FFFEFE", ColourValue{0xFFFEFE}, 2.385, 6.504),
                      std::make_tuple("blue_FF0000", ColourValue{0xFF0000}, 2.394, 6.504)),
    [](const auto& info) { return std::string(std::get<0>(info.param)); });

TEST(FieldStrength, BlueIsWeakerThanAnyGreyOfTheMagnet)
{
    // The rising field falls as the colour value grows: 0xFF0000 gives about 2.39 per unit of
    // scale, grey 210 gives 2.895.
    EXPECT_LT(fieldStrength(0xFF0000, 1.0, true), fieldStrength(greyValue(210), 1.0, true));
    // The uniform field equals the rising field at grey level 93.5.
    EXPECT_GT(fieldStrength(greyValue(93), 1.0, true), fieldStrength(greyValue(93), 1.0, false));
    // Grey 93 is 6118749 and gives about 6.54, just above the uniform 6.504; grey 94 gives about
    // 6.47, just below it.
    EXPECT_LT(fieldStrength(greyValue(94), 1.0, true), fieldStrength(greyValue(94), 1.0, false));
}

TEST(FieldMap, LookupOutsideTheMapIsWhite)
{
    std::vector<ColourValue> pixels(static_cast<std::size_t>(kMapWidth) * kMapHeight, greyValue(100));
    const FieldMap map(pixels);
    EXPECT_EQ(map.colourAt(719, 679), greyValue(100));
    EXPECT_EQ(map.colourAt(0, 0), greyValue(100));
    // Several of these would still hit a pixel if only the flat index were checked: column 720 of
    // row 300 is the same index as column 0 of row 301. Column and row must each be tested. The
    // first std::pair fixes the type for the braces after it.
    for (auto [px, py] : {std::pair{720, 300}, {300, 680}, {720, 680}, {-1, 0}, {0, -1}, {100000, 5}}) {
        EXPECT_EQ(map.colourAt(px, py), kWhite) << px << ", " << py;
    }
    // White has to be in the palette even though this map has no white pixel, because places one
    // column or one row past the map need an index too.
    EXPECT_EQ(map.palette()[map.paletteIndexAt(720, 680)], kWhite);
    EXPECT_EQ(map.palette()[map.paletteIndexAt(720, 0)], kWhite);
    EXPECT_EQ(map.palette()[map.paletteIndexAt(0, 680)], kWhite);
    EXPECT_EQ(map.palette()[map.paletteIndexAt(719, 679)], greyValue(100));
}

TEST(FieldMap, RejectsMapsTheRuleCannotUse)
{
    EXPECT_THROW(FieldMap(std::vector<ColourValue>(10, kWhite)), std::invalid_argument);
    auto withBlack = whiteMap();
    // A colour value of 0 would make the gradient rule divide by zero.
    withBlack[1234] = 0;
    EXPECT_THROW(FieldMap{withBlack}, std::invalid_argument);
    auto withInvalid = whiteMap();
    withInvalid[5] = -1;
    EXPECT_THROW(FieldMap{withInvalid}, std::invalid_argument);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // A plane unit is 100 pixels. 0.125, 0.375 and 0.625 are exact in binary, so they are true
    // halves: 12.5 goes down to 12, 37.5 up to 38.
    EXPECT_EQ(planeToPixelOffset(0.125), 12);
    EXPECT_EQ(planeToPixelOffset(0.375), 38);
    EXPECT_EQ(planeToPixelOffset(0.625), 62);
    EXPECT_EQ(planeToPixelOffset(-0.125), -12);
    EXPECT_EQ(planeToPixelOffset(-0.375), -38);
    EXPECT_EQ(planeToPixelOffset(0.0049), 0);
    EXPECT_EQ(planeToPixelOffset(0.0051), 1);
}

TEST(InitialSpeed, SpreadsAroundThreeInStepsOfB)
{
    EXPECT_DOUBLE_EQ(initialSpeed(1, 0.0), 3.0);
    EXPECT_DOUBLE_EQ(initialSpeed(5, 0.0), 3.0);
    // The speed is 3 + (n - 3) * b for particle n from 1 to 5: here 3 - 2 * 0.3 = 2.4. The middle
    // particle keeps exactly 3 for any b.
    EXPECT_DOUBLE_EQ(initialSpeed(1, 0.3), 2.4);
    EXPECT_EQ(initialSpeed(3, 0.239), 3.0);
    EXPECT_DOUBLE_EQ(initialSpeed(5, 0.3), 3.6);
}

TEST(TargetRect, BorderPixelsAreOutside)
{
    // Target coordinates lie 8 pixels beyond the drawing area's: 326 - 8 = 318 and 650 - 8 = 642.
    // Width and height are then added to reach the far borders, 415 and 654.
    const TargetRect target{326, 650, 97, 12};  // drawing-area pixels 318..415 x 642..654
    EXPECT_FALSE(target.containsStrictly({318, 648}));
    EXPECT_TRUE(target.containsStrictly({319, 648}));
    EXPECT_TRUE(target.containsStrictly({414, 648}));
    EXPECT_FALSE(target.containsStrictly({415, 648}));
    EXPECT_FALSE(target.containsStrictly({370, 642}));
    EXPECT_TRUE(target.containsStrictly({370, 643}));
    EXPECT_TRUE(target.containsStrictly({370, 653}));
    EXPECT_FALSE(target.containsStrictly({370, 654}));
}

TEST(BeamTracer, DefaultSettingsTurnEveryTrackThrough270DegreesOntoTheTarget)
{
    BeamTracer tracer(gradientMap());
    for (const Track& track : tracer.trace(kDefaults)) {
        EXPECT_EQ(track.end, TrackEnd::Target);
        EXPECT_NEAR(track.points.back().x, 370, 3);
        // The default target's border is row 642, so 643 is the first row inside, where a track
        // coming from above stops.
        EXPECT_EQ(track.points.back().y, 643);
        EXPECT_NEAR(static_cast<double>(track.steps()), 2150.0, 20.0);
        EXPECT_NEAR(turningAngle(track), 270.0, 8.0);
        // The smallest row number is the highest point on the screen.
        const auto highest = std::min_element(track.points.begin(), track.points.end(),
                                              [](Pixel a, Pixel b) { return a.y < b.y; });
        EXPECT_LT(highest->y, kStartY - 150) << "the field pushes the beam up the screen first";
    }
}

TEST(BeamTracer, ExampleSettingsFocusWithTheGradientAndFanOutWithout)
{
    BeamTracer tracer(gradientMap());
    // Returns the landing columns in particle order, slowest first; the checks below rely on that
    // order.
    auto lastColumns = [&](bool gradientOn) {
        TracerSettings settings = kExample;
        settings.gradientOn = gradientOn;
        std::vector<int> columns;
        for (const Track& track : tracer.trace(settings)) {
            EXPECT_EQ(track.end, TrackEnd::Target);
            columns.push_back(track.points.back().x);
        }
        return columns;
    };
    const auto focused = lastColumns(true);
    EXPECT_LE(*std::max_element(focused.begin(), focused.end()) - *std::min_element(focused.begin(), focused.end()), 5);

    const auto fanned = lastColumns(false);
    // Without the gradient the slowest particle lands at the right and the fastest at the left, so
    // the columns must fall from front to back.
    EXPECT_GE(fanned.front() - fanned.back(), 25);
    EXPECT_TRUE(std::is_sorted(fanned.rbegin(), fanned.rend())) << "the fastest particle lands furthest left";
    EXPECT_DOUBLE_EQ(tracer.dispersionFraction(), 0.239);
}

TEST(BeamTracer, WithoutFieldTheTracksRunStraightAlongRow360)
{
    BeamTracer tracer(gradientMap());
    for (const Track& track : tracer.trace({0, 150, true, {}})) {
        EXPECT_EQ(track.end, TrackEnd::Edge);
        // The point that ends a track is kept, so the last pixel lies beyond the map's last
        // column, 719. Even the fastest particle here, at speed 3.3, moves about 0.66 pixels a
        // step and cannot jump over column 721.
        EXPECT_EQ(track.points.back(), (Pixel{721, 360}));
        EXPECT_TRUE(std::all_of(track.points.begin(), track.points.end(), [](Pixel p) { return p.y == 360; }));
    }
}

TEST(BeamTracer, WithoutDispersionAllFiveTracksAreTheSame)
{
    BeamTracer tracer(gradientMap());
    const Tracks& tracks = tracer.trace(kDefaults);
    for (const Track& track : tracks) {
        EXPECT_EQ(track.points, tracks.front().points);
    }
    EXPECT_EQ(tracer.dispersionFraction(), 0.0);
}

TEST(BeamTracer, AHighTargetStopsTheTracksWhereTheyFirstCrossItsRows)
{
    BeamTracer tracer(gradientMap());
    TracerSettings settings = kDefaults;
    // The border moves to row 400 - 8 = 392, which makes 393 the first row inside.
    settings.target.top = 400;
    for (const Track& track : tracer.trace(settings)) {
        EXPECT_EQ(track.end, TrackEnd::Target);
        EXPECT_EQ(track.points.back().y, 393);
    }
}

TEST(BeamTracer, ATrackAlongTheTargetsBorderRowGoesOn)
{
    BeamTracer tracer(gradientMap());
    // With no field the beam stays in row 360, which here is the border (368 - 8), so it is never
    // strictly inside.
    TracerSettings alongBorder{0, 0, true, {100, 368, 50, 12}};  // border row 360
    EXPECT_EQ(tracer.trace(alongBorder)[0].end, TrackEnd::Edge);

    // One row higher, the border is 359 and row 360 counts as inside. The left border is 100 - 8 =
    // 92, so the track stops at column 93.
    TracerSettings throughInside{0, 0, true, {100, 367, 50, 12}};  // rows 360..370 inside
    const Track& stopped = tracer.trace(throughInside)[0];
    EXPECT_EQ(stopped.end, TrackEnd::Target);
    EXPECT_EQ(stopped.points.back(), (Pixel{93, 360}));
}

TEST(BeamTracer, UniformFieldActsOnEveryNonWhitePixelAlike)
{
    auto blueBlock = whiteMap();
    fillRect(blueBlock, 200, 100, 500, 400, 0xFF0000);
    auto greyBlock = whiteMap();
    fillRect(greyBlock, 200, 100, 500, 400, greyValue(200));
    const FieldMap blueMap(blueBlock);
    const FieldMap greyMap(greyBlock);
    BeamTracer onBlue(blueMap);
    BeamTracer onGrey(greyMap);

    const TracerSettings uniform{615, 90, false, {}};
    // Track 2 is the middle particle, whose speed is 3 whatever the dispersion.
    EXPECT_EQ(onBlue.trace(uniform)[2].points, onGrey.trace(uniform)[2].points);

    const TracerSettings gradient{615, 90, true, {}};
    EXPECT_NE(onBlue.trace(gradient)[2].points, onGrey.trace(gradient)[2].points);
}

TEST(BeamTracer, PositionsOutsideTheControlsRangesAreClamped)
{
    BeamTracer tracer(gradientMap());
    // auto makes a copy, so the first result stays available for comparison after the second
    // trace.
    const auto clamped = tracer.trace({615, 300, true, {}});
    const auto beyond = tracer.trace({615, 3000, true, {}});
    for (std::size_t i = 0; i < clamped.size(); ++i) {
        EXPECT_EQ(beyond[i].points, clamped[i].points);
    }
    EXPECT_DOUBLE_EQ(tracer.dispersionFraction(), 0.3);
}

namespace {

// Writes each drawing call down as text, so that a test can compare the order of calls as well as
// their values.
struct RecordingSurface : art::DrawingSurface {
    std::vector<std::string> calls;
    void refresh() override { calls.emplace_back("refresh"); }
    void setPen(int width, ColourValue colour) override
    {
        calls.push_back("pen " + std::to_string(width) + " " + std::to_string(colour));
    }
    void moveTo(int x, int y) override { calls.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    void lineTo(int x, int y) override { calls.push_back("line " + std::to_string(x) + "," + std::to_string(y)); }
};

} // namespace

TEST(DrawingSurface, RefreshesThenDrawsEachTrackInBlue)
{
    BeamTracer tracer(gradientMap());
    RecordingSurface surface;
    const Tracks& tracks = tracer.trace(kExample);
    art::drawTracks(tracks, surface);

    ASSERT_GE(surface.calls.size(), 2u);
    EXPECT_EQ(surface.calls[0], "refresh");
    EXPECT_EQ(surface.calls[1], "pen 1 16711680");
    // Counts through the recorded calls after the refresh and the pen. A track takes one move to
    // the start pixel 41,360 and one line for each later point; the final comparison shows that
    // nothing else was drawn.
    std::size_t next = 2;
    for (const Track& track : tracks) {
        EXPECT_EQ(surface.calls[next++], "move 41,360");
        for (std::size_t i = 1; i < track.points.size(); ++i) {
            const Pixel p = track.points[i];
            ASSERT_EQ(surface.calls[next++], "line " + std::to_string(p.x) + "," + std::to_string(p.y));
        }
    }
    EXPECT_EQ(next, surface.calls.size());
}

TEST(ReferenceTracks, EveryRunGivesTheStoredTracksPointForPoint)
{
    const auto& stored = storedReferenceTracks();
    ASSERT_GE(stored.runs.size(), 6u);
    BeamTracer tracer(gradientMap());
    for (const reference::ReferenceRun& run : stored.runs) {
        const std::string name = reference::settingsWords(run.settings);
        // The outcomes carry just the last pixel and the end of a track; both must agree with the
        // stored tracks, as the fully traced ones do.
        const TrackOutcomes outcomes = tracer.traceOutcomes(run.settings);
        const Tracks& tracks = tracer.trace(run.settings);
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            EXPECT_EQ(outcomes[i].last, run.tracks[i].points.back()) << "track " << i + 1 << " of " << name;
            EXPECT_EQ(outcomes[i].end, run.tracks[i].end) << "track " << i + 1 << " of " << name;
            EXPECT_EQ(tracks[i].end, run.tracks[i].end) << "track " << i + 1 << " of " << name;
            // Must stop the test on a mismatch, because the loop below indexes both lists by the
            // same step.
            ASSERT_EQ(tracks[i].points.size(), run.tracks[i].points.size()) << "track " << i + 1 << " of " << name;
            for (std::size_t step = 0; step < tracks[i].points.size(); ++step) {
                ASSERT_EQ(tracks[i].points[step], run.tracks[i].points[step])
                    << "track " << i + 1 << ", step " << step << " of " << name;
            }
        }
    }
}

// The tracks' CSV writes each point in the plane with four decimals. The page's build writes
// them with the exact routine, the window's with the standard library: both give the same
// digits for every point of the reference tracks.
TEST(ReferenceTracks, PlaneCoordinatesAreWrittenAsTheStandardLibraryRoundsThem)
{
    constexpr int kPlaneDecimals = 4;
    const auto standard = [](double value) {
        std::array<char, 32> text{};
        // With a given precision to_chars rounds the double's exact value correctly. It writes no
        // terminating zero, so the string is cut at the returned pointer.
        const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                                           kPlaneDecimals);
        return std::string(text.data(), written.ptr);
    };
    BeamTracer tracer(gradientMap());
    std::size_t values = 0;
    for (const reference::ReferenceRun& run : storedReferenceTracks().runs) {
        for (const Track& track : tracer.trace(run.settings)) {
            for (const PlanePoint& point : track.planePoints) {
                ASSERT_EQ(exactFixedPoint(point.x, kPlaneDecimals), standard(point.x)) << std::hexfloat << point.x;
                ASSERT_EQ(exactFixedPoint(point.y, kPlaneDecimals), standard(point.y)) << std::hexfloat << point.y;
                values += 2;
            }
        }
    }
    // Keeps the test from passing on few or no points, as it would if the stored runs were empty.
    EXPECT_GT(values, 50000u);
}

// At dispersion position 131 the fourth particle moves 0.15655 units in its first 25 steps.
// The tracer holds the double nearest to that, which lies just below the half of the fourth
// decimal: scaling it by ten thousand first rounds it up, the exact value rounds down.
TEST(TracksCsv, WritesAPointJustBelowAHalfOfTheLastDigitRoundedDown)
{
    BeamTracer tracer(gradientMap());
    const Tracks& tracks = tracer.trace(TracerSettings{615, 131, true, {}});
    ASSERT_GT(tracks[3].planePoints.size(), 25u);
    // Index 0 is the start, so index 25 is the place after 25 steps. The speed is 3 + 0.131.
    EXPECT_EQ(tracks[3].planePoints[25].x, 0x1.409d495182a99p-3);
    // The newlines on both sides pin a whole row: particle, step, pixel and plane point. 0.15655
    // units are 15.655 pixels, rounded to 16, and 41 + 16 = 57.
    EXPECT_NE(tracksCsv(tracks).find("\n4,25,57,360,0.1565,0.0000\n"), std::string::npos);
}

TEST(ReferenceTracks, CoverTracksThatEndOnTheTargetAndAtTheEdgeInOneRun)
{
    const auto& runs = storedReferenceTracks().runs;
    // Both ends must occur within the same run; two runs with one kind of end each would not do.
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const reference::ReferenceRun& run) {
        const auto ends = [&run](TrackEnd end) {
            return std::any_of(run.tracks.begin(), run.tracks.end(), [end](const Track& t) { return t.end == end; });
        };
        return ends(TrackEnd::Target) && ends(TrackEnd::Edge);
    }));
}

TEST(ReferenceTracks, TextFormReadsBackToTheSameTracks)
{
    const auto& stored = storedReferenceTracks();
    const reference::ReferenceTracks again = reference::decode(reference::encode(stored));
    EXPECT_EQ(again.sweepDigest, stored.sweepDigest);
    ASSERT_EQ(again.runs.size(), stored.runs.size());
    for (std::size_t r = 0; r < stored.runs.size(); ++r) {
        EXPECT_EQ(again.runs[r].settings, stored.runs[r].settings);
        for (std::size_t i = 0; i < kParticleCount; ++i) {
            EXPECT_EQ(again.runs[r].tracks[i].points, stored.runs[r].tracks[i].points);
            EXPECT_EQ(again.runs[r].tracks[i].end, stored.runs[r].tracks[i].end);
        }
    }
    // Malformed text must throw instead of yielding a partly read run.
    EXPECT_THROW(reference::decode("sweep-digest 0000000000000000\nrun magnetfeld=615\ntrack target 41 360 2 ha\n"),
                 std::invalid_argument);
}

TEST(BeamTracer, EveryPointIsAlsoKeptInThePlaneAsTheTracerRoundedIt)
{
    BeamTracer tracer(gradientMap());
    for (const TracerSettings& settings : {kExample, TracerSettings{400, 300, true, {}}}) {
        for (const Track& track : tracer.trace(settings)) {
            ASSERT_EQ(track.planePoints.size(), track.points.size());
            EXPECT_EQ(track.planePoints.front(), (PlanePoint{0.0, 0.0}));
            for (std::size_t i = 0; i < track.points.size(); ++i) {
                const PlanePoint q = track.planePoints[i];
                // Pixel and plane point share an index. The row is subtracted because the plane's
                // y grows upwards.
                ASSERT_EQ(track.points[i], (Pixel{planeToPixelOffset(q.x) + kStartX, kStartY - planeToPixelOffset(q.y)}))
                    << "step " << i;
            }
        }
    }
}
