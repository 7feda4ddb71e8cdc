#include "words/named_values.h"

#include "diagram/diagram_curves.h"
#include "words/comparison_text.h"
#include "words/message_texts.h"
#include "words/printable_text.h"

#include <algorithm>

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

} // namespace

std::vector<std::string_view> valueNames()
{
    std::vector<std::string_view> names = settingNames();
    names.push_back(kComparisonName);
    names.push_back(kDiagramAxisName);
    return names;
}

std::string allowedValuesOf(std::string_view name)
{
    if (const std::optional<Setting> setting = settingNamed(name)) {
        return allowedValues(*setting);
    }
    if (name == kComparisonName) {
        return comparisonAllowed();
    }
    return name == kDiagramAxisName ? allowedDiagramAxes() : std::string();
}

NamedValues readNamedValues(const std::vector<NamedValue>& values)
{
    NamedValues read;
    for (const Setting setting : kAllSettings) {
        const std::string_view name = settingName(setting);
        const std::optional<std::string_view> text = singleValue(values, name, read.faults);
        if (!text) {
            continue;
        }
        const SettingValue parsed = parseSettingValue(setting, *text);
        if (parsed.ok) {
            assignSetting(read.settings, setting, parsed.value);
            read.settingsGiven = true;
        } else {
            read.faults.push_back(badValue(name, *text, parsed.reason, allowedValues(setting)));
        }
    }
    if (const std::optional<std::string_view> text = singleValue(values, kComparisonName, read.faults)) {
        const ComparisonParse parsed = parseComparison(*text, read.settings);
        if (parsed.ok) {
            read.comparison = parsed.settings;
        } else {
            read.faults.push_back(badValue(kComparisonName, *text, printableText(parsed.reason), parsed.allowed));
        }
    }
    if (const std::optional<std::string_view> text = singleValue(values, kDiagramAxisName, read.faults)) {
        read.diagramAxis = diagramAxisNamed(*text);
        if (!read.diagramAxis) {
            read.faults.push_back(badValue(kDiagramAxisName, *text, kUnknownWordReason, allowedDiagramAxes()));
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
