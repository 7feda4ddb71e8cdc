// The facts every front end shares: how numbers with decimals are written, the read-out's
// text, the settings' names, allowed values and how their text is read, the values beside the scroll bars, the names of saved
// files and the legend's colours.

#include "files/picture_suffix.h"
#include "files/saved_file_name.h"
#include "files/track_csv.h"
#include "picture/colour.h"
#include "simulation/settings.h"
#include "words/decimals.h"
#include "words/legend.h"
#include "words/readout.h"
#include "words/setting_value.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using namespace umlenkmagnet;

namespace {

// What GCC's standard library writes for value with the given decimals, which is correctly
// rounded, and what the exact routine of the page's build has to match.
std::string standardFixedPoint(double value, int decimals)
{
    // The largest double has 309 digits before the point, so with sign and point 400 characters
    // leave room for 89 decimals.
    std::array<char, 400> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    // std::to_chars writes no terminating zero, so the string is built from the range that ends at
    // written.ptr, not from a C string.
    return {text.data(), written.ptr};
}

// expected is compared as text with a std::string, so a case fixes the sign, the number of digits
// and the separator all at once.
struct DecimalsCase {
    double value;
    int decimals;
    const char* separator;
    const char* expected;
};

// The fixture adds nothing to the parameter type. GoogleTest registers its cases as
// Values/Decimals, so the plain TEST(Decimals, ...) tests further down share the name without
// sharing the fixture.
class Decimals : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(Decimals, RoundTheExactBinaryValueToTheNearestAndHalvesToEven)
{
    const DecimalsCase& c = GetParam();
    EXPECT_EQ(fixedDecimals(c.value, c.decimals, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Decimals,
    ::testing::Values(
        // The doubles nearest to these lie just below the half: scaling by ten thousand
        // first rounds them up, the exact value does not.
        DecimalsCase{0.15655, 4, ",", "0,1565"}, DecimalsCase{-0.15655, 4, ".", "-0.1565"},
        DecimalsCase{0.01235, 4, ".", "0.0123"},
        // And these just above it.
        DecimalsCase{1.00005, 4, ".", "1.0001"}, DecimalsCase{0.0005, 3, ".", "0.001"},
        // Halves that a double holds exactly go to the even digit.
        DecimalsCase{0.03125, 4, ".", "0.0312"}, DecimalsCase{0.09375, 4, ".", "0.0938"},
        DecimalsCase{2.5, 0, ".", "2"}, DecimalsCase{-3.5, 0, ".", "-4"}, DecimalsCase{0.5, 0, ".", "0"},
        // A number that rounds to zero has no sign.
        DecimalsCase{-0.00004, 4, ",", "0,0000"}, DecimalsCase{-0.0, 1, ",", "0,0"},
        DecimalsCase{5e-324, 4, ".", "0.0000"},
        // The separator is the one given, whatever its length; no grouping.
        DecimalsCase{-1.23456, 4, "\u066B", "-1\u066B" "2346"}, DecimalsCase{0.63, 3, ",", "0,630"},
        DecimalsCase{1234567.0, 1, ",", "1234567,0"}, DecimalsCase{1e21, 2, ".", "1000000000000000000000.00"},
        DecimalsCase{8.0, 0, ",", "8"}));

// The page's build has no std::to_chars for a double and writes with the exact routine; it
// must give the standard library's text for any double, and above all near the halves.
TEST(Decimals, ExactRoutineWritesWhatTheStandardLibraryWrites)
{
    // The seed is fixed, so a failure comes back on the next run with the same numbers.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 40000; ++i) {
        // Random bit patterns spread over all exponents, from subnormal to huge numbers, which a
        // uniform distribution over a range would hardly ever reach.
        const std::uint64_t bits = random();
        double value = 0.0;
        // The bits are copied because reading the integer through a double pointer would break the
        // aliasing rules.
        std::memcpy(&value, &bits, sizeof value);
        // The number of decimals runs through 0 to kMostDecimals again and again, so each count
        // meets many different magnitudes.
        const int decimals = i % (kMostDecimals + 1);
        // Patterns whose exponent bits are all ones are infinities or NaNs, which have no digits
        // to compare. They are about one in 2048, so nearly all rounds still count.
        if (std::isfinite(value)) {
            ASSERT_EQ(exactFixedPoint(value, decimals), standardFixedPoint(value, decimals)) << std::hexfloat << value;
        }
    }
    // Few random bit patterns give a number of everyday size, so a second pass draws evenly from
    // -10 to 10, with 0 to 6 decimals.
    std::uniform_real_distribution<double> planeValue(-10.0, 10.0);
    for (int i = 0; i < 40000; ++i) {
        const double value = planeValue(random);
        const int decimals = i % 7;
        ASSERT_EQ(exactFixedPoint(value, decimals), standardFixedPoint(value, decimals)) << std::hexfloat << value;
    }
    // The doubles nearest to halves of the last digit, and their neighbours on each side.
    int misroundedByScaling = 0;
    // At least one decimal is used here, because the count further down removes the decimal point
    // from the text, and erase would throw if find had found none.
    for (int i = 0; i < 40000; ++i) {
        const int decimals = 1 + i % 6;
        const double scale = std::pow(10.0, decimals);
        // The remainder keeps units below 10 * scale, so half stays below 10 and the step towards
        // 10.0 below really gives a larger neighbour.
        const auto units = static_cast<double>(random() % static_cast<std::uint64_t>(10 * scale));
        // With 4 decimals and units 1565 this is 1565.5 / 10000 = 0.15655. The division rounds to
        // the nearest double, which mostly lies a little above or below the true half, and that
        // tiny difference decides the right last digit.
        const double half = (units + 0.5) / scale;
        // One step down, the value itself and one step up cover both sides of the half. The
        // negative value checks that the sign does not change the rounding.
        for (double value : {std::nextafter(half, 0.0), half, std::nextafter(half, 10.0), -half}) {
            const std::string standard = standardFixedPoint(value, decimals);
            ASSERT_EQ(exactFixedPoint(value, decimals), standard) << std::hexfloat << value;
            // Without its point the correctly rounded text is a whole number of last digits:
            // 0.15655 gives "0.1565", then "01565", then 1565. Scaling gives 1565.5, which llround
            // takes to 1566, so this value is counted. The absolute value keeps a minus sign out
            // of both sides.
            std::string digits = standardFixedPoint(std::fabs(value), decimals);
            digits.erase(digits.find('.'), 1);
            misroundedByScaling += std::stoll(digits) != std::llround(std::fabs(value) * scale) ? 1 : 0;
        }
    }
    // The values above are hard ones: rounding the scaled value gets many of them wrong.
    EXPECT_GT(misroundedByScaling, 10000);
    // Here the exact routine has to keep the minus of a negative zero, as std::to_chars does.
    // fixedDecimals has to drop it, as its cases above demand, so the two must not be swapped for
    // each other.
    EXPECT_EQ(exactFixedPoint(-0.0, 2), standardFixedPoint(-0.0, 2));
    // The same holds for a number that only becomes zero by rounding: the expected text is
    // "-0.0000", with the sign.
    EXPECT_EQ(exactFixedPoint(-0.00004, 4), standardFixedPoint(-0.00004, 4));
}

// A field scale position's text has the position's own digits, for every position.
TEST(Decimals, FieldScaleTextHasThePositionsDigits)
{
    // Both ends of the range belong to it, hence the <= in the condition.
    for (int position = kFieldScaleRange.min; position <= kFieldScaleRange.max; ++position) {
        char expected[16];
        // The expected text comes from whole numbers alone, so no rounding can slip into it.
        // Position 630 gives 0 and 630, thus "0,630", and position 5 gives "0,005" because %03d
        // fills up with zeros.
        std::snprintf(expected, sizeof expected, "%d,%03d", position / 1000, position % 1000);
        ASSERT_EQ(fieldScaleText(position, ","), expected);
    }
}

// Only the position is stored; the test works out the dispersion that belongs to it.
struct ReadoutCase {
    int position;
    const char* separator;
    const char* expected;
};

class Readout : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readout, ShowsTheStepBetweenSpeedsWithOneDecimal)
{
    const ReadoutCase& c = GetParam();
    // The position counts thousandths, so 150 is passed on as 0.15 and has to read 5,0 %.
    EXPECT_EQ(dispersionReadout(c.position, c.position / 1000.0, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, Readout,
    ::testing::Values(ReadoutCase{0, ",", "monoenergetisch"}, ReadoutCase{1, ",", "Geschwindigkeitsdispersion: 0,0 %"},
                      ReadoutCase{2, ",", "Geschwindigkeitsdispersion: 0,1 %"},
                      ReadoutCase{3, ",", "Geschwindigkeitsdispersion: 0,1 %"},
                      ReadoutCase{150, ",", "Geschwindigkeitsdispersion: 5,0 %"},
                      ReadoutCase{239, ",", "Geschwindigkeitsdispersion: 8,0 %"},
                      ReadoutCase{239, ".", "Geschwindigkeitsdispersion: 8.0 %"},
                      ReadoutCase{300, ",", "Geschwindigkeitsdispersion: 10,0 %"},
                      ReadoutCase{296, "\xd9\xab", "Geschwindigkeitsdispersion: 9\xd9\xab" "9 %"}));

// The read-out rounds each position's percentage as printf would, for every position.
TEST(Readout, AgreesWithPrintfOverTheWholeRange)
{
    // Position 0 is left out because the read-out shows a word for it, which the cases above
    // cover.
    for (int position = 1; position <= 300; ++position) {
        char expected[16];
        // In tenths of a percent a position is worth a third of itself, so what is left over is 0,
        // 1/3 or 2/3 and never a half. Small errors in the floating-point arithmetic therefore
        // cannot tip the last digit.
        std::snprintf(expected, sizeof expected, "%.1f", 100.0 * (position / 1000.0) / 3.0);
        EXPECT_EQ(oneDecimal(dispersionPercent(position / 1000.0), "."), expected) << "position " << position;
    }
}

// value counts only where ok is true and reason only where it is false; the other one is a filler,
// 0 or an empty text.
struct ParseCase {
    Setting setting;
    const char* text;
    bool ok;
    int value;
    const char* reason;
};

class SettingText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingText, IsReadOrRejectedWithAGermanReason)
{
    const ParseCase& c = GetParam();
    // A rejected text comes back as a result with ok false and a reason, so the test looks at ok
    // first and then at the one member that goes with it.
    const SettingValue parsed = parseSettingValue(c.setting, c.text);
    EXPECT_EQ(parsed.ok, c.ok);
    if (c.ok) {
        EXPECT_EQ(parsed.value, c.value);
    } else {
        EXPECT_EQ(parsed.reason, c.reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingText,
    ::testing::Values(ParseCase{Setting::FieldScale, "630", true, 630, ""},
                      ParseCase{Setting::FieldScale, "0", true, 0, ""},
                      ParseCase{Setting::FieldScale, "2000", true, 2000, ""},
                      ParseCase{Setting::FieldScale, "2001", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::FieldScale, "-1", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::FieldScale, "99999999999999999999", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::FieldScale, "6e2", false, 0, "keine Zahl"},
                      ParseCase{Setting::FieldScale, " 630", false, 0, "keine Zahl"},
                      ParseCase{Setting::FieldScale, "+630", true, 630, ""},
                      ParseCase{Setting::TargetTop, "+500", true, 500, ""},
                      ParseCase{Setting::FieldScale, "+-630", false, 0, "keine Zahl"},
                      ParseCase{Setting::FieldScale, "++630", false, 0, "keine Zahl"},
                      ParseCase{Setting::FieldScale, "+", false, 0, "keine Zahl"},
                      ParseCase{Setting::FieldScale, "+2001", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::FieldScale, "", false, 0, "Wert fehlt"},
                      ParseCase{Setting::Dispersion, "300", true, 300, ""},
                      ParseCase{Setting::Dispersion, "301", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::TargetTop, "399", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::TargetTop, "660", true, 660, ""},
                      // The target's top is shown as a whole number, so it takes no decimals.
                      ParseCase{Setting::TargetTop, "650,0", false, 0, "keine ganze Zahl"},
                      ParseCase{Setting::TargetTop, "6e2", false, 0, "keine ganze Zahl"},
                      ParseCase{Setting::Gradient, "ein", true, 1, ""},
                      ParseCase{Setting::Gradient, "aus", true, 0, ""},
                      ParseCase{Setting::Gradient, "AUS", true, 0, ""},
                      ParseCase{Setting::Gradient, "EIN", true, 1, ""},
                      ParseCase{Setting::Gradient, "Ein", true, 1, ""},
                      ParseCase{Setting::Gradient, "aUs", true, 0, ""},
                      ParseCase{Setting::Gradient, "einn", false, 0, "unbekannter Wert"},
                      ParseCase{Setting::Gradient, "+ein", false, 0, "unbekannter Wert"},
                      ParseCase{Setting::Gradient, "\xc3\x84US", false, 0, "unbekannter Wert"}));

// The values beside the scroll bars are read as the positions they are exactly, or as the
// one position they are when rounded as written; a value between two positions names both.
INSTANTIATE_TEST_SUITE_P(
    DisplayValues, SettingText,
    ::testing::Values(ParseCase{Setting::FieldScale, "0,630", true, 630, ""},
                      ParseCase{Setting::FieldScale, "0.630", true, 630, ""},
                      ParseCase{Setting::FieldScale, "+0,63", true, 630, ""},
                      ParseCase{Setting::FieldScale, "0,6", true, 600, ""},
                      ParseCase{Setting::FieldScale, "2.000", true, 2000, ""},
                      ParseCase{Setting::FieldScale, "00,000", true, 0, ""},
                      ParseCase{Setting::FieldScale, "2,001", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::FieldScale, "6.5", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::FieldScale, "-0,001", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::FieldScale, "99999999999999999999,5", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::FieldScale, "0,6305", false, 0,
                                "keine Stellung hat diesen Wert; er liegt zwischen 0,630 (630) und 0,631 (631)"},
                      ParseCase{Setting::FieldScale, "0.6305", false, 0,
                                "keine Stellung hat diesen Wert; er liegt zwischen 0.630 (630) und 0.631 (631)"},
                      ParseCase{Setting::FieldScale, "0,6300000001", false, 0, "mehr als 9 Stellen nach dem Komma"},
                      ParseCase{Setting::FieldScale, "0,630%", false, 0, "keine Zahl"},
                      ParseCase{Setting::FieldScale, "0,", false, 0, "keine Zahl"},
                      ParseCase{Setting::FieldScale, ",630", false, 0, "keine Zahl"},
                      ParseCase{Setting::FieldScale, "0,6,3", false, 0, "keine Zahl"},
                      ParseCase{Setting::FieldScale, "0 ,630", false, 0, "keine Zahl"},
                      // 8,0 % is what the screen writes for 239, 240 and 241; only 240's is exactly 8 %.
                      ParseCase{Setting::Dispersion, "8,0%", true, 240, ""},
                      ParseCase{Setting::Dispersion, "8.0", true, 240, ""},
                      ParseCase{Setting::Dispersion, "8,0 %", true, 240, ""},
                      ParseCase{Setting::Dispersion, "8 %", true, 240, ""},
                      ParseCase{Setting::Dispersion, "8", true, 8, ""},
                      ParseCase{Setting::Dispersion, "8,03 %", true, 241, ""},
                      ParseCase{Setting::Dispersion, "8,07", true, 242, ""},
                      ParseCase{Setting::Dispersion, "0,03 %", true, 1, ""},
                      ParseCase{Setting::Dispersion, "0,0 %", true, 0, ""},
                      ParseCase{Setting::Dispersion, "10,0 %", true, 300, ""},
                      ParseCase{Setting::Dispersion, "10,1 %", false, 0, "außerhalb des erlaubten Bereichs"},
                      ParseCase{Setting::Dispersion, "8,05 %", false, 0,
                                "keine Stellung hat diesen Wert; er liegt zwischen 8,03 % (241) und 8,07 % (242)"},
                      ParseCase{Setting::Dispersion, "8.05%", false, 0,
                                "keine Stellung hat diesen Wert; er liegt zwischen 8.03 % (241) und 8.07 % (242)"},
                      ParseCase{Setting::Dispersion, "8,01 %", false, 0,
                                "keine Stellung hat diesen Wert; er liegt zwischen 8,0 % (240) und 8,03 % (241)"},
                      ParseCase{Setting::Dispersion, "8,0 % ", false, 0, "keine Zahl"},
                      ParseCase{Setting::Dispersion, "8,0 %%", false, 0, "keine Zahl"},
                      ParseCase{Setting::Dispersion, "%", false, 0, "keine Zahl"}));

// What the screen writes beside a scroll bar is read as a position whose value is written
// so too (the screen writes 0 % as "monoenergetisch"), and every position written with
// enough decimals is read as itself.
TEST(SettingText, DisplayValuesReadBackToTheirPositions)
{
    for (const Setting setting : {Setting::FieldScale, Setting::Dispersion}) {
        const SettingFacts& facts = settingFacts(setting);
        const std::string suffix = facts.form == ValueForm::SpeedStep ? " %" : "";
        for (int position = facts.range->min + 1; position <= facts.range->max; ++position) {
            for (const char* separator : {",", "."}) {
                const std::string shown = scrollBarValueText(setting, position, separator);
                const SettingValue read = parseSettingValue(setting, shown);
                ASSERT_TRUE(read.ok) << shown << ": " << read.reason;
                EXPECT_EQ(fixedDecimals(displayNumber(setting, read.value), facts.decimals, separator) + suffix, shown);
                const std::string precise = fixedDecimals(displayNumber(setting, position), 4, separator) + suffix;
                EXPECT_EQ(parseSettingValue(setting, precise).value, position) << precise;
            }
        }
    }
}

TEST(SettingNames, DescribeTheirValuesAndWriteThemBack)
{
    EXPECT_EQ(allowedValues(Setting::FieldScale),
              "eine ganze Zahl von 0 bis 2000 oder ein angezeigter Wert von 0,000 bis 2,000");
    EXPECT_EQ(allowedValues(Setting::Dispersion),
              "eine ganze Zahl von 0 bis 300 oder ein angezeigter Wert von 0,0 % bis 10,0 %");
    EXPECT_EQ(allowedValues(Setting::TargetTop), "eine ganze Zahl von 400 bis 660");
    EXPECT_EQ(allowedValues(Setting::Gradient), "»ein« oder »aus«");

    TracerSettings settings;
    for (const auto& [setting, text] : {std::tuple{Setting::FieldScale, "630"}, std::tuple{Setting::Dispersion, "239"},
                                        std::tuple{Setting::Gradient, "aus"}, std::tuple{Setting::TargetTop, "400"}}) {
        assignSetting(settings, setting, parseSettingValue(setting, text).value);
        EXPECT_EQ(settingText(settings, setting), text) << settingName(setting);
    }
    EXPECT_EQ(settings, (TracerSettings{630, 239, false, TargetRect{326, 400, 97, 12}}));
}

struct ValueCase {
    Setting setting;
    int position;
    const char* separator;
    const char* expected;
};

class ScrollBarValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ScrollBarValue, IsWrittenAsTheToolTipAndTheReadOutWriteIt)
{
    const ValueCase& c = GetParam();
    // Unlike dispersionReadout, this gives the bare value, without the word
    // Geschwindigkeitsdispersion in front.
    EXPECT_EQ(scrollBarValueText(c.setting, c.position, c.separator), c.expected);
}

// The form depends on the setting: three decimals for the field scale, one decimal and a percent
// sign for the dispersion, and a plain whole number for the target, where the separator has no
// effect. Dispersion 0 is the same word as in the read-out.
INSTANTIATE_TEST_SUITE_P(
    Positions, ScrollBarValue,
    ::testing::Values(ValueCase{Setting::FieldScale, 630, ",", "0,630"}, ValueCase{Setting::FieldScale, 630, ".", "0.630"},
                      ValueCase{Setting::FieldScale, 0, ",", "0,000"}, ValueCase{Setting::FieldScale, 2000, ".", "2.000"},
                      ValueCase{Setting::Dispersion, 239, ",", "8,0 %"}, ValueCase{Setting::Dispersion, 239, ".", "8.0 %"},
                      ValueCase{Setting::Dispersion, 0, ",", "monoenergetisch"},
                      ValueCase{Setting::Dispersion, 300, ".", "10.0 %"}, ValueCase{Setting::TargetTop, 650, ",", "650"},
                      ValueCase{Setting::TargetTop, 400, ".", "400"}));

// A screen reader's value is the number of the text beside the scroll bar, to its last digit,
// at every position; the position nearest to that number shows the same number, and one step
// of the number moves to the next.
TEST(ScrollBarNumber, IsTheNumberOfTheTextAtEveryPosition)
{
    for (const Setting setting : {Setting::FieldScale, Setting::Dispersion, Setting::TargetTop}) {
        const SettingFacts& facts = settingFacts(setting);
        for (int position = facts.range->min; position <= facts.range->max; ++position) {
            const double number = scrollBarValueNumber(setting, position);
            std::string text = scrollBarValueText(setting, position, ".");
            if (text == kMonoenergeticText) {
                text = "0.0";
            }
            const std::string written = fixedDecimals(number, facts.decimals, ".");
            ASSERT_EQ(text.substr(0, written.size()), written) << settingName(setting) << " at " << position;
            const int near = scrollBarPositionNear(setting, number);
            EXPECT_EQ(scrollBarValueNumber(setting, near), number) << settingName(setting) << " at " << position;
            const int next = scrollBarPositionNear(setting, number + scrollBarNumberStep(setting));
            if (next <= facts.range->max) {
                EXPECT_GT(scrollBarValueNumber(setting, next), number) << settingName(setting) << " at " << position;
            }
        }
    }
    EXPECT_EQ(scrollBarValueNumber(Setting::FieldScale, 630), 0.630);
    EXPECT_EQ(scrollBarValueNumber(Setting::Dispersion, 239), 8.0);
    EXPECT_EQ(scrollBarValueNumber(Setting::TargetTop, 650), 650.0);
    EXPECT_EQ(scrollBarPositionNear(Setting::Dispersion, 8.1), 243);
    EXPECT_EQ(scrollBarNumberStep(Setting::FieldScale), 0.001);
    EXPECT_EQ(scrollBarNumberStep(Setting::TargetTop), 1.0);
}

// The rows of the settings' table follow the values of Setting, which is the order in
// which faults, the legend, the caption and file names name the settings.
static_assert(kAllSettings == std::array{Setting::FieldScale, Setting::Dispersion, Setting::Gradient, Setting::TargetTop});

// What each row of the settings' table says, and the texts written from it.
struct FactsCase {
    Setting setting;
    const char* name;
    const char* label;
    std::optional<SettingRange> range;
    std::optional<int> example;
    int start;
    const char* allowed;
    const char* startText;  // the value at start, as the address and an argument write it
    const char* lowText;    // the value beside the scroll bar at its minimum, or "aus"
    const char* highText;   // at its maximum, or "ein"
    const char* startPhrase;
};

void PrintTo(const FactsCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingsTable : public ::testing::TestWithParam<FactsCase> {};

TEST_P(SettingsTable, RowSaysWhatTheSettingIs)
{
    const FactsCase& c = GetParam();
    const SettingFacts& facts = settingFacts(c.setting);
    EXPECT_EQ(facts.setting, c.setting);
    EXPECT_EQ(settingName(c.setting), c.name);
    EXPECT_EQ(settingNamed(c.name), c.setting);
    EXPECT_EQ(facts.label, c.label);
    EXPECT_EQ(facts.range, c.range);
    EXPECT_EQ(facts.example, c.example);
    EXPECT_EQ(settingValue(TracerSettings{}, c.setting), c.start);
    if (c.range) {
        EXPECT_EQ(settingRange(c.setting), *c.range);
    } else {
        EXPECT_THROW(static_cast<void>(settingRange(c.setting)), std::bad_optional_access);
    }
}

TEST_P(SettingsTable, ValuesAreWrittenAsTheRowSays)
{
    const FactsCase& c = GetParam();
    const int low = c.range ? c.range->min : 0;
    const int high = c.range ? c.range->max : 1;
    EXPECT_EQ(allowedValues(c.setting), c.allowed);
    EXPECT_EQ(settingText(TracerSettings{}, c.setting), c.startText);
    EXPECT_EQ(scrollBarValueText(c.setting, low, ","), c.lowText);
    EXPECT_EQ(scrollBarValueText(c.setting, high, ","), c.highText);
    EXPECT_EQ(settingPhrase(TracerSettings{}, c.setting, ","), c.startPhrase);
    // The value written is read back as the same, from either end of the range.
    for (const int value : {low, high}) {
        TracerSettings settings;
        assignSetting(settings, c.setting, value);
        EXPECT_EQ(settingValue(settings, c.setting), value);
        const SettingValue parsed = parseSettingValue(c.setting, settingText(settings, c.setting));
        EXPECT_TRUE(parsed.ok);
        EXPECT_EQ(parsed.value, value);
    }
    // Just outside the range is refused.
    if (c.range) {
        EXPECT_FALSE(parseSettingValue(c.setting, std::to_string(c.range->min - 1)).ok);
        EXPECT_FALSE(parseSettingValue(c.setting, std::to_string(c.range->max + 1)).ok);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsTable,
    ::testing::Values(
        FactsCase{Setting::FieldScale, "magnetfeld", "Feld", SettingRange{0, 2000, 615, 1, 10}, 630, 615,
                  "eine ganze Zahl von 0 bis 2000 oder ein angezeigter Wert von 0,000 bis 2,000", "615", "0,000", "2,000", "Feld 0,615"},
        FactsCase{Setting::Dispersion, "dispersion", "Dispersion", SettingRange{0, 300, 0, 3, 3}, 239, 0,
                  "eine ganze Zahl von 0 bis 300 oder ein angezeigter Wert von 0,0 % bis 10,0 %", "0", "monoenergetisch", "10,0 %", "Dispersion monoenergetisch"},
        FactsCase{Setting::Gradient, "gradient", "Gradient", std::nullopt, std::nullopt, 1, "»ein« oder »aus«", "ein",
                  "aus", "ein", "Gradient ein"},
        FactsCase{Setting::TargetTop, "target", "Target", SettingRange{400, 660, 650, 1, 1}, std::nullopt, 650,
                  "eine ganze Zahl von 400 bis 660", "650", "400", "660", "Target 650"}),
    [](const auto& info) { return std::string(info.param.name); });

// The table has a row for each setting, and no more.
TEST(SettingsTable, HasOneRowForEachSetting)
{
    ASSERT_EQ(kSettingFacts.size(), kAllSettings.size());
    EXPECT_EQ(settingNames(), (std::vector<std::string_view>{"magnetfeld", "dispersion", "gradient", "target"}));
    EXPECT_FALSE(settingNamed("Magnetfeld").has_value());
    EXPECT_FALSE(settingNamed("").has_value());
}

// "Beispiel" sets the field and the dispersion alone and leaves the others at start.
TEST(SettingsTable, ExampleSetsTheFieldAndTheDispersionAlone)
{
    std::vector<Setting> withExample;
    for (const SettingFacts& facts : kSettingFacts) {
        if (facts.example) {
            withExample.push_back(facts.setting);
        }
    }
    EXPECT_EQ(withExample, (std::vector<Setting>{Setting::FieldScale, Setting::Dispersion}));
    TracerSettings expected;
    expected.fieldScalePosition = kExampleFieldScale;
    expected.dispersionPosition = kExampleDispersion;
    EXPECT_EQ(exampleSettings(), expected);
    EXPECT_EQ(exampleSettings(), (TracerSettings{630, 239, true, TargetRect{326, 650, 97, 12}}));
}

// held says whether there is a comparison at all; without one the comparison member is a filler
// that the test does not pass on.
struct FileNameCase {
    SavedOutput kind;
    TracerSettings settings;
    bool held;
    TracerSettings comparison;
    const char* expected;
};

class SavedFileName : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(SavedFileName, SaysWhatTheFileHolds)
{
    const FileNameCase& c = GetParam();
    // A null pointer stands for no comparison, which differs from a comparison with equal
    // settings: that one still adds "_vergleich" to the name.
    EXPECT_EQ(proposedFileName(c.kind, c.settings, c.held ? &c.comparison : nullptr), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SavedFileName,
    ::testing::Values(
        FileNameCase{SavedOutput::Picture, exampleSettings(), false, {},
                     "bild_magnetfeld630_dispersion239_gradient-ein_target650.png"},
        FileNameCase{SavedOutput::Tracks, {700, 120, false, TargetRect{326, 420, 97, 12}}, false, {},
                     "bahnen_magnetfeld700_dispersion120_gradient-aus_target420.csv"},
        FileNameCase{SavedOutput::Picture, exampleSettings(), true, {630, 239, false, {}},
                     "bild_magnetfeld630_dispersion239_gradient-ein_target650_vergleich-gradient-aus.png"},
        FileNameCase{SavedOutput::Tracks, {630, 239, false, {}}, true, {600, 239, true, TargetRect{326, 500, 97, 12}},
                     "bahnen_magnetfeld630_dispersion239_gradient-aus_target650_vergleich-magnetfeld600-gradient-ein-target500.csv"},
        FileNameCase{SavedOutput::Picture, exampleSettings(), true, exampleSettings(),
                     "bild_magnetfeld630_dispersion239_gradient-ein_target650_vergleich.png"},
        // The electrons' table holds the live tracks alone, so a comparison leaves its name.
        FileNameCase{SavedOutput::Electrons, exampleSettings(), false, {},
                     "elektronen_magnetfeld630_dispersion239_gradient-ein_target650.csv"},
        FileNameCase{SavedOutput::Electrons, exampleSettings(), true, {630, 239, false, {}},
                     "elektronen_magnetfeld630_dispersion239_gradient-ein_target650.csv"}));

struct DiagramFileNameCase {
    SavedDiagram kind;
    Setting axis;
    TracerSettings settings;
    std::optional<TracerSettings> comparison;
    const char* expected;
};

class DiagramFileName : public ::testing::TestWithParam<DiagramFileNameCase> {};

// The diagram's files are named after the axis and the settings its curves hold fixed; its
// picture also after a comparison it shows.
TEST_P(DiagramFileName, NamesTheAxisAndTheSettingsHeldFixed)
{
    const DiagramFileNameCase& c = GetParam();
    // The optional is turned into the pointer that proposedFileName expects, null when it is
    // empty. It points into the test's parameter, which outlives the call.
    EXPECT_EQ(proposedFileName(c.kind, c.axis, c.settings, c.comparison ? &*c.comparison : nullptr), c.expected);
}

// The axis setting has no value in the first part of the name, and the gradient turns up only
// behind "vergleich". In the fourth case the field scales 630 and 600 differ, but the field scale
// is the axis, so the comparison stays. In the last case the same difference lies in a setting
// held fixed, and the comparison is dropped.
INSTANTIATE_TEST_SUITE_P(
    Settings, DiagramFileName,
    ::testing::Values(
        DiagramFileNameCase{SavedDiagram::Data, Setting::Dispersion, exampleSettings(), std::nullopt,
                            "diagramm_dispersion_magnetfeld630_target650.csv"},
        DiagramFileNameCase{SavedDiagram::Picture, Setting::FieldScale, {700, 120, false, TargetRect{326, 420, 97, 12}},
                            std::nullopt, "diagramm_magnetfeld_dispersion120_target420.png"},
        DiagramFileNameCase{SavedDiagram::Picture, Setting::Dispersion, {630, 239, false, {}}, exampleSettings(),
                            "diagramm_dispersion_magnetfeld630_target650_vergleich-gradient-ein.png"},
        DiagramFileNameCase{SavedDiagram::Picture, Setting::FieldScale, exampleSettings(), TracerSettings{600, 239, false, {}},
                            "diagramm_magnetfeld_dispersion239_target650_vergleich-magnetfeld600-gradient-aus.png"},
        // The table holds no comparison, nor does a diagram whose curves differ from the comparison's.
        DiagramFileNameCase{SavedDiagram::Data, Setting::Dispersion, {630, 239, false, {}}, exampleSettings(),
                            "diagramm_dispersion_magnetfeld630_target650.csv"},
        DiagramFileNameCase{SavedDiagram::Picture, Setting::Dispersion, exampleSettings(), TracerSettings{600, 239, false, {}},
                            "diagramm_dispersion_magnetfeld630_target650.png"}));

// A picture's path as the window's save dialog and --bild write it: always PNG, under a
// name that says so.
class PictureSuffix : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(PictureSuffix, IsAlwaysPng)
{
    EXPECT_EQ(withPictureSuffix(GetParam().first), GetParam().second);
}

// A known picture ending is replaced whatever its case, while one that already says PNG stays as
// typed. An unknown ending such as .2024 is taken as part of the name and gets .png appended. A
// lone dot at the end is not doubled, and a dot in a folder's name does not count as an ending.
INSTANTIATE_TEST_SUITE_P(
    Names, PictureSuffix,
    ::testing::Values(std::pair{"foto.jpg", "foto.png"}, std::pair{"foto.JPEG", "foto.png"},
                      std::pair{"foto", "foto.png"}, std::pair{"foto.PNG", "foto.PNG"}, std::pair{"foto.", "foto.png"},
                      std::pair{"messung.2024", "messung.2024.png"}, std::pair{"bilder.gif/foto", "bilder.gif/foto.png"},
                      std::pair{"/tmp/übung/ä.Tiff", "/tmp/übung/ä.png"}));

TEST(LegendColours, TextReadsOnWhiteAndTheTracksKeepTheirColours)
{
    // Black on white is the largest contrast there is, and the comparison's orange as text
    // is what the legend no longer does.
    EXPECT_NEAR(contrastRatio(colourValue(0, 0, 0), kWhite), 21.0, 1e-9);
    // Equal colours give the lower end of the scale, 1. The upper end is 1.05 / 0.05 = 21, since
    // 0.05 is added to both luminances before dividing.
    EXPECT_NEAR(contrastRatio(kWhite, kWhite), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kComparisonOrange, kWhite), 2.25, 0.01);
    // 4.5 is the smallest contrast that the WCAG accept at level AA for text of normal size; the
    // orange with its 2.25 stays far below it.
    EXPECT_GE(contrastRatio(kLegendTextColour, kWhite), 4.5);
    EXPECT_EQ(kComparisonOrange, colourValue(0xE6, 0x9F, 0x00));
    // The sample must be clearly longer than thick to look like a piece of a track, and the next
    // check keeps it within half the height of its line.
    EXPECT_GT(kLegendSampleLength, 2 * kLegendSampleThickness);
    EXPECT_LE(kLegendSampleThickness, kLegendLineHeight / 2);
}

TEST(TracksCsv, WritesOneRowPerPointFromTheStartPoint)
{
    // Only the first and the fifth track get points. The empty ones between them must leave no
    // row, and the particle numbers must still be 1 and 5, the index plus one.
    Tracks tracks;
    tracks[0].points = {{41, 360}, {42, 360}};
    tracks[0].planePoints = {{0.0, 0.0}, {0.006, 0.0}};
    tracks[4].points = {{41, 360}, {41, 359}, {-1, 681}};
    // The last point has negative coordinates, in pixels and in the plane, and must be written
    // like the others. 0.00004 and 0.0123456 show the rounding to four decimals.
    tracks[4].planePoints = {{0.0, 0.0}, {0.00004, 0.0123456}, {-0.42, -3.21}};
    EXPECT_EQ(tracksCsv(tracks), "teilchen,schritt,px,py,x,y\n1,0,41,360,0.0000,0.0000\n1,1,42,360,0.0060,0.0000\n"
                                 "5,0,41,360,0.0000,0.0000\n5,1,41,359,0.0000,0.0123\n5,2,-1,681,-0.4200,-3.2100\n");
}

// The same tracks in each kind of CSV: commas and decimal points, or semicolons and the
// user's decimal separator, whatever it is.
class TracksCsvFormat : public ::testing::TestWithParam<std::tuple<const char*, CsvFormat, const char*>> {};

TEST_P(TracksCsvFormat, SeparatesFieldsAndDecimalsAsTheFormatSays)
{
    // name takes no part in the comparison; it labels a failure here and the test's own name
    // below.
    const auto [name, format, expected] = GetParam();
    Tracks tracks;
    tracks[2].points = {{41, 360}, {42, 359}};
    // 0.00604 and 0.012345 have more than four decimals, so each format has to show 0060 and 0123
    // behind its own separator.
    tracks[2].planePoints = {{0.0, 0.0}, {0.00604, 0.012345}};
    EXPECT_EQ(tracksCsv(tracks, nullptr, format), expected) << name;
}

// With a decimal comma the fields need another separator, or 0,0060 would fall into two columns;
// the spreadsheet kind uses the semicolon with a decimal point too. The function at the end names
// each test after its first element, which is why those names hold only letters and underscores:
// GoogleTest accepts no spaces or hyphens there.
INSTANTIATE_TEST_SUITE_P(Kinds, TracksCsvFormat,
    ::testing::Values(std::make_tuple("comma", kCommaCsv, "teilchen,schritt,px,py,x,y\n3,0,41,360,0.0000,0.0000\n"
                                                           "3,1,42,359,0.0060,0.0123\n"),
                      std::make_tuple("spreadsheet_comma", spreadsheetCsv(","),
                                      "teilchen;schritt;px;py;x;y\n3;0;41;360;0,0000;0,0000\n3;1;42;359;0,0060;0,0123\n"),
                      std::make_tuple("spreadsheet_point", spreadsheetCsv("."),
                                      "teilchen;schritt;px;py;x;y\n3;0;41;360;0.0000;0.0000\n3;1;42;359;0.0060;0.0123\n"),
                      std::make_tuple("spreadsheet_arabic", spreadsheetCsv("\u066B"),
                                      "teilchen;schritt;px;py;x;y\n3;0;41;360;0\u066B0000;0\u066B0000\n"
                                      "3;1;42;359;0\u066B0060;0\u066B0123\n")),
    [](const auto& info) { return std::string(std::get<0>(info.param)); });

} // namespace
