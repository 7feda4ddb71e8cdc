#include "words/named_values.h"

#include "diagram/diagram_curves.h"
#include "words/comparison_text.h"
#include "words/message_texts.h"
#include "words/printable_text.h"
#include "words/setting_value.h"
#include "words/task_values.h"

#include <algorithm>
#include <iterator>

namespace umlenkmagnet {

namespace {

// The values given under one name, in their order.
std::vector<std::string_view> valuesNamed(const std::vector<NamedValue>& values, std::string_view name)
{
    std::vector<std::string_view> found;
    for (const NamedValue& value : values) {
        if (value.name == name) {
            found.push_back(value.value);
        }
    }
    return found;
}

// The one value under the name, or none: a missing or repeated one adds its fault.
std::optional<std::string_view> singleValue(const std::vector<NamedValue>& values, std::string_view name,
                                            std::vector<std::string>& faults)
{
    const std::vector<std::string_view> found = valuesNamed(values, name);
    if (found.size() > 1) {
        faults.push_back(fillIn(kRepeatedValueMessage, {name, allowedValuesOf(name)}));
        return std::nullopt;
    }
    if (found.size() == 1 && found.front().empty()) {
        faults.push_back(fillIn(kMissingValueMessage, {name, allowedValuesOf(name)}));
        return std::nullopt;
    }
    return found.empty() ? std::nullopt : std::optional<std::string_view>(found.front());
}

std::string badValue(std::string_view name, std::string_view value, std::string_view reason, std::string_view allowed)
{
    return fillIn(kBadValueMessage, {name, quotedValue(value), reason, allowed});
}

// Why a value of one of the other names was not taken, and what would be right (both German).
struct Refusal {
    std::string reason;
    std::string allowed;
};

// What the values set while they are read. The task's parts are put together at the end:
// the free settings make it, and a goal or a question counts only with them.
struct Reading {
    NamedValues read;
    bool freeSettingsGiven = false;
    std::optional<std::vector<Setting>> freeSettings;
    std::optional<Goal> goal;
    std::optional<std::string> question;
};

// A name that a start may give besides the settings: what it takes, for messages, and how
// its value is read into what the start's values set. The settings are read first, so
// that a value may build on them.
struct OtherName {
    std::string_view name;
    std::string (*allowed)();
    std::optional<Refusal> (*read)(std::string_view text, Reading& reading);
};

std::optional<Refusal> readComparison(std::string_view text, Reading& reading)
{
    const ComparisonParse parsed = parseComparison(text, reading.read.settings);
    if (!parsed.ok) {
        return Refusal{printableText(parsed.reason), parsed.allowed};
    }
    reading.read.comparison = parsed.settings;
    return std::nullopt;
}

std::optional<Refusal> readDiagramAxis(std::string_view text, Reading& reading)
{
    reading.read.diagramAxis = diagramAxisNamed(text);
    if (!reading.read.diagramAxis) {
        return Refusal{std::string(kUnknownWordReason), allowedDiagramAxes()};
    }
    return std::nullopt;
}

// One of the task's values, kept where it is right; a goal or a question needs the free settings.
template <typename Value>
std::optional<Refusal> readTaskValue(const TaskValue<Value>& parsed, std::string_view name, bool needsFreeSettings,
                                     const Reading& reading, std::optional<Value>& kept)
{
    if (!parsed.ok) {
        return Refusal{printableText(parsed.reason), parsed.allowed};
    }
    if (needsFreeSettings && !reading.freeSettingsGiven) {
        return Refusal{fillIn(kNoTaskWithoutFreeSettingsReason, {kFreeSettingsName}),
                       fillIn(kOnlyWithFreeSettingsAllowed, {name, kFreeSettingsName})};
    }
    kept = parsed.value;
    return std::nullopt;
}

std::optional<Refusal> readFree(std::string_view text, Reading& reading)
{
    return readTaskValue(readFreeSettings(text), kFreeSettingsName, false, reading, reading.freeSettings);
}

std::optional<Refusal> readTaskGoal(std::string_view text, Reading& reading)
{
    return readTaskValue(readGoal(text), kGoalName, true, reading, reading.goal);
}

std::optional<Refusal> readTaskQuestion(std::string_view text, Reading& reading)
{
    return readTaskValue(readQuestion(text), kQuestionName, true, reading, reading.question);
}

// In the order their faults are reported, after the settings'.
constexpr OtherName kOtherNames[] = {
    {kComparisonName, comparisonAllowed, readComparison},
    {kDiagramAxisName, allowedDiagramAxes, readDiagramAxis},
    {kFreeSettingsName, freeSettingsAllowed, readFree},
    {kGoalName, goalAllowed, readTaskGoal},
    {kQuestionName, questionAllowed, readTaskQuestion},
};

} // namespace

std::vector<std::string_view> valueNames()
{
    std::vector<std::string_view> names = settingNames();
    for (const OtherName& other : kOtherNames) {
        names.push_back(other.name);
    }
    return names;
}

std::string allowedValuesOf(std::string_view name)
{
    if (const std::optional<Setting> setting = settingNamed(name)) {
        return allowedValues(*setting);
    }
    const auto* const other = std::find_if(std::begin(kOtherNames), std::end(kOtherNames),
                                           [name](const OtherName& row) { return row.name == name; });
    return other == std::end(kOtherNames) ? std::string() : other->allowed();
}

NamedValues readNamedValues(const std::vector<NamedValue>& values)
{
    Reading reading;
    NamedValues& read = reading.read;
    for (const SettingFacts& facts : kSettingFacts) {
        const std::optional<std::string_view> text = singleValue(values, facts.name, read.faults);
        if (!text) {
            continue;
        }
        const SettingValue parsed = parseSettingValue(facts.setting, *text);
        if (parsed.ok) {
            facts.write(read.settings, parsed.value);
            read.settingsGiven = true;
        } else {
            read.faults.push_back(badValue(facts.name, *text, parsed.reason, allowedValues(facts.setting)));
        }
    }
    reading.freeSettingsGiven = !valuesNamed(values, kFreeSettingsName).empty();
    for (const OtherName& other : kOtherNames) {
        if (const std::optional<std::string_view> text = singleValue(values, other.name, read.faults)) {
            if (const std::optional<Refusal> refusal = other.read(*text, reading)) {
                read.faults.push_back(badValue(other.name, *text, refusal->reason, refusal->allowed));
            }
        }
    }
    // A task is set only as given: a wrong goal or question sets none, rather than another one.
    const auto given = [&values](std::string_view name) { return !valuesNamed(values, name).empty(); };
    if (reading.freeSettings && given(kGoalName) == reading.goal.has_value()
        && given(kQuestionName) == reading.question.has_value()) {
        read.task = Task{read.settings, *reading.freeSettings, reading.goal.value_or(Goal{}),
                         reading.question.value_or(std::string())};
    }
    const std::vector<std::string_view> known = valueNames();
    std::vector<std::string_view> unknown;
    for (const NamedValue& value : values) {
        if (std::find(known.begin(), known.end(), value.name) == known.end()
            && std::find(unknown.begin(), unknown.end(), value.name) == unknown.end()) {
            unknown.push_back(value.name);
            read.faults.push_back(fillIn(kUnknownNameMessage, {quotedValue(value.name), listText(known)}));
        }
    }
    return read;
}

} // namespace umlenkmagnet
