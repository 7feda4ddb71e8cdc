// The core's reading of named values, which the command line and the page's address share;
// tests/named_values_cases.json tries the same table through both front ends.

#include "words/named_values.h"
#include "words/printable_text.h"
#include "words/setting_value.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace umlenkmagnet;

namespace {

// One row of the table: the values as given, in their order, and the full text of each fault
// expected. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct ReadingCase {
    const char* name;
    std::vector<NamedValue> values;
    std::vector<std::string> faults;
};

// GoogleTest finds this by its name and parameter type and prints the row's name in a failure, in
// place of the raw bytes of the struct.
void PrintTo(const ReadingCase& c, std::ostream* out)
{
    *out << c.name;
}

class NamedValuesFaults : public testing::TestWithParam<ReadingCase> {};

TEST_P(NamedValuesFaults, AreListedOncePerFaultInTheOrderOfTheNames)
{
    // Compares the whole lists, so a fault too many, a changed order or a different wording each
    // fail.
    EXPECT_EQ(readNamedValues(GetParam().values).faults, GetParam().faults);
}

// The same list that valueNames() gives, joined for the messages. A new name has to be added here
// as well as in the test of valueNames().
const std::string kNames = "magnetfeld, dispersion, gradient, target, vergleich, achse, frei, ziel und frage";

// Names are matched with their case, so "Magnetfeld" is unknown, and "farbe" given twice is
// reported once. Within a comparison case does not count: "gradient" and "Gradient" are the same
// setting there and so a repetition.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamedValuesFaults,
    testing::Values(
        ReadingCase{"none", {{"magnetfeld", "630"}, {"achse", "magnetfeld"}}, {}},
        // A name that the address may carry but no one reads, in the order given, after the known ones.
        ReadingCase{"unknownNames",
                    {{"farbe", "rot"}, {"magnetfeld", "x"}, {"Magnetfeld", "630"}, {"farbe", "blau"}},
                    {"magnetfeld »x«: keine Zahl. Erlaubt: eine ganze Zahl von 0 bis 2000 oder ein angezeigter Wert von 0,000 bis 2,000.",
                     "Unbekannter Name »farbe«. Erlaubt: " + kNames + ".",
                     "Unbekannter Name »Magnetfeld«. Erlaubt: " + kNames + "."}},
        ReadingCase{"repeatedComparisonAndAxis",
                    {{"vergleich", "gradient:aus"}, {"achse", "dispersion"}, {"vergleich", "gradient:ein"},
                     {"achse", "dispersion"}},
                    {"vergleich ist mehrfach angegeben. Erlaubt: Paare name:wert, durch Kommas getrennt, mit den Namen "
                     "magnetfeld, dispersion, gradient und target, einmal.",
                     "achse ist mehrfach angegeben. Erlaubt: »magnetfeld« oder »dispersion«, einmal."}},
        // Control characters stay on the message's one line and cannot steer a terminal.
        ReadingCase{"controlCharacters",
                    {{"gradient", "ein\n\x1b[31m"}},
                    {"gradient »ein\\u000A\\u001B[31m«: unbekannter Wert. Erlaubt: »ein« oder »aus«."}},
        ReadingCase{"comparisonNamingASettingTwice",
                    {{"vergleich", "gradient:aus,Gradient:ein"}},
                    {"vergleich »gradient:aus,Gradient:ein«: Gradient ist mehrfach angegeben. Erlaubt: jede "
                     "Einstellung höchstens einmal."}}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

TEST(NamedValues, KeepTheValuesAtStartWhereOneIsWrongAndReadTheComparisonAgainstTheOthers)
{
    // The comparison is given first but has to include the target that follows it, which shows
    // that it is built only after the settings are read. "+600" and "MAGNETFELD" are accepted, so
    // "abc" is the only fault.
    const NamedValues read = readNamedValues(
        {{"vergleich", "gradient:aus"}, {"magnetfeld", "abc"}, {"target", "+600"}, {"achse", "MAGNETFELD"}});
    TracerSettings expected;
    expected.target.top = 600;
    EXPECT_EQ(read.settings, expected);
    EXPECT_TRUE(read.settingsGiven);
    ASSERT_TRUE(read.comparison.has_value());
    // The comparison is the settings read above with only its own change, so it keeps the target
    // of 600 and switches the gradient off.
    expected.gradientOn = false;
    EXPECT_EQ(*read.comparison, expected);
    EXPECT_EQ(read.diagramAxis, Setting::FieldScale);
    EXPECT_EQ(read.faults.size(), 1U);
}

TEST(NamedValues, GiveNothingWhenNothingIsNamed)
{
    const NamedValues read = readNamedValues({});
    EXPECT_EQ(read.settings, TracerSettings{});
    EXPECT_FALSE(read.settingsGiven);
    EXPECT_FALSE(read.comparison.has_value());
    EXPECT_FALSE(read.diagramAxis.has_value());
    EXPECT_TRUE(read.faults.empty());
}

// Every row of the settings' table is read under its name, as the table writes its value,
// and a fault about it names it and what it takes.
TEST(NamedValues, ReadEverySettingOfTheTableUnderItsName)
{
    for (const SettingFacts& facts : kSettingFacts) {
        const std::string name(facts.name);
        TracerSettings expected;
        // A setting with a range gets its largest value. One without a range is on or off, read as
        // 1 or 0, so 1 - value switches it over.
        facts.write(expected, facts.range ? facts.range->max : 1 - facts.read(expected));
        // If the value were the one at the start, the reading below would pass even when the name
        // was ignored.
        ASSERT_NE(expected, TracerSettings{}) << name;
        // A round trip: the text the table writes for the value has to be read back as the same
        // value.
        const NamedValues read = readNamedValues({{name, settingText(expected, facts.setting)}});
        EXPECT_TRUE(read.faults.empty()) << name;
        EXPECT_TRUE(read.settingsGiven) << name;
        EXPECT_EQ(read.settings, expected) << name;
        EXPECT_EQ(allowedValuesOf(name), allowedValues(facts.setting)) << name;
        // An empty value counts as missing and not as a wrong one, and the fault still says what
        // is allowed.
        EXPECT_EQ(readNamedValues({{name, ""}}).faults,
                  std::vector<std::string>{name + ": Wert fehlt. Erlaubt: " + allowedValues(facts.setting) + "."})
            << name;
    }
}

// The names besides the settings follow them, each with what it takes.
TEST(NamedValues, NameTheSettingsFirstAndThenTheOthers)
{
    EXPECT_EQ(valueNames(), (std::vector<std::string_view>{"magnetfeld", "dispersion", "gradient", "target",
                                                            kComparisonName, kDiagramAxisName, "frei", "ziel",
                                                            "frage"}));
    EXPECT_EQ(allowedValuesOf(kDiagramAxisName), "»magnetfeld« oder »dispersion«");
    EXPECT_EQ(allowedValuesOf(kComparisonName),
              "Paare name:wert, durch Kommas getrennt, mit den Namen magnetfeld, dispersion, gradient und target");
    // An unknown name gives an empty text, not an error.
    EXPECT_EQ(allowedValuesOf("farbe"), "");
    const NamedValues read = readNamedValues({{"achse", "Dispersion"}, {"vergleich", "target:400"}});
    EXPECT_TRUE(read.faults.empty());
    EXPECT_EQ(read.diagramAxis, Setting::Dispersion);
    ASSERT_TRUE(read.comparison.has_value());
    EXPECT_EQ(read.comparison->target.top, 400);
    // A comparison and an axis alone do not count as settings given, even though the comparison
    // names a target.
    EXPECT_FALSE(read.settingsGiven);
}

TEST(PrintableText, EscapesControlsAndSeparatorsButKeepsOtherText)
{
    // The bytes c2 85 are U+0085 and e2 80 a8 are U+2028, a line separator, in UTF-8. Both are
    // escaped as whole characters with four hex digits, while the quotation marks and the "ü",
    // also of several bytes, stay.
    EXPECT_EQ(printableText("a\tb\x7f\xc2\x85 »ü« \xe2\x80\xa8."), "a\\u0009b\\u007F\\u0085 »ü« \\u2028.");
    // Bytes that are not UTF-8 are left as they are.
    EXPECT_EQ(printableText("\xff\xc3"), "\xff\xc3");
}

TEST(PrintableText, QuotedValuesAreCutAfterFortyCharactersWithoutSplittingOne)
{
    // Each "ä" takes two bytes in UTF-8, so this is 80 bytes long. Counting bytes instead of
    // characters would cut it after the twentieth.
    std::string forty;
    for (int i = 0; i < 40; ++i) {
        forty += "ä";
    }
    // Exactly forty characters are still shown whole. The ellipsis comes only with the
    // forty-first, which it replaces.
    EXPECT_EQ(quotedValue(forty), forty);
    EXPECT_EQ(quotedValue(forty + "ö"), forty + "…");
}

} // namespace
