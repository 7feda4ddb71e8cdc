#include "simulation/settings.h"

#include "words/message_texts.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace umlenkmagnet {

namespace {

SettingValue rejected(std::string_view reason)
{
    return SettingValue{false, 0, std::string(reason)};
}

} // namespace

bool sameWordAnyCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return 'A' <= c && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

const SettingRange& settingRange(Setting setting)
{
    return settingFacts(setting).range.value();
}

std::string_view settingName(Setting setting)
{
    return settingFacts(setting).name;
}

std::vector<std::string_view> settingNames()
{
    std::vector<std::string_view> names;
    names.reserve(kSettingFacts.size());
    for (const SettingFacts& facts : kSettingFacts) {
        names.push_back(facts.name);
    }
    return names;
}

std::optional<Setting> settingNamed(std::string_view name)
{
    const auto* const facts = std::find_if(kSettingFacts.begin(), kSettingFacts.end(),
                                           [name](const SettingFacts& row) { return row.name == name; });
    return facts == kSettingFacts.end() ? std::nullopt : std::optional<Setting>(facts->setting);
}

std::string listText(const std::vector<std::string_view>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += i + 1 == names.size() ? kLastListSeparator : kListSeparator;
        }
        text += names[i];
    }
    return text;
}

std::string allowedValues(Setting setting)
{
    const std::optional<SettingRange>& range = settingFacts(setting).range;
    if (!range) {
        return fillIn(kEitherWordAllowed, {kGradientOnWord, kGradientOffWord});
    }
    return fillIn(kWholeNumberAllowed, {std::to_string(range->min), std::to_string(range->max)});
}

int settingValue(const TracerSettings& settings, Setting setting)
{
    return settingFacts(setting).read(settings);
}

void assignSetting(TracerSettings& settings, Setting setting, int value)
{
    settingFacts(setting).write(settings, value);
}

std::string settingText(const TracerSettings& settings, Setting setting)
{
    const SettingFacts& facts = settingFacts(setting);
    if (facts.form == ValueForm::OnOrOff) {
        return std::string(facts.read(settings) != 0 ? kGradientOnWord : kGradientOffWord);
    }
    return std::to_string(facts.read(settings));
}

SettingValue parseSettingValue(Setting setting, std::string_view text)
{
    if (text.empty()) {
        return rejected(kMissingValueReason);
    }
    const std::optional<SettingRange>& range = settingFacts(setting).range;
    if (!range) {
        if (sameWordAnyCase(text, kGradientOnWord)) {
            return SettingValue{true, 1, {}};
        }
        if (sameWordAnyCase(text, kGradientOffWord)) {
            return SettingValue{true, 0, {}};
        }
        return rejected(kUnknownWordReason);
    }
    // A plus sign before the digits, as a number may be written by hand, is taken; it
    // must stand right before a digit, so that "+-5" or "++5" stay refused.
    if (text.size() > 1 && text.front() == '+' && '0' <= text[1] && text[1] <= '9') {
        text.remove_prefix(1);
    }
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
        return rejected(kNotWholeNumberReason);
    }
    if (error == std::errc::result_out_of_range || !range->contains(number)) {
        return rejected(kOutOfRangeReason);
    }
    return SettingValue{true, number, {}};
}

} // namespace umlenkmagnet
