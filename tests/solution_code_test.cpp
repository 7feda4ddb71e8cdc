// The pupils' codes: made for a solution and read back to its settings, every change of one
// or two of their symbols refused, and a code of another task refused.

#include "words/base32_symbols.h"
#include "words/solution_code.h"
#include "words/symbol_check.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace umlenkmagnet;

namespace {

// Settings left out of the list are locked at the example's values. The goal asks for 5 hits
// within a spot of at most 3.
Task taskFreeing(std::vector<Setting> free, std::string question = "Bei welchem Feld treffen alle 5 Elektronen?")
{
    Task task;
    task.start = exampleSettings();
    task.free = std::move(free);
    task.goal = Goal{5, 3};
    task.question = std::move(question);
    return task;
}

const std::vector<Setting> kAll(kAllSettings.begin(), kAllSettings.end());

// The solution may differ from the task's start in locked settings too; a code does not carry
// those.
struct CodeCase {
    const char* name;
    Task task;
    TracerSettings solution;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of the
// bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class Codes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(Codes, ReadBackToTheSolutionsFreeSettings)
{
    const std::string code = makeCode(GetParam().task, GetParam().solution);
    // Ten symbols and the hyphen at index 5, which is why the tests here skip that place.
    ASSERT_EQ(code.size(), 11U);
    EXPECT_EQ(code[5], '-');
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i != 5) {
            EXPECT_NE(kBase32Symbols.find(code[i]), std::string_view::npos) << code;
        }
    }
    const CodeReading reading = readCode(GetParam().task, code);
    ASSERT_TRUE(reading.ok) << reading.fault;
    // The code holds the free settings and the task supplies the rest, so the solution is compared
    // after its locked settings are replaced by the task's. In the case "field", dispersion 0 and
    // the switched-off gradient are not expected back.
    EXPECT_EQ(reading.settings, withLockedSettings(GetParam().task, GetParam().solution));
}

// Typed by hand: in lower case, with a space or nothing between the groups, with spaces around.
TEST_P(Codes, AreReadAsTyped)
{
    const std::string code = makeCode(GetParam().task, GetParam().solution);
    std::string lower;
    for (const char c : code) {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // may hold.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string joined = code.substr(0, 5) + code.substr(6);
    for (const std::string& typed : {lower, joined, code.substr(0, 5) + " " + code.substr(6), "  " + code + " "}) {
        const CodeReading reading = readCode(GetParam().task, typed);
        EXPECT_TRUE(reading.ok) << typed << ": " << reading.fault;
        EXPECT_EQ(reading.settings, withLockedSettings(GetParam().task, GetParam().solution)) << typed;
    }
}

// Every change of one symbol to any other, and of two symbols to any others, breaks the check.
TEST_P(Codes, RefuseEveryChangeOfOneOrTwoSymbols)
{
    const std::string code = makeCode(GetParam().task, GetParam().solution);
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i != 5) {
            places.push_back(i);
        }
    }
    int changes = 0;
    int accepted = 0;
    std::string changed = code;
    // The first change stays in place while all second changes are tried at later places. Starting
    // b after a meets each pair of places once.
    for (std::size_t a = 0; a < places.size(); ++a) {
        for (const char first : kBase32Symbols) {
            // Putting the same symbol back is no change and would be accepted, which would spoil
            // both counts.
            if (first == code[places[a]]) {
                continue;
            }
            changed[places[a]] = first;
            ++changes;
            accepted += readCode(GetParam().task, changed).ok ? 1 : 0;
            for (std::size_t b = a + 1; b < places.size(); ++b) {
                for (const char second : kBase32Symbols) {
                    if (second == code[places[b]]) {
                        continue;
                    }
                    changed[places[b]] = second;
                    ++changes;
                    const CodeReading reading = readCode(GetParam().task, changed);
                    accepted += reading.ok ? 1 : 0;
                    // The wording is compared just once, at the first double change. It must blame
                    // the copying, not the task.
                    if (changes == 2) {
                        EXPECT_EQ(reading.fault, "Code »" + changed
                                                     + "«: falsch abgeschrieben: die Prüfzeichen passen nicht zu den "
                                                       "übrigen Zeichen.");
                    }
                }
                // Restores the second place before moving on; otherwise changes would pile up to
                // three or more symbols, for which no refusal is promised.
                changed[places[b]] = code[places[b]];
            }
        }
        changed[places[a]] = code[places[a]];
    }
    // 10 * 31 single changes and 45 * 31 * 31 double ones.
    EXPECT_EQ(changes, 10 * 31 + 45 * 31 * 31);
    EXPECT_EQ(accepted, 0);
}

// The cases take the free settings to both ends of their ranges: field 0 and 2000, dispersion 0
// and 300, target top 400 and 660. Least and most values together show that packing several
// settings into one number loses nothing at the limits.
INSTANTIATE_TEST_SUITE_P(
    Solutions, Codes,
    ::testing::Values(
        CodeCase{"field", taskFreeing({Setting::FieldScale}), TracerSettings{630, 0, false, {}}},
        CodeCase{"fieldLeast", taskFreeing({Setting::FieldScale}), TracerSettings{0, 239, true, {}}},
        CodeCase{"fieldMost", taskFreeing({Setting::FieldScale}), TracerSettings{2000, 239, true, {}}},
        CodeCase{"gradientOff", taskFreeing({Setting::Gradient}), TracerSettings{630, 239, false, {}}},
        CodeCase{"dispersionAndTarget", taskFreeing({Setting::Dispersion, Setting::TargetTop}),
                 TracerSettings{630, 300, true, TargetRect{326, 400, 97, 12}}},
        CodeCase{"allLeast", taskFreeing(kAll), TracerSettings{0, 0, false, TargetRect{326, 400, 97, 12}}},
        CodeCase{"allMost", taskFreeing(kAll), TracerSettings{2000, 300, true, TargetRect{326, 660, 97, 12}}},
        CodeCase{"allBetween", taskFreeing(kAll), TracerSettings{1234, 87, true, TargetRect{326, 555, 97, 12}}},
        CodeCase{"noQuestion", taskFreeing({Setting::FieldScale}, ""), TracerSettings{615, 239, true, {}}}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// The check itself, over random words of eight symbols: no change of one or two symbols keeps it.
TEST(SymbolCheck, CatchesEveryChangeOfOneOrTwoSymbols)
{
    // The fixed seed gives the same engine sequence in every run, so a failure can be repeated
    // with the same standard library.
    std::mt19937 random(30);
    std::uniform_int_distribution<int> symbol(0, 31);
    for (int word = 0; word < 32; ++word) {
        CheckedSymbols symbols{};
        for (std::size_t i = 0; i < kDataSymbolCount; ++i) {
            symbols[i] = static_cast<std::uint8_t>(symbol(random));
        }
        setCheckSymbols(symbols);
        // Must hold first: if the untouched word already failed, the refusals below would prove
        // nothing.
        ASSERT_TRUE(checkSymbolsHold(symbols));
        for (std::size_t a = 0; a < symbols.size(); ++a) {
            // XOR with 1 to 31 reaches each of the other 31 symbols exactly once and stays within
            // five bits.
            for (std::uint8_t da = 1; da < 32; ++da) {
                CheckedSymbols changed = symbols;
                changed[a] ^= da;
                ASSERT_FALSE(checkSymbolsHold(changed)) << "symbol " << a;
                for (std::size_t b = a + 1; b < symbols.size(); ++b) {
                    for (std::uint8_t db = 1; db < 32; ++db) {
                        CheckedSymbols twice = changed;
                        twice[b] ^= db;
                        ASSERT_FALSE(checkSymbolsHold(twice)) << "symbols " << a << " and " << b;
                    }
                }
            }
        }
    }
}

TEST(Base32Symbols, AreReadAsCrockfordReadsThem)
{
    for (int value = 0; value < 32; ++value) {
        const char symbol = base32Symbol(value);
        EXPECT_EQ(base32Value(symbol), value);
        EXPECT_EQ(base32Value(static_cast<char>(std::tolower(static_cast<unsigned char>(symbol)))), value);
    }
    for (const char one : {'I', 'i', 'L', 'l'}) {
        EXPECT_EQ(base32Value(one), 1) << one;
    }
    EXPECT_EQ(base32Value('O'), 0);
    EXPECT_EQ(base32Value('o'), 0);
    // '\xc3' is the first byte of letters such as Ä in UTF-8 and may be negative as a char, so the
    // lookup must cope with values outside ASCII.
    for (const char other : {'U', 'u', '-', ' ', '*', '~', '$', '=', '\0', '\xc3'}) {
        EXPECT_EQ(base32Value(other), std::nullopt) << other;
    }
}

TEST(CodeReading, TakesLookAlikesForTheirSymbols)
{
    // With all settings free nothing is locked, so the reading can be compared with the solution
    // directly.
    const Task task = taskFreeing(kAll);
    int typed = 0;
    for (int field = 0; field < 100; ++field) {
        const TracerSettings solution{field, 12, true, {}};
        const std::string code = makeCode(task, solution);
        std::string lookAlikes = code;
        for (char& c : lookAlikes) {
            if (c == '1') {
                // Even field positions try the capital look-alikes, odd ones the small letters.
                c = field % 2 == 0 ? 'I' : 'l';
            } else if (c == '0') {
                c = field % 2 == 0 ? 'O' : 'o';
            }
        }
        if (lookAlikes != code) {
            ++typed;
            const CodeReading reading = readCode(task, lookAlikes);
            EXPECT_TRUE(reading.ok) << lookAlikes << ": " << reading.fault;
            EXPECT_EQ(reading.settings, solution) << lookAlikes;
        }
    }
    // Codes without a 0 or 1 are skipped above; this makes sure that enough codes with look-alikes
    // were really read.
    EXPECT_GT(typed, 10);
}

struct OtherTaskCase {
    const char* name;
    Task other;
};

void PrintTo(const OtherTaskCase& c, std::ostream* out)
{
    *out << c.name;
}

class OtherTask : public ::testing::TestWithParam<OtherTaskCase> {};

// Frees the field alone, so that a change to its dispersion, gradient or target is a change to a
// locked setting.
const Task kTask = taskFreeing({Setting::FieldScale});

// Works on a copy, so that each case differs from kTask by its one change.
Task changed(const std::function<void(Task&)>& change)
{
    Task task = kTask;
    change(task);
    return task;
}

TEST_P(OtherTask, RefusesTheCode)
{
    for (const int field : {0, 630, 1999}) {
        const TracerSettings solution{field, 239, true, {}};
        const std::string code = makeCode(kTask, solution);
        // The code must be good for its own task, so that the refusal below can come only from the
        // other task.
        ASSERT_TRUE(readCode(kTask, code).ok);
        const CodeReading reading = readCode(GetParam().other, code);
        EXPECT_FALSE(reading.ok) << code;
        // The check symbols still fit, since nothing was miscopied; the message must therefore
        // name the task and not a copying mistake.
        EXPECT_EQ(reading.fault, "Code »" + code + "«: der Code gehört zu einer anderen Aufgabe.");
    }
}

// Covers what makes a task its own: the question down to a trailing space, the goal, the locked
// values and the choice of free settings.
INSTANTIATE_TEST_SUITE_P(
    Tasks, OtherTask,
    ::testing::Values(
        OtherTaskCase{"question", changed([](Task& t) { t.question += " "; })},
        OtherTaskCase{"noQuestion", changed([](Task& t) { t.question.clear(); })},
        OtherTaskCase{"hits", changed([](Task& t) { t.goal.minimumHits = 4; })},
        OtherTaskCase{"spot", changed([](Task& t) { t.goal.widestSpot = 4; })},
        OtherTaskCase{"noSpot", changed([](Task& t) { t.goal.widestSpot.reset(); })},
        OtherTaskCase{"lockedDispersion", changed([](Task& t) { t.start.dispersionPosition = 240; })},
        OtherTaskCase{"lockedGradient", changed([](Task& t) { t.start.gradientOn = false; })},
        OtherTaskCase{"lockedTarget", changed([](Task& t) { t.start.target.top = 651; })},
        OtherTaskCase{"otherFree", changed([](Task& t) { t.free = {Setting::Dispersion}; })},
        OtherTaskCase{"moreFree", changed([](Task& t) { t.free = {Setting::FieldScale, Setting::Gradient}; })}),
    [](const ::testing::TestParamInfo<OtherTaskCase>& info) { return std::string(info.param.name); });

// A teacher who moves a free control before making the link sets the same task.
TEST(SameTask, WhateverTheFreeSettingsStartAt)
{
    const TracerSettings solution{630, 239, true, {}};
    Task moved = kTask;
    // The field is free in kTask, so its starting position must not enter the task's digest;
    // pupils with either link get the same code.
    moved.start.fieldScalePosition = 1000;
    EXPECT_EQ(makeCode(moved, solution), makeCode(kTask, solution));
}

struct FaultCase {
    const char* name;
    std::string text;
    std::string fault;
};

class CodeFaults : public ::testing::TestWithParam<FaultCase> {};

// The full message is compared, including the text as typed, so a change of wording has to be made
// here as well.
TEST_P(CodeFaults, SayWhatIsWrong)
{
    const CodeReading reading = readCode(kTask, GetParam().text);
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(reading.fault, GetParam().fault);
}

// Begins with the closing quotation mark, so the cases can add it straight after the typed text.
const std::string kLength = "«: ein Code hat 10 Zeichen, in zwei Gruppen zu 5.";

// A foreign character is reported before a wrong length: the markup case has 12 characters, yet
// the message names its first "<". One hyphen is accepted after the fifth symbol; a second one, or
// one elsewhere, counts as foreign. The umlaut is shown as a whole character though it takes two
// bytes, and the line break as an escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodeFaults,
    ::testing::Values(
        FaultCase{"empty", "", "Code »" + kLength},
        FaultCase{"short", "ABCDE-FGHJ", "Code »ABCDE-FGHJ" + kLength},
        FaultCase{"shortWithSpace", "ABCDE FGHJ", "Code »ABCDE FGHJ" + kLength},
        FaultCase{"long", "ABCDE-FGHJKM", "Code »ABCDE-FGHJKM" + kLength},
        FaultCase{"twoSeparators", "ABCDE--FGHJK", "Code »ABCDE--FGHJK«: »-« kommt in keinem Code vor."},
        FaultCase{"separatorElsewhere", "ABCD-EFGHJK", "Code »ABCD-EFGHJK«: »-« kommt in keinem Code vor."},
        FaultCase{"u", "ABCDE-FGHJU", "Code »ABCDE-FGHJU«: »U« kommt in keinem Code vor."},
        FaultCase{"umlaut", "ÄBCDE-FGHJK", "Code »ÄBCDE-FGHJK«: »Ä« kommt in keinem Code vor."},
        FaultCase{"control", "ABCDE\n-FGHJK", "Code »ABCDE\\u000A-FGHJK«: »\\u000A« kommt in keinem Code vor."},
        FaultCase{"markup", "<b>ABCDE</b>", "Code »<b>ABCDE</b>«: »<« kommt in keinem Code vor."}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// The chance that a code of another task is taken is 1 in this many.
TEST(TaskDigests, LeaveRoomBesideTheFreeSettings)
{
    // Eight data symbols of five bits hold 2^40 numbers, shared between the free settings and the
    // task's digest. The field has 2001 positions, and 2^40 / 2001 rounded down is 549481073.
    EXPECT_EQ(taskDigestCount(taskFreeing({Setting::FieldScale})), 549'481'073U);
    EXPECT_EQ(taskDigestCount(taskFreeing({Setting::Gradient})), std::uint64_t{1} << 39U);
    // All settings together have 2001 * 301 * 2 * 261 = 314401122 combinations, which leaves 3497
    // digests. A wider range or another free setting lowers this number and makes it likelier that
    // a foreign code is taken.
    EXPECT_EQ(taskDigestCount(taskFreeing(kAll)), 3497U);
}

} // namespace
