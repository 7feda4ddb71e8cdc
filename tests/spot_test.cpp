// The measurement on the target, the comparison's settings as text, and the texts
// built from them, over the real field map.

#include "files/track_csv.h"
#include "picture/held_target.h"
#include "simulation/beam_tracer.h"
#include "simulation/spot.h"
#include "words/spot_text.h"
#include "test_maps.h"
#include "words/comparison_text.h"
#include "words/legend.h"
#include "words/readout.h"

#include <gtest/gtest.h>

#include <string>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

// A run's settings with what they must give. The expected spot lists the hits, then the smallest
// and largest x among them. The width counts both ends, so 368 to 373 is 373 - 368 + 1 = 6 px.
// Without a hit all three numbers are 0.
struct SpotCase {
    const char* name;
    TracerSettings settings;
    SpotMeasurement expected;
    const char* readout;  // the lines of the read-out, joined by " | "
};

// The separator goes in front of a line only once there is text, so a single line comes back
// unchanged and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += text.empty() ? line : " | " + line;
    }
    return text;
}

// Both TEST_P bodies below run over the same table, so a new row is checked through the full
// tracks and through the end points.
class Spot : public ::testing::TestWithParam<SpotCase> {};

TEST_P(Spot, CountsTheHitsAndMeasuresTheirSpread)
{
    BeamTracer tracer(gradientMap());
    const SpotMeasurement spot = measureSpot(tracer.trace(GetParam().settings));
    EXPECT_EQ(spot, GetParam().expected);
    EXPECT_EQ(joined(spotReadoutLines(spot)), GetParam().readout);
}

// A curve measures thousands of runs from their end points alone; each must say what
// the full tracks of the same run say.
TEST_P(Spot, EndPointsAloneMeasureTheSameSpot)
{
    // Two tracers keep the two ways independent: the outcomes cannot come from tracks that the
    // full run has left behind.
    BeamTracer tracer(gradientMap());
    const TrackOutcomes outcomes = tracer.traceOutcomes(GetParam().settings);
    BeamTracer fullTracer(gradientMap());
    const Tracks& tracks = fullTracer.trace(GetParam().settings);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        EXPECT_EQ(outcomes[i].last, tracks[i].points.back()) << "particle " << i + 1;
        EXPECT_EQ(outcomes[i].end, tracks[i].end) << "particle " << i + 1;
    }
    EXPECT_EQ(measureSpot(outcomes), GetParam().expected);
}

// The rows cover the forms of the read-out: a single x where the hits share a column, a range with
// "bis" where they spread, and a sentence without x or width where nothing hits.
INSTANTIATE_TEST_SUITE_P(
    Settings, Spot,
    ::testing::Values(
        SpotCase{"default", TracerSettings{}, {5, 369, 369}, "5 von 5 Teilchen | x = 369 | Fleckbreite: 1 px"},
        SpotCase{"example_gradient", TracerSettings{630, 239, true, {}}, {5, 368, 373},
                 "5 von 5 Teilchen | x = 368 bis 373 | Fleckbreite: 6 px"},
        SpotCase{"example_uniform", TracerSettings{630, 239, false, {}}, {5, 354, 384},
                 "5 von 5 Teilchen | x = 354 bis 384 | Fleckbreite: 31 px"},
        SpotCase{"target_400", TracerSettings{615, 0, true, TargetRect{326, 400, 97, 12}}, {5, 371, 371},
                 "5 von 5 Teilchen | x = 371 | Fleckbreite: 1 px"},
        SpotCase{"three_of_five", TracerSettings{400, 300, false, {}}, {3, 327, 354},
                 "3 von 5 Teilchen | x = 327 bis 354 | Fleckbreite: 28 px"},
        SpotCase{"no_field", TracerSettings{0, 0, true, {}}, {0, 0, 0}, "kein Teilchen trifft das Target"}),
    [](const ::testing::TestParamInfo<SpotCase>& info) { return std::string(info.param.name); });

TEST(SpokenSpot, SaysWhereTheTracksEndInOneSentence)
{
    EXPECT_EQ(spokenSpot({5, 368, 373}),
              "Alle 5 Teilchen treffen das Target zwischen x = 368 und x = 373, Fleckbreite 6 Pixel.");
    EXPECT_EQ(spokenSpot({3, 327, 354}), "3 von 5 Teilchen treffen das Target zwischen x = 327 und x = 354, "
                                         "Fleckbreite 28 Pixel; 2 verlassen die Zeichenfläche.");
    // A default measurement stands for no hit. The comparison is handed over by pointer, so
    // leaving it out, as in the calls above, drops the second sentence.
    const SpotMeasurement none;
    EXPECT_EQ(spokenSpot({5, 369, 369}, &none),
              "Alle 5 Teilchen treffen das Target bei x = 369, Fleckbreite 1 Pixel. "
              "Im Vergleich: kein Teilchen trifft das Target, alle 5 verlassen die Zeichenfläche.");
}

struct ComparisonCase {
    const char* text;
    bool ok;
    TracerSettings expected;
    const char* reason;
};

class ComparisonText : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ComparisonText, TakesWhatItDoesNotNameFromTheRunsSettings)
{
    // The text "gradient:aus" must keep this base's 630 and 239; once magnetfeld:600 is named as
    // well, 239 still comes from here but 630 does not.
    const TracerSettings base{630, 239, true, {}};
    const ComparisonParse parsed = parseComparison(GetParam().text, base);
    EXPECT_EQ(parsed.ok, GetParam().ok);
    if (parsed.ok) {
        EXPECT_EQ(parsed.settings, GetParam().expected);
    } else {
        EXPECT_EQ(parsed.reason, GetParam().reason);
        EXPECT_FALSE(parsed.allowed.empty());
    }
}

// A trailing comma is not ignored: it makes an empty item, which is no pair. A repeated name is
// refused too, rather than letting the last value win.
INSTANTIATE_TEST_SUITE_P(
    Texts, ComparisonText,
    ::testing::Values(ComparisonCase{"gradient:aus", true, {630, 239, false, {}}, ""},
                      ComparisonCase{"gradient:aus,magnetfeld:600", true, {600, 239, false, {}}, ""},
                      ComparisonCase{"magnetfeld:615,dispersion:0,gradient:ein,target:400", true,
                                     {615, 0, true, TargetRect{326, 400, 97, 12}}, ""},
                      ComparisonCase{"", false, {}, "Wert fehlt"},
                      ComparisonCase{"gradient", false, {}, "»gradient« ist kein Paar name:wert"},
                      ComparisonCase{"gradient:aus,", false, {}, "»« ist kein Paar name:wert"},
                      ComparisonCase{"farbe:rot", false, {}, "unbekannte Einstellung »farbe«"},
                      ComparisonCase{"gradient:vielleicht", false, {}, "gradient »vielleicht«: unbekannter Wert"},
                      ComparisonCase{"magnetfeld:2001", false, {}, "magnetfeld »2001«: außerhalb des erlaubten Bereichs"},
                      ComparisonCase{"magnetfeld:", false, {}, "magnetfeld »«: Wert fehlt"},
                      ComparisonCase{"gradient:aus,gradient:ein", false, {}, "gradient ist mehrfach angegeben"}));

// A plain TEST can share the fixture's name because the cases above are registered under the
// prefixed suite Texts/ComparisonText.
TEST(ComparisonText, IsWrittenBackInTheFormItIsRead)
{
    const TracerSettings settings{630, 239, false, TargetRect{326, 400, 97, 12}};
    EXPECT_EQ(comparisonText(settings), "magnetfeld:630,dispersion:239,gradient:aus,target:400");
    // Reading against default settings gives the original back only because the text names all
    // four settings and leaves nothing to the base.
    EXPECT_EQ(parseComparison(comparisonText(settings), TracerSettings{}).settings, settings);
}

TEST(Legend, NamesTheSettingsAndTheSpot)
{
    // Field positions are shown in thousandths with three decimals: 630 is 0,630 and 5 is 0.005.
    // The last argument is the decimal separator.
    EXPECT_EQ(legendLine("Vergleich", TracerSettings{630, 239, true, {}}, {5, 368, 373}, ","),
              "Vergleich: Feld 0,630 · Dispersion 8,0 % · Gradient ein · Target 650 · Fleckbreite 6 px");
    EXPECT_EQ(legendLine("Bahnen", TracerSettings{5, 0, false, {}}, {}, "."),
              "Bahnen: Feld 0.005 · Dispersion monoenergetisch · Gradient aus · Target 650 · kein Treffer");
    EXPECT_EQ(fieldScaleText(2000, ","), "2,000");
}

TEST(Legend, OutlinesTheHeldTargetThroughItsCornerPixels)
{
    // The frame lies 8 px left of and above the stored rectangle: 326 - 8 = 318 and 400 - 8 = 392.
    // The far corner is the last pixel inside, hence 318 + 97 - 1 = 414 and 392 + 12 - 1 = 403.
    // The first corner is repeated to close the line.
    const std::vector<Pixel> outline = targetOutline(TargetRect{326, 400, 97, 12});
    EXPECT_EQ(outline, (std::vector<Pixel>{{318, 392}, {414, 392}, {414, 403}, {318, 403}, {318, 392}}));
}

TEST(TracksCsv, MarksTheLayersOnlyWhenThereIsAComparison)
{
    Tracks live;
    Tracks held;
    for (std::size_t n = 0; n < live.size(); ++n) {
        live[n].points = {{41, 360}};
        live[n].planePoints = {{0.0, 0.0}};
        held[n].points = {{41, 360}, {42, 360}};
        held[n].planePoints = {{0.0, 0.0}, {0.006, 0.0}};
    }
    const std::string plain = tracksCsv(live);
    // The header with its line feed has 27 characters, so a search from 27 finds the end of the
    // first data row. The column ebene makes it 33, and 34 already lies in that row.
    EXPECT_EQ(plain.substr(0, plain.find('\n', 27) + 1), "teilchen,schritt,px,py,x,y\n1,0,41,360,0.0000,0.0000\n");
    const std::string layered = tracksCsv(live, &held);
    EXPECT_EQ(layered.substr(0, layered.find('\n', 34) + 1),
              "teilchen,schritt,px,py,x,y,ebene\n1,0,41,360,0.0000,0.0000,aktuell\n");
    // The live layer comes first as a whole: particle 5 of aktuell is followed directly by
    // particle 1 of vergleich.
    EXPECT_NE(layered.find("5,0,41,360,0.0000,0.0000,aktuell\n1,0,41,360,0.0000,0.0000,vergleich\n"
                           "1,1,42,360,0.0060,0.0000,vergleich\n"),
              std::string::npos);
    EXPECT_TRUE(layered.ends_with("5,1,42,360,0.0060,0.0000,vergleich\n"));
    // With a decimal comma the columns have to be parted by something else, here semicolons.
    const std::string spreadsheet = tracksCsv(live, &held, spreadsheetCsv(","));
    EXPECT_TRUE(spreadsheet.starts_with("teilchen;schritt;px;py;x;y;ebene\n1;0;41;360;0,0000;0,0000;aktuell\n"));
    EXPECT_TRUE(spreadsheet.ends_with("5;1;42;360;0,0060;0,0000;vergleich\n"));
}

} // namespace
