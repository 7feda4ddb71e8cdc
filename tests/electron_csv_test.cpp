// The electrons' CSV: its header and its rows, field by field, in both kinds of CSV.

#include "files/electron_csv.h"
#include "simulation/beam_tracer.h"
#include "simulation/electron_table.h"
#include "test_maps.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

// Splits text into its fields, keeping empty ones. std::getline yields nothing after a closing
// separator, so the check behind the loop adds that last empty field: "a;b;" gives "a", "b" and
// "". An empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

// The lines of a text whose every line ends in a line break.
std::vector<std::string> linesOf(const std::string& text)
{
    EXPECT_EQ(text.back(), '\n');
    // The last line break is cut off first; otherwise split would count an empty line after it and
    // the row count would be one too high.
    return split(text.substr(0, text.size() - 1), '\n');
}

// Steps of 0.002 as thousandths, written out digit by digit: 2136 steps are "4.272".
std::string modelTimeText(std::size_t steps, std::string_view decimalSeparator)
{
    const std::size_t thousandths = 2 * steps;
    // Adding 1000 and dropping the first digit keeps the leading zeros of the fraction: 2003 steps
    // are 4006 thousandths, so 4, then 1006 cut to "006", which gives "4.006".
    return std::to_string(thousandths / 1000) + std::string(decimalSeparator)
         + std::to_string(1000 + thousandths % 1000).substr(1);
}

// A number written with a decimal comma or point.
double numberIn(std::string text)
{
    for (char& c : text) {
        // std::from_chars reads a decimal point whatever the locale, so a comma has to become a
        // point first.
        c = c == ',' ? '.' : c;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc{}) << text;
    // The whole field must be used up; a number followed by other characters would otherwise pass
    // with its leading part.
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

// One run of the parameterised test. GoogleTest puts the name into the test's name, so it must be
// unique and made of letters, digits and underscores.
struct CsvCase {
    const char* name;
    CsvFormat format;
    TracerSettings settings;
};

class ElectronCsv : public ::testing::TestWithParam<CsvCase> {};

TEST_P(ElectronCsv, HasTheColumnsAndOneRowForEachElectron)
{
    const CsvFormat& format = GetParam().format;
    BeamTracer tracer(gradientMap());
    const Tracks& tracks = tracer.trace(GetParam().settings);
    const ElectronTable table = electronTable(tracks, GetParam().settings, gradientMap());
    const std::vector<std::string> lines = linesOf(electronsCsv(table, format));
    // The header and five electrons. This is an ASSERT because the loop below indexes the lines
    // without a further check.
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(split(lines[0], format.fieldSeparator),
              (std::vector<std::string>{"teilchen", "geschwindigkeit", "impuls_mev", "energie_mev", "ende_px", "weg_px",
                                        "weg_cm", "flugzeit", "flugzeit_ns"}));
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::vector<std::string> fields = split(lines[i + 1], format.fieldSeparator);
        const ElectronRow& row = table.rows[i];
        SCOPED_TRACE(lines[i + 1]);
        ASSERT_EQ(fields.size(), 9U);
        EXPECT_EQ(fields[0], std::to_string(i + 1));
        for (std::size_t f = 1; f < fields.size(); ++f) {
            // Field 4 is a whole pixel or empty, so it carries no decimal separator.
            if (f != 4) {
                EXPECT_NE(fields[f].find(format.decimalSeparator), std::string::npos) << f;
            }
        }
        // The speeds lie evenly around 3: at dispersion position 400 they are 2.2, 2.6, 3.0, 3.4
        // and 3.8. The tolerance is half a unit of the third decimal.
        EXPECT_NEAR(numberIn(fields[1]), 3.0 + (static_cast<double>(i) - 2.0) * GetParam().settings.dispersionPosition / 1000.0,
                    5e-4);
        EXPECT_NEAR(numberIn(fields[2]), row.momentumMeV, 5e-5);
        EXPECT_NEAR(numberIn(fields[3]), row.kineticEnergyMeV, 5e-5);
        if (tracks[i].end == TrackEnd::Target) {
            EXPECT_EQ(fields[4], std::to_string(tracks[i].points.back().x));
        } else {
            // An electron that ends anywhere but on the target leaves its end column empty, yet
            // the column itself stays in the row.
            EXPECT_EQ(fields[4], "");
        }
        EXPECT_NEAR(numberIn(fields[5]), row.pathUnits * 100.0, 5e-3);
        // Both sides are rounded text here, so the tolerance covers two roundings; 0.005 px of the
        // path is 0.00025 cm.
        EXPECT_NEAR(numberIn(fields[6]), numberIn(fields[5]) / 20.0, 1e-3);
        // Steps of 0.002 are written exactly.
        const std::size_t steps = tracks[i].points.size() - 1;
        EXPECT_EQ(fields[7], modelTimeText(steps, format.decimalSeparator));
        EXPECT_NEAR(numberIn(fields[8]), row.flightTimeNs, 5e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ElectronCsv,
    ::testing::Values(CsvCase{"comma_example", kCommaCsv, exampleSettings()},
                      CsvCase{"spreadsheet_example", spreadsheetCsv(","), exampleSettings()},
                      CsvCase{"comma_three_of_five", kCommaCsv, TracerSettings{400, 300, false, {}}},
                      CsvCase{"spreadsheet_three_of_five", spreadsheetCsv(","), TracerSettings{400, 300, false, {}}}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

// The middle electron of the example, every field written out: speed 3, p·c = 6.4909 MeV,
// T = 6 MeV, its track's end, path and steps.
TEST(ElectronCsv, WritesTheMiddleElectronOfTheExample)
{
    BeamTracer tracer(gradientMap());
    const Tracks& tracks = tracer.trace(exampleSettings());
    const std::vector<std::string> lines =
        linesOf(electronsCsv(electronTable(tracks, exampleSettings(), gradientMap()), spreadsheetCsv(",")));
    const std::vector<std::string> fields = split(lines.at(3), ';');
    ASSERT_EQ(fields.size(), 9U);
    EXPECT_EQ(fields[0], "3");
    EXPECT_EQ(fields[1], "3,000");
    EXPECT_EQ(fields[2], "6,4909");
    EXPECT_EQ(fields[3], "6,0000");
    // The end column is filled for hits alone, so this also demands that the middle electron
    // reaches the target.
    EXPECT_EQ(fields[4], std::to_string(tracks[2].points.back().x));
    const std::size_t steps = tracks[2].points.size() - 1;
    EXPECT_EQ(fields[7], modelTimeText(steps, ","));
}

} // namespace
