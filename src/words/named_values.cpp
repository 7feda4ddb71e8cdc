#include "words/named_values.h"

#include "diagram/diagram_curves.h"
#include "words/comparison_text.h"
#include "words/message_texts.h"
#include "words/printable_text.h"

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

// A name that a start may give besides the settings: what it takes, for messages, and how
// its value is read into what the start's values set. The settings are read first, so
// that a value may build on them.
struct OtherName {
    std::string_view name;
    std::string (*allowed)();
    std::optional<Refusal> (*read)(std::string_view text, NamedValues& read);
};

std::optional<Refusal> readComparison(std::string_view text, NamedValues& read)
{
    const ComparisonParse parsed = parseComparison(text, read.settings);
    if (!parsed.ok) {
        return Refusal{printableText(parsed.reason), parsed.allowed};
    }
    read.comparison = parsed.settings;
    return std::nullopt;
}

std::optional<Refusal> readDiagramAxis(std::string_view text, NamedValues& read)
{
    read.diagramAxis = diagramAxisNamed(text);
    if (!read.diagramAxis) {
        return Refusal{std::string(kUnknownWordReason), allowedDiagramAxes()};
    }
    return std::nullopt;
}

// In the order their faults are reported, after the settings'.
constexpr OtherName kOtherNames[] = {
    {kComparisonName, comparisonAllowed, readComparison},
    {kDiagramAxisName, allowedDiagramAxes, readDiagramAxis},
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
    NamedValues read;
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
    for (const OtherName& other : kOtherNames) {
        if (const std::optional<std::string_view> text = singleValue(values, other.name, read.faults)) {
            if (const std::optional<Refusal> refusal = other.read(*text, read)) {
                read.faults.push_back(badValue(other.name, *text, refusal->reason, refusal->allowed));
            }
        }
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
