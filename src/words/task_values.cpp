/*
 * Turns the three values of a task from text into typed values, and the free settings and the goal
 * back into text. Each reader checks step by step and returns at the first fault with the reason
 * and what is allowed, so a result with ok set has passed all of its reader's checks. The writers
 * use the same separators and names as the readers, and the goal's writer leaves out just what its
 * reader fills in.
 */
#include "words/task_values.h"

#include "words/address_text.h"
#include "words/message_texts.h"
#include "words/whole_number.h"

#include <algorithm>
#include <utility>

namespace umlenkmagnet {

namespace {

constexpr char kItemSeparator = ',';
constexpr char kNameSeparator = ':';

// The value is left at its default, so nothing read before the fault reaches the caller.
template <typename Value>
TaskValue<Value> rejected(std::string reason, std::string allowed)
{
    return TaskValue<Value>{false, Value{}, std::move(reason), std::move(allowed)};
}

// The items of a list joined by commas, empty ones too.
std::vector<std::string_view> items(std::string_view text)
{
    std::vector<std::string_view> found;
    std::size_t begin = 0;
    // The position just past the text still counts, so that a trailing comma yields a last empty
    // item: "a," gives "a" and "". After the last item begin is size + 1, which ends the loop.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(kItemSeparator, begin), text.size());
        found.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return found;
}

std::string conditionAllowed(std::string_view name, int max)
{
    return fillIn(kSettingTakesAllowed, {name, fillIn(kWholeNumberAllowed, {"1", std::to_string(max)})});
}

} // namespace

std::string freeSettingsAllowed()
{
    return fillIn(kFreeSettingsAllowed, {listText(settingNames())});
}

std::string goalAllowed()
{
    return fillIn(kGoalAllowed, {kHitsCondition, std::to_string(kParticleCount), kSpotCondition,
                                 std::to_string(kWidestSpot)});
}

std::string questionAllowed()
{
    return fillIn(kQuestionAllowed, {std::to_string(kMaxLinkBytes)});
}

TaskValue<std::vector<Setting>> readFreeSettings(std::string_view text)
{
    if (text.empty()) {
        return rejected<std::vector<Setting>>(std::string(kMissingValueReason), freeSettingsAllowed());
    }
    TaskValue<std::vector<Setting>> read;
    for (const std::string_view name : items(text)) {
        const auto* const setting = std::find_if(kAllSettings.begin(), kAllSettings.end(), [name](Setting candidate) {
            return sameWordAnyCase(settingName(candidate), name);
        });
        if (setting == kAllSettings.end()) {
            return rejected<std::vector<Setting>>(fillIn(kUnknownSettingReason, {name}), freeSettingsAllowed());
        }
        // Settings are compared rather than their spelling, so a repetition in another case is
        // found too.
        if (std::find(read.value.begin(), read.value.end(), *setting) != read.value.end()) {
            return rejected<std::vector<Setting>>(fillIn(kRepeatedSettingReason, {name}),
                                                  std::string(kEachSettingOnceAllowed));
        }
        read.value.push_back(*setting);
    }
    // Sorting goes by the enumerators' values, which is the order of kAllSettings only while that
    // array lists them in the same order.
    std::sort(read.value.begin(), read.value.end());
    read.ok = true;
    return read;
}

TaskValue<Goal> readGoal(std::string_view text)
{
    if (text.empty()) {
        return rejected<Goal>(std::string(kMissingValueReason), goalAllowed());
    }
    std::optional<int> hits;
    std::optional<int> widest;
    for (const std::string_view item : items(text)) {
        // The first colon splits the pair, so a second one falls into the number: "treffer:3:4"
        // gives the value "3:4", which is refused as no whole number.
        const std::size_t colon = item.find(kNameSeparator);
        if (colon == std::string_view::npos) {
            return rejected<Goal>(fillIn(kNotAPairReason, {item}), goalAllowed());
        }
        const std::string_view name = item.substr(0, colon);
        const bool isHits = sameWordAnyCase(name, kHitsCondition);
        if (!isHits && !sameWordAnyCase(name, kSpotCondition)) {
            return rejected<Goal>(fillIn(kUnknownConditionReason, {name}), goalAllowed());
        }
        // A reference, so that the repetition check and the assignment below act on the condition
        // this item names.
        std::optional<int>& condition = isHits ? hits : widest;
        if (condition) {
            return rejected<Goal>(fillIn(kRepeatedSettingReason, {name}), goalAllowed());
        }
        const std::string_view value = item.substr(colon + 1);
        const int max = isHits ? kParticleCount : kWidestSpot;
        const SettingValue number = readWholeNumber(value, 1, max);
        if (!number.ok) {
            return rejected<Goal>(fillIn(kPairFaultReason, {name, value, number.reason}), conditionAllowed(name, max));
        }
        condition = number.value;
    }
    TaskValue<Goal> read;
    read.ok = true;
    // "fleck:6" alone gives 5 hits and a width of 6; "treffer:3" alone gives 3 hits and no limit
    // on the width.
    read.value.minimumHits = hits.value_or(kParticleCount);
    read.value.widestSpot = widest;
    return read;
}

TaskValue<std::string> readQuestion(std::string_view text)
{
    if (text.empty()) {
        return rejected<std::string>(std::string(kMissingValueReason), questionAllowed());
    }
    if (!validUtf8(text)) {
        return rejected<std::string>(std::string(kNotUtf8Reason), questionAllowed());
    }
    if (holdsControlCharacter(text)) {
        return rejected<std::string>(std::string(kControlCharacterReason), questionAllowed());
    }
    // Measured as encoded, since that is what fills the link: a question mark takes three bytes
    // there, as %3F.
    const std::size_t bytes = queryComponent(text).size();
    if (bytes > kMaxLinkBytes) {
        return rejected<std::string>(fillIn(kQuestionTooLongReason, {std::to_string(bytes)}), questionAllowed());
    }
    TaskValue<std::string> read;
    read.ok = true;
    read.value = std::string(text);
    return read;
}

std::string freeSettingsText(const std::vector<Setting>& free)
{
    std::string text;
    for (const Setting setting : free) {
        if (!text.empty()) {
            text += kItemSeparator;
        }
        text += settingName(setting);
    }
    return text;
}

std::string goalText(const Goal& goal)
{
    std::string text;
    const auto add = [&text](std::string_view name, int value) {
        if (!text.empty()) {
            text += kItemSeparator;
        }
        text += std::string(name) + kNameSeparator + std::to_string(value);
    };
    // The hits are left out only where a width is given and all tracks must hit, which readGoal
    // assumes by itself. All five hits without a width still give "treffer:5", so the text is
    // never empty.
    if (goal.minimumHits != kParticleCount || !goal.widestSpot) {
        add(kHitsCondition, goal.minimumHits);
    }
    if (goal.widestSpot) {
        add(kSpotCondition, *goal.widestSpot);
    }
    return text;
}

} // namespace umlenkmagnet
