// A task as a teacher sets it: its values read from text, the goal checked on real runs, and
// the link that carries it, with hostile addresses and questions.

#include "simulation/beam_tracer.h"
#include "simulation/task.h"
#include "test_maps.h"
#include "words/address_text.h"
#include "words/setting_value.h"
#include "words/task_link.h"
#include "words/task_values.h"
#include "words/task_view.h"
#include "words/named_values.h"
#include "words/solution_code.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

// One row for the readers that return a TaskValue, shared by the tests for free settings, goals
// and questions. Which of the last three fields counts depends on ok.
template <typename Value>
struct ValueCase {
    // It becomes part of the test's name, so googletest needs it unique within its table and made
    // of letters, digits and underscores only.
    const char* name;
    std::string text;
    bool ok;
    Value value;          // where ok
    std::string reason;   // where not
    std::string allowed;  // where not
};

// googletest finds this overload by argument lookup and prints a failing case by its name instead
// of dumping the bytes of the struct.
template <typename Value>
void PrintTo(const ValueCase<Value>& c, std::ostream* out)
{
    *out << c.name;
}

template <typename Value>
std::string caseName(const ::testing::TestParamInfo<ValueCase<Value>>& info)
{
    return info.param.name;
}

// Compares only the half of the result that applies. The value of a refused text and the fault of
// an accepted one are not looked at, so the rows leave them empty.
template <typename Value>
void expectRead(const TaskValue<Value>& read, const ValueCase<Value>& expected)
{
    EXPECT_EQ(read.ok, expected.ok);
    if (expected.ok) {
        EXPECT_EQ(read.value, expected.value);
    } else {
        EXPECT_EQ(read.reason, expected.reason);
        EXPECT_EQ(read.allowed, expected.allowed);
    }
}

const std::string kFreeAllowed = "Namen von Einstellungen, durch Kommas getrennt: magnetfeld, dispersion, gradient und target";
// This long hint belongs to faults in the form of the text, such as a missing colon or an unknown
// name. A pair whose number is wrong gets the short hint for that one condition, kHitsTake or
// kSpotTakes.
const std::string kGoalAllowed =
    "Paare name:wert, durch Kommas getrennt: treffer:N (mindestens N von 5 Teilchen treffen das Target, N von 1 bis 5) "
    "und fleck:N (Fleckbreite höchstens N px, N von 1 bis 96; dafür müssen alle 5 treffen, wenn treffer nicht weniger "
    "verlangt)";
const std::string kQuestionAllowed = "Text ohne Steuerzeichen; der ganze Link höchstens 600 Bytes";

using FreeCase = ValueCase<std::vector<Setting>>;
class FreeSettings : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreeSettings, AreReadAsTheSettingsNamesInAnyCase)
{
    expectRead(readFreeSettings(GetParam().text), GetParam());
}

// Names are matched without regard to case but not trimmed: the space after a comma becomes part
// of the name, and the item is refused as unknown. A repeated setting is found in spite of
// different case, is quoted as typed the second time, and gets a hint of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeSettings,
    ::testing::Values(
        FreeCase{"one", "magnetfeld", true, {Setting::FieldScale}, {}, {}},
        // Whatever order they are typed in, they come in the settings' order.
        FreeCase{"anyCaseAnyOrder", "Target,MAGNETFELD", true, {Setting::FieldScale, Setting::TargetTop}, {}, {}},
        FreeCase{"all", "gradient,target,dispersion,magnetfeld", true,
                 {Setting::FieldScale, Setting::Dispersion, Setting::Gradient, Setting::TargetTop}, {}, {}},
        FreeCase{"missing", "", false, {}, "Wert fehlt", kFreeAllowed},
        FreeCase{"unknown", "magnetfeld,farbe", false, {}, "unbekannte Einstellung »farbe«", kFreeAllowed},
        FreeCase{"emptyItem", "magnetfeld,", false, {}, "unbekannte Einstellung »«", kFreeAllowed},
        FreeCase{"spaced", "magnetfeld, dispersion", false, {}, "unbekannte Einstellung » dispersion«", kFreeAllowed},
        FreeCase{"repeated", "dispersion,Dispersion", false, {}, "Dispersion ist mehrfach angegeben",
                 "jede Einstellung höchstens einmal"}),
    caseName<std::vector<Setting>>);

using GoalCase = ValueCase<Goal>;
class GoalReading : public ::testing::TestWithParam<GoalCase> {};

// Rows that are refused pass through here as well and check the reason and the hint; the round
// trip below skips them.
TEST_P(GoalReading, TakesHitsAndSpotWidthWithTheTolerance)
{
    expectRead(readGoal(GetParam().text), GetParam());
}

// The goal written again reads as the same goal.
TEST_P(GoalReading, WrittenAgainReadsTheSame)
{
    if (GetParam().ok) {
        // Writing need not give back the typed text, only one that means the same. For example,
        // "FLECK:+6,Treffer:+4" only has to come back as the goal {4, 6}. The written text is
        // added to the message, as it shows on which side a failure lies.
        const TaskValue<Goal> again = readGoal(goalText(GetParam().value));
        EXPECT_TRUE(again.ok) << goalText(GetParam().value);
        EXPECT_EQ(again.value, GetParam().value);
    }
}

const std::string kHitsTake = "treffer nimmt eine ganze Zahl von 1 bis 5";
const std::string kSpotTakes = "fleck nimmt eine ganze Zahl von 1 bis 96";

// A goal is the least number of hits and, where asked for, the greatest width; "treffer:3" leaves
// the width unset. The bounds are tested on both sides: 0 and 6 hits and a width of 97 fail, 1, 5
// and 96 pass. One plus sign is accepted, "+-3" is not. The number 99999999999 does not fit into
// 32 bits, yet must be reported as out of range and not as malformed.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalReading,
    ::testing::Values(
        GoalCase{"hits", "treffer:3", true, {3, std::nullopt}, {}, {}},
        // A spot width alone asks for all five on the target.
        GoalCase{"spotAlone", "fleck:3", true, {5, 3}, {}, {}},
        GoalCase{"fewerHitsWithSpot", "FLECK:+6,Treffer:+4", true, {4, 6}, {}, {}},
        GoalCase{"bounds", "treffer:1,fleck:96", true, {1, 96}, {}, {}},
        GoalCase{"allHitsWritten", "treffer:5,fleck:1", true, {5, 1}, {}, {}},
        GoalCase{"missing", "", false, {}, "Wert fehlt", kGoalAllowed},
        GoalCase{"notAPair", "treffer", false, {}, "»treffer« ist kein Paar name:wert", kGoalAllowed},
        GoalCase{"emptyItem", "treffer:3,", false, {}, "»« ist kein Paar name:wert", kGoalAllowed},
        GoalCase{"unknownCondition", "treffer:3,zeit:5", false, {}, "unbekannte Bedingung »zeit«", kGoalAllowed},
        GoalCase{"repeated", "fleck:3,Fleck:4", false, {}, "Fleck ist mehrfach angegeben", kGoalAllowed},
        GoalCase{"noHits", "treffer:0", false, {}, "treffer »0«: außerhalb des erlaubten Bereichs", kHitsTake},
        GoalCase{"tooManyHits", "treffer:6", false, {}, "treffer »6«: außerhalb des erlaubten Bereichs", kHitsTake},
        GoalCase{"tooWide", "fleck:97", false, {}, "fleck »97«: außerhalb des erlaubten Bereichs", kSpotTakes},
        GoalCase{"hugeNumber", "fleck:99999999999", false, {}, "fleck »99999999999«: außerhalb des erlaubten Bereichs",
                 kSpotTakes},
        GoalCase{"notANumber", "fleck:3px", false, {}, "fleck »3px«: keine ganze Zahl", kSpotTakes},
        GoalCase{"displayValue", "fleck:3.0", false, {}, "fleck »3.0«: keine ganze Zahl", kSpotTakes},
        GoalCase{"twoSigns", "treffer:+-3", false, {}, "treffer »+-3«: keine ganze Zahl", kHitsTake},
        GoalCase{"noValue", "treffer:", false, {}, "treffer »«: Wert fehlt", kHitsTake}),
    caseName<Goal>);

using QuestionCase = ValueCase<std::string>;
class QuestionReading : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionReading, KeepsPlainTextAndRefusesControlCharacters)
{
    // Accepted questions are compared byte for byte, so the reader may neither escape markup nor
    // trim or shorten the text.
    expectRead(readQuestion(GetParam().text), GetParam());
}

// 100 umlauts take 600 bytes encoded, as much as a whole link may.
const std::string kLongestQuestion = [] {
    std::string text;
    // An umlaut is two bytes in UTF-8 and each is written as % with two hex digits, so ä becomes
    // %C3%A4, six bytes.
    for (int i = 0; i < 100; ++i) {
        text += "ä";
    }
    return text;
}();

// The length is measured as encoded in the link: 100 umlauts give exactly 600 and pass, one more
// letter gives 601. Control characters include those beyond ASCII, U+0085 and the line separator
// U+2028. The last four rows are not UTF-8 at all: Latin-1 bytes, an overlong slash, a lone
// surrogate and a sequence cut after its first byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionReading,
    ::testing::Values(
        QuestionCase{"plain", "Bei welchem Feld treffen alle 5 Elektronen?", true,
                     "Bei welchem Feld treffen alle 5 Elektronen?", {}, {}},
        // Markup and a script are text like any other: the core only hands them on as text.
        QuestionCase{"markup", "<img src=x onerror=alert(1)><script>alert('x')</script>", true,
                     "<img src=x onerror=alert(1)><script>alert('x')</script>", {}, {}},
        QuestionCase{"longest", kLongestQuestion, true, kLongestQuestion, {}, {}},
        QuestionCase{"tooLong", kLongestQuestion + "a", false, {},
                     "im Link 601 Bytes lang, mehr als ein ganzer Link haben darf", kQuestionAllowed},
        QuestionCase{"missing", "", false, {}, "Wert fehlt", kQuestionAllowed},
        QuestionCase{"lineFeed", "Frage\nzwei", false, {}, "Steuerzeichen sind nicht erlaubt", kQuestionAllowed},
        QuestionCase{"escape", "\x1b[31mrot", false, {}, "Steuerzeichen sind nicht erlaubt", kQuestionAllowed},
        QuestionCase{"delete", "a\x7f", false, {}, "Steuerzeichen sind nicht erlaubt", kQuestionAllowed},
        QuestionCase{"nextLine", "a\xc2\x85", false, {}, "Steuerzeichen sind nicht erlaubt", kQuestionAllowed},
        QuestionCase{"lineSeparator", "a\xe2\x80\xa8z", false, {}, "Steuerzeichen sind nicht erlaubt", kQuestionAllowed},
        QuestionCase{"latin1", "Gr\xfc\xdf", false, {}, "kein gültiger UTF-8-Text", kQuestionAllowed},
        QuestionCase{"overlong", "\xc0\xaf", false, {}, "kein gültiger UTF-8-Text", kQuestionAllowed},
        QuestionCase{"surrogate", "\xed\xa0\x80", false, {}, "kein gültiger UTF-8-Text", kQuestionAllowed},
        QuestionCase{"cutSequence", "Gr\xc3", false, {}, "kein gültiger UTF-8-Text", kQuestionAllowed}),
    caseName<std::string>);

// The goal is kept as text and read in the test, so the rows also cover what a width means when no
// number of hits is given.
struct GoalRunCase {
    const char* name;
    TracerSettings settings;
    const char* goal;
    bool met;
};

void PrintTo(const GoalRunCase& c, std::ostream* out)
{
    *out << c.name;
}

class GoalOnRuns : public ::testing::TestWithParam<GoalRunCase> {};

// The spots these runs make are those that tests/spot_test.cpp measures.
TEST_P(GoalOnRuns, IsMetWhereTheSpotIsAsAsked)
{
    const TaskValue<Goal> goal = readGoal(GetParam().goal);
    // ASSERT ends the test here, because the value of a goal that was not read says nothing about
    // the run.
    ASSERT_TRUE(goal.ok) << goal.reason;
    BeamTracer tracer(gradientMap());
    EXPECT_EQ(goalMet(goal.value, measureSpot(tracer.trace(GetParam().settings))), GetParam().met);
}

// Both limits are inclusive and are tested from both sides: a spot of 31 px meets fleck:31 but not
// fleck:30, and three hits meet treffer:3 but not treffer:4. The pair threeInTheirWidth and
// threeNotAllInWidth has the same run and width; it differs only in that fleck:28 alone demands
// five hits.
INSTANTIATE_TEST_SUITE_P(
    Runs, GoalOnRuns,
    ::testing::Values(
        // The example with the rising field: five hits in 6 px.
        GoalRunCase{"exampleSixPixels", exampleSettings(), "treffer:5,fleck:6", true},
        GoalRunCase{"exampleNotFive", exampleSettings(), "fleck:5", false},
        // The example in the uniform field: five hits in 31 px.
        GoalRunCase{"uniformHitsAll", TracerSettings{630, 239, false, {}}, "treffer:5", true},
        GoalRunCase{"uniformTooWide", TracerSettings{630, 239, false, {}}, "fleck:30", false},
        GoalRunCase{"uniformJustWide", TracerSettings{630, 239, false, {}}, "fleck:31", true},
        // Three of five in 28 px: a width alone asks for all five.
        GoalRunCase{"threeHit", TracerSettings{400, 300, false, {}}, "treffer:3", true},
        GoalRunCase{"threeNotFour", TracerSettings{400, 300, false, {}}, "treffer:4", false},
        GoalRunCase{"threeInTheirWidth", TracerSettings{400, 300, false, {}}, "treffer:3,fleck:28", true},
        GoalRunCase{"threeTooWide", TracerSettings{400, 300, false, {}}, "treffer:3,fleck:27", false},
        GoalRunCase{"threeNotAllInWidth", TracerSettings{400, 300, false, {}}, "fleck:28", false},
        // No track on the target has no width, but no hit either.
        GoalRunCase{"noneHit", TracerSettings{0, 0, true, {}}, "treffer:1,fleck:96", false}),
    [](const ::testing::TestParamInfo<GoalRunCase>& info) { return std::string(info.param.name); });

// The example's settings as a task: only the field is free, and the example's spot of 6 px
// is to shrink to 3 px (which 603, for one, reaches).
Task exampleTask()
{
    Task task;
    task.start = exampleSettings();
    task.free = {Setting::FieldScale};
    task.goal = Goal{5, 3};
    task.question = "Bei welchem Feld treffen alle 5 Elektronen?";
    return task;
}

TEST(TaskSolved, WhereTheLockedSettingsAreKeptAndTheGoalIsMet)
{
    const Task task = exampleTask();
    BeamTracer tracer(gradientMap());
    // The start gives a spot of 6 px where 3 are allowed. A task solved at its start would leave
    // nothing to do.
    EXPECT_FALSE(solves(task, task.start, tracer.trace(task.start)));
    const TracerSettings solution{603, 239, true, {}};
    EXPECT_TRUE(solves(task, solution, tracer.trace(solution)));
    // The default settings focus all five into 1 px, but their dispersion is locked at another value.
    EXPECT_TRUE(goalMet(task.goal, measureSpot(tracer.trace(TracerSettings{}))));
    // Meeting the goal is not enough. The default dispersion differs from the task's 239, and as
    // that setting is locked, solves must refuse the run although goalMet accepts it.
    EXPECT_FALSE(solves(task, TracerSettings{}, tracer.trace(TracerSettings{})));
    EXPECT_TRUE(isFree(task, Setting::FieldScale));
    EXPECT_FALSE(isFree(task, Setting::Gradient));
    // Free settings come from the second argument and locked ones from the task: the field 615 is
    // the default's, the dispersion 239 is the task's. The task's own field of 630 is not used.
    EXPECT_EQ(withLockedSettings(task, TracerSettings{}), (TracerSettings{615, 239, true, {}}));
}

struct EncodingCase {
    const char* text;
    const char* encoded;  // as encodeURIComponent writes it, but for the apostrophe
};

class QueryEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(QueryEncoding, IsEncodeUriComponentsAsABrowserKeepsIt)
{
    EXPECT_EQ(queryComponent(GetParam().text), GetParam().encoded);
}

// The encodings are those of encodeURIComponent in Node.js; a browser turns the apostrophe,
// which encodeURIComponent leaves, into %27 in an https: address.
INSTANTIATE_TEST_SUITE_P(
    Texts, QueryEncoding,
    ::testing::Values(
        EncodingCase{"Bei welchem Feld treffen alle 5 Elektronen?",
                     "Bei%20welchem%20Feld%20treffen%20alle%205%20Elektronen%3F"},
        EncodingCase{"<script>alert(\"x\")</script> & 8,0 % + (x) it's ~ *!",
                     "%3Cscript%3Ealert(%22x%22)%3C%2Fscript%3E%20%26%208%2C0%20%25%20%2B%20(x)%20it%27s%20~%20*!"},
        EncodingCase{"Ä ö ß € 😀 a:b,c;d/e#f=g",
                     "%C3%84%20%C3%B6%20%C3%9F%20%E2%82%AC%20%F0%9F%98%80%20a%3Ab%2Cc%3Bd%2Fe%23f%3Dg"},
        EncodingCase{"-_.", "-_."}));

TEST(QueryEncoding, KeepsTheCommasAndColonsOfAList)
{
    // Lists such as the goal keep commas and colons as they are, which leaves fleck:3 readable in
    // the link. The characters that would split the query, & and =, are still encoded, and so are
    // the space and the apostrophe.
    EXPECT_EQ(queryListComponent("treffer:5,fleck:3"), "treffer:5,fleck:3");
    EXPECT_EQ(queryListComponent("a b&c=d'"), "a%20b%26c%3Dd%27");
}

// The order is fixed: the four settings, then frei, ziel and frage. The goal {5, 3} appears as
// fleck:3 without treffer:5, because a width alone already asks for all five hits. The link tests
// compare against this text as a whole, so a change of order or encoding shows up here.
const std::string kExampleQuery = "?magnetfeld=630&dispersion=239&gradient=ein&target=650&frei=magnetfeld"
                                  "&ziel=fleck:3&frage=Bei%20welchem%20Feld%20treffen%20alle%205%20Elektronen%3F";

// A row fills either link or fault, and the test takes an empty fault to mean that the link must
// be made.
struct BaseCase {
    const char* name;
    std::string base;
    std::string link;   // the link's address before its query, where it is made
    std::string fault;  // where it is not
};

void PrintTo(const BaseCase& c, std::ostream* out)
{
    *out << c.name;
}

class LinkBase : public ::testing::TestWithParam<BaseCase> {};

TEST_P(LinkBase, IsAWebOrFileAddressWithoutControlCharacters)
{
    const TaskLink link = taskLink(GetParam().base, exampleTask());
    if (GetParam().fault.empty()) {
        EXPECT_TRUE(link.ok) << link.fault;
        EXPECT_EQ(link.link, GetParam().link + kExampleQuery);
        // The byte count is that of the finished link, after encoding. A refused address must
        // leave the link empty, so a caller cannot hand on half of one.
        EXPECT_EQ(link.bytes, link.link.size());
    } else {
        EXPECT_FALSE(link.ok);
        EXPECT_EQ(link.link, "");
        EXPECT_EQ(link.fault, GetParam().fault);
    }
}

std::string addressFault(const std::string& quoted, const std::string& reason)
{
    return "Adresse »" + quoted + "«: " + reason
         + ". Erlaubt: eine Adresse, die mit http://, https:// oder file: beginnt, ohne Steuerzeichen.";
}

const std::string kNotWeb = "keine Adresse mit http:, https: oder file:";

INSTANTIATE_TEST_SUITE_P(
    Bases, LinkBase,
    ::testing::Values(
        BaseCase{"https", "https://schule.example/umlenkmagnet/", "https://schule.example/umlenkmagnet/", {}},
        BaseCase{"loopback", "  http://127.0.0.1:8000/index.html ", "http://127.0.0.1:8000/index.html", {}},
        // The page's own address with its settings: they give way to the task's.
        BaseCase{"withQueryAndFragment", "HTTPS://Lehrer@Schule.Example/Um/index.html?magnetfeld=3#oben",
                 "https://Lehrer@schule.example/Um/index.html", {}},
        // Spaces and umlauts as a browser writes them; the file's page tells pupils it needs a server.
        BaseCase{"file", "file:///media/USB Stick/ümlenk magnet.html",
                 "file:///media/USB%20Stick/%C3%BCmlenk%20magnet.html", {}},
        BaseCase{"markupInPath", "https://x.example/<b>\"`{}", "https://x.example/%3Cb%3E%22%60%7B%7D", {}},
        BaseCase{"javascript", "javascript:alert(1)", {}, addressFault("javascript:alert(1)", kNotWeb)},
        BaseCase{"javascriptAnyCase", " JavaScript://x.example/%0Aalert(1)", {},
                 addressFault(" JavaScript://x.example/%0Aalert(1)", kNotWeb)},
        BaseCase{"data", "data:text/html,<script>alert(1)</script>", {},
                 addressFault("data:text/html,<script>alert(1)</script>", kNotWeb)},
        BaseCase{"noScheme", "schule.example/umlenkmagnet", {}, addressFault("schule.example/umlenkmagnet", kNotWeb)},
        BaseCase{"empty", "", {}, addressFault("", kNotWeb)},
        BaseCase{"httpWithoutHost", "https://", {}, addressFault("https://", "ohne Rechnernamen")},
        BaseCase{"httpEmptyHost", "http:///umlenkmagnet", {}, addressFault("http:///umlenkmagnet", "ohne Rechnernamen")},
        BaseCase{"httpWithoutSlashes", "http:schule.example", {}, addressFault("http:schule.example", "ohne Rechnernamen")},
        BaseCase{"lineFeed", "https://x.example/\njavascript:alert(1)", {},
                 addressFault("https://x.example/\\u000Ajavascript:alert(1)", "Steuerzeichen sind nicht erlaubt")},
        BaseCase{"tab", "https://schule.\texample/", {},
                 addressFault("https://schule.\\u0009example/", "Steuerzeichen sind nicht erlaubt")},
        BaseCase{"latin1", "https://schule.example/\xfc", {},
                 addressFault("https://schule.example/\xfc", "kein gültiger UTF-8-Text")}),
    [](const ::testing::TestParamInfo<BaseCase>& info) { return std::string(info.param.name); });

const std::string kBase = "https://schule.example/umlenkmagnet/";

// A task whose question is as long as a link of the given length allows.
Task taskWithLinkOf(std::size_t bytes)
{
    Task task = exampleTask();
    task.question = "a";
    // Measures the link with a question of one letter and then fills up, as each further "a" adds
    // exactly one byte. The shortest link has 127 bytes, so 600 takes 473 more letters. The wanted
    // length must not lie below the shortest, since the difference is unsigned.
    const std::size_t shortest = taskLink(kBase, task).bytes;
    task.question.append(bytes - shortest, 'a');
    return task;
}

TEST(TaskLinkLength, IsAtMostSixHundredBytes)
{
    const TaskLink longest = taskLink(kBase, taskWithLinkOf(kMaxLinkBytes));
    EXPECT_TRUE(longest.ok) << longest.fault;
    // The limit itself is still allowed; the first refusal comes at 601.
    EXPECT_EQ(longest.link.size(), kMaxLinkBytes);

    const TaskLink tooLong = taskLink(kBase, taskWithLinkOf(kMaxLinkBytes + 1));
    EXPECT_FALSE(tooLong.ok);
    // The length is reported for a refused link too, and the message derives from it how much has
    // to go: 601 - 600 = 1.
    EXPECT_EQ(tooLong.bytes, kMaxLinkBytes + 1);
    EXPECT_EQ(tooLong.fault, "Der Link hätte 601 Bytes; als QR-Code gut lesbar bleiben höchstens 600. Die Frage muss um "
                             "mindestens 1 Bytes kürzer sein (ein Umlaut zählt 6 Bytes, ein Leerzeichen 3).");

    // Each umlaut takes six bytes in the link.
    Task umlauts = exampleTask();
    umlauts.question = kLongestQuestion;
    const TaskLink encoded = taskLink(kBase, umlauts);
    EXPECT_FALSE(encoded.ok);
    // readQuestion accepts this question, since alone it is no longer than a link may be, but the
    // address and the other values come on top. The base has 36 bytes, the query up to and
    // including "&frage=" has 90, where the 7 is the length of that name, so the whole is 36 + 90
    // + 600 = 726.
    EXPECT_EQ(encoded.bytes, kBase.size() + kExampleQuery.find("&frage=") + 7 + 600);
}

TEST(TaskLinkLength, BlamesTheAddressWhereNoQuestionWouldFit)
{
    Task task = exampleTask();
    task.question.clear();
    // The base alone has 636 bytes. With the question already empty, asking for a shorter one
    // would not help, so the message names the address instead and quotes its first 40 bytes
    // followed by an ellipsis.
    const std::string base = kBase + std::string(kMaxLinkBytes, 'x');
    const TaskLink link = taskLink(base, task);
    EXPECT_FALSE(link.ok);
    EXPECT_EQ(link.fault, addressFault(base.substr(0, 40) + "…", "zu lang für einen Link von höchstens 600 Bytes"));
}

// The link's query as a browser gives it to the page: each value percent-decoded.
std::map<std::string, std::string> queryValues(const std::string& link)
{
    // Only percent sequences are decoded and a plus stays a plus. Reading it as a space, as form
    // data does, is not needed because the link writes spaces as %20.
    const auto decoded = [](const std::string& text) {
        std::string plain;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Two more characters must follow the percent sign for substr to take two hex digits.
            // After decoding, the index moves past them, and the loop adds the third step.
            if (text[i] == '%' && i + 2 < text.size()) {
                plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                plain += text[i];
            }
        }
        return plain;
    };
    std::map<std::string, std::string> values;
    std::size_t begin = link.find('?') + 1;
    while (begin <= link.size()) {
        // find gives npos after the last pair, the largest value there is, so min turns it into
        // the end of the text. The next begin then lies one past the size and ends the loop.
        const std::size_t end = std::min(link.find('&', begin), link.size());
        const std::string pair = link.substr(begin, end - begin);
        // Splits at the first equals sign. One inside a value is encoded as %3D, so it cannot be
        // taken for the separator.
        const std::size_t equals = pair.find('=');
        values[pair.substr(0, equals)] = decoded(pair.substr(equals + 1));
        begin = end + 1;
    }
    return values;
}

TEST(TaskLinkValues, ReadBackAsTheSameTask)
{
    // The values are chosen away from the defaults, for instance a target top of 401 instead of
    // 650, so a setting missing from the link cannot go unnoticed by falling back to its default.
    // The question holds the characters that would break a query or an HTML attribute, along with
    // some outside ASCII.
    Task task;
    task.start = TracerSettings{1234, 87, false, TargetRect{326, 401, 97, 12}};
    task.free = {Setting::Dispersion, Setting::TargetTop};
    task.goal = Goal{4, 12};
    task.question = "<b>Wo</b> & \"wie\"? 8,0 % + 3 = it's → 😀";
    const TaskLink link = taskLink(kBase, task);
    ASSERT_TRUE(link.ok) << link.fault;
    // None of these characters may stand raw in the link, so it can be pasted into text or a
    // quoted attribute without being cut off.
    EXPECT_EQ(link.link.find_first_of(" <>\"'`{}"), std::string::npos) << link.link;
    std::map<std::string, std::string> values = queryValues(link.link);
    Task read;
    // Reads the settings by their names, not by their place in the query. A name the link lacks
    // would come back as an empty text, and the check of value.ok would stop the test there.
    for (const Setting setting : kAllSettings) {
        const SettingValue value = parseSettingValue(setting, values[std::string(settingName(setting))]);
        ASSERT_TRUE(value.ok) << settingName(setting);
        assignSetting(read.start, setting, value.value);
    }
    read.free = readFreeSettings(values["frei"]).value;
    read.goal = readGoal(values["ziel"]).value;
    const TaskValue<std::string> question = readQuestion(values["frage"]);
    ASSERT_TRUE(question.ok) << question.reason;
    read.question = question.value;
    EXPECT_EQ(read, task);
    // Four settings and frei, ziel and frage make seven; a further name in the link would be one
    // that this test does not read back.
    EXPECT_EQ(values.size(), 7U);
}


struct GoalSentenceCase {
    const char* goal;
    const char* sentence;
};

class GoalSentence : public ::testing::TestWithParam<GoalSentenceCase> {};

TEST_P(GoalSentence, SaysWhatCountsAsSolved)
{
    const TaskValue<Goal> goal = readGoal(GetParam().goal);
    ASSERT_TRUE(goal.ok) << goal.reason;
    EXPECT_EQ(goalSentence(goal.value), GetParam().sentence);
}

// Five hits are put as "alle 5", fewer as "mindestens" so many of 5. The part about the spot
// appears only where a width was asked for, and "fleck:3" brings both parts because it implies
// five hits.
INSTANTIATE_TEST_SUITE_P(
    Goals, GoalSentence,
    ::testing::Values(GoalSentenceCase{"treffer:5", "Ziel: alle 5 Elektronen treffen das Target."},
                      GoalSentenceCase{"fleck:3", "Ziel: alle 5 Elektronen treffen das Target, der Fleck ist höchstens 3 px breit."},
                      GoalSentenceCase{"treffer:1", "Ziel: mindestens 1 von 5 Elektronen treffen das Target."},
                      GoalSentenceCase{"treffer:3,fleck:28",
                                       "Ziel: mindestens 3 von 5 Elektronen treffen das Target, der Fleck ist höchstens 28 px breit."}));

TEST(TaskView, SaysSolvedWithTheCodeOfTheSettingsShown)
{
    const Task task = exampleTask();
    BeamTracer tracer(gradientMap());

    // Before the first run there are no settings to judge, which nullopt stands for. The view must
    // then already show the question and the goal, but no code.
    const TaskView before = taskView(task, std::nullopt, tracer.tracks());
    EXPECT_EQ(before.heading, "Aufgabe");
    EXPECT_EQ(before.question, task.question);
    EXPECT_EQ(before.goal, "Ziel: alle 5 Elektronen treffen das Target, der Fleck ist höchstens 3 px breit.");
    EXPECT_FALSE(before.solved);
    EXPECT_EQ(before.code, "");
    EXPECT_EQ(before.status, "Noch nicht geschafft.");

    EXPECT_FALSE(taskView(task, task.start, tracer.trace(task.start)).solved);

    const TracerSettings solution{603, 239, true, {}};
    const TaskView solved = taskView(task, solution, tracer.trace(solution));
    ASSERT_TRUE(solved.solved);
    EXPECT_EQ(solved.status, "Geschafft! Dein Code: " + solved.code);
    // The code is not compared with a fixed text. It is read back with the task, and must give the
    // settings the view was made for, including the locked ones.
    const CodeReading read = readCode(task, solved.code);
    ASSERT_TRUE(read.ok) << read.fault;
    EXPECT_EQ(read.settings, solution);

    // The default settings meet the goal, but with the dispersion, which the task locks, changed.
    EXPECT_FALSE(taskView(task, TracerSettings{}, tracer.trace(TracerSettings{})).solved);
}

struct ThisComputerCase {
    const char* address;
    bool onlyHere;
};

class OnlyThisComputer : public ::testing::TestWithParam<ThisComputerCase> {};

TEST_P(OnlyThisComputer, IsAFileOrALoopbackHost)
{
    EXPECT_EQ(onlyThisComputer(GetParam().address), GetParam().onlyHere) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OnlyThisComputer,
    ::testing::Values(ThisComputerCase{"file:///media/stick/umlenkmagnet.html", true},
                      ThisComputerCase{"FILE:///C:/Unterricht/umlenkmagnet.html", true},
                      ThisComputerCase{"http://localhost:8000/umlenkmagnet.html", true},
                      ThisComputerCase{"http://LOCALHOST/", true},
                      ThisComputerCase{"http://127.0.0.1:8080/", true},
                      ThisComputerCase{"https://[::1]/umlenkmagnet.html", true},
                      ThisComputerCase{"http://0.0.0.0/", true},
                      ThisComputerCase{"http://lehrer@localhost/", true},
                      ThisComputerCase{"https://schule.example/physik/umlenkmagnet.html", false},
                      ThisComputerCase{"https://localhost.schule.example/", false},
                      ThisComputerCase{"http://127.0.0.1.example/", false},
                      ThisComputerCase{"http://[2001:db8::1]/", false},
                      ThisComputerCase{"http://192.168.1.20/umlenkmagnet.html", false},
                      // What is no address at all is not this computer's.
                      ThisComputerCase{"javascript:alert(1)", false}));


// The address's query, read back as the page reads its address, shows the same view: with a
// task, the task at its start, whatever was changed since.
TEST(AddressQuery, ReadsBackAsTheSameView)
{
    // The ampersand and the percent sign in the question would end or garble the value if they
    // went into the query unencoded.
    Task task = exampleTask();
    task.question = "Wo? <b>&</b> 8,0 %";
    // The members are the settings, the comparison, the diagram's axis and the task. The views go
    // from settings alone, over a comparison with an axis, to a task whose field has since been
    // moved to 603.
    const std::vector<AddressView> views{
        AddressView{exampleSettings(), std::nullopt, std::nullopt, std::nullopt},
        AddressView{TracerSettings{1234, 87, false, TargetRect{326, 401, 97, 12}}, exampleSettings(), Setting::Dispersion,
                    std::nullopt},
        AddressView{TracerSettings{603, 239, true, {}}, std::nullopt, Setting::FieldScale, task},
    };
    for (const AddressView& view : views) {
        const TaskLink link = sharedLink(kBase, view);
        ASSERT_TRUE(link.ok) << link.fault;
        EXPECT_EQ(link.link, std::string(kBase) + addressQuery(view));
        std::vector<NamedValue> named;
        // The map hands the values over sorted by name, not in the order of the address, so this
        // also checks that the reader does not depend on their order.
        for (const auto& [name, value] : queryValues(link.link)) {
            named.push_back({name, value});
        }
        const NamedValues read = readNamedValues(named);
        EXPECT_TRUE(read.faults.empty()) << link.link;
        // With a task the address carries the task's start and not the current settings: the third
        // view shows 603, but the field reads back as 630. A shared link therefore does not give
        // the solution away.
        EXPECT_EQ(read.settings, view.task ? view.task->start : view.settings);
        EXPECT_EQ(read.comparison, view.comparison);
        EXPECT_EQ(read.diagramAxis, view.diagramAxis);
        EXPECT_EQ(read.task, view.task);
    }
}

TEST(SharedLink, RefusesABaseThatIsNoAddressOrTooLong)
{
    const AddressView view{exampleSettings(), std::nullopt, std::nullopt, std::nullopt};
    EXPECT_FALSE(sharedLink("javascript:alert(1)", view).ok);
    const TaskLink tooLong = sharedLink("https://schule.example/" + std::string(600, 'a'), view);
    EXPECT_FALSE(tooLong.ok);
    // The address alone is already longer than the limit, so no view would fit. The test asks only
    // that the message names the limit of 600 and leaves its wording open.
    EXPECT_GT(tooLong.bytes, kMaxLinkBytes);
    EXPECT_NE(tooLong.fault.find("600"), std::string::npos) << tooLong.fault;
}

} // namespace
