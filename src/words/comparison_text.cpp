/*
 * Converts between comparison settings and their text form of name and value pairs.
 * parseComparison walks the pairs from left to right, writes each value over a copy of the base
 * settings and stops at the first fault. comparisonText writes the settings in the order of
 * kAllSettings with the same two separators, which both directions must share.
 */
#include "words/comparison_text.h"

#include "words/interface_texts.h"
#include "words/message_texts.h"
#include "words/readout.h"
#include "words/setting_value.h"

#include <algorithm>
#include <array>

namespace umlenkmagnet {

namespace {

constexpr char kPairSeparator = ',';
constexpr char kNameSeparator = ':';

// Builds a fresh result, so values already read from earlier pairs do not reach the caller.
ComparisonParse rejected(std::string reason, std::string allowed)
{
    ComparisonParse parse;
    parse.reason = std::move(reason);
    parse.allowed = std::move(allowed);
    return parse;
}

} // namespace

std::string comparisonAllowed()
{
    return fillIn(kPairsAllowed, {listText(settingNames())});
}

ComparisonParse parseComparison(std::string_view text, const TracerSettings& base)
{
    if (text.empty()) {
        return rejected(std::string(kMissingValueReason), comparisonAllowed());
    }
    ComparisonParse parse;
    parse.settings = base;
    // One flag for each row of kSettingFacts, to catch a setting named twice.
    std::array<bool, kSettingFacts.size()> named{};
    std::size_t begin = 0;
    // The "<=" lets a trailing comma count: after "gradient:aus," begin is 13, the text's size,
    // and the empty pair is refused for its missing colon. After a last pair without a comma,
    // begin is size + 1 and the loop ends.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(kPairSeparator, begin), text.size());
        const std::string_view pair = text.substr(begin, end - begin);
        begin = end + 1;
        const std::size_t colon = pair.find(kNameSeparator);
        if (colon == std::string_view::npos) {
            return rejected(fillIn(kNotAPairReason, {pair}), comparisonAllowed());
        }
        const std::string_view name = pair.substr(0, colon);
        const auto* const facts = std::find_if(kSettingFacts.begin(), kSettingFacts.end(),
                                               [name](const SettingFacts& row) { return sameWordAnyCase(row.name, name); });
        if (facts == kSettingFacts.end()) {
            return rejected(fillIn(kUnknownSettingReason, {name}), comparisonAllowed());
        }
        const auto index = static_cast<std::size_t>(facts - kSettingFacts.begin());
        if (named[index]) {
            return rejected(fillIn(kRepeatedSettingReason, {name}), std::string(kEachSettingOnceAllowed));
        }
        named[index] = true;
        // Split at the first colon, so a further one belongs to the value and is left to
        // parseSettingValue to judge.
        const std::string_view value = pair.substr(colon + 1);
        const SettingValue parsed = parseSettingValue(facts->setting, value);
        if (!parsed.ok) {
            return rejected(fillIn(kPairFaultReason, {name, value, parsed.reason}),
                            fillIn(kSettingTakesAllowed, {name, allowedValues(facts->setting)}));
        }
        facts->write(parse.settings, parsed.value);
    }
    parse.ok = true;
    return parse;
}

std::string comparisonText(const TracerSettings& settings)
{
    std::string text;
    for (const Setting setting : kAllSettings) {
        if (!text.empty()) {
            text += kPairSeparator;
        }
        text += std::string(settingName(setting)) + kNameSeparator + settingText(settings, setting);
    }
    return text;
}

} // namespace umlenkmagnet
