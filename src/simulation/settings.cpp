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
    switch (setting) {
    case Setting::FieldScale:
        return kFieldScaleRange;
    case Setting::Dispersion:
        return kDispersionRange;
    case Setting::TargetTop:
    case Setting::Gradient:
        break;
    }
    return kTargetTopRange;
}

std::string_view settingName(Setting setting)
{
    switch (setting) {
    case Setting::FieldScale:
        return "magnetfeld";
    case Setting::Dispersion:
        return "dispersion";
    case Setting::Gradient:
        return "gradient";
    case Setting::TargetTop:
        break;
    }
    return "target";
}

std::vector<std::string_view> settingNames()
{
    std::vector<std::string_view> names(kAllSettings.size());
    std::transform(kAllSettings.begin(), kAllSettings.end(), names.begin(), settingName);
    return names;
}

std::optional<Setting> settingNamed(std::string_view name)
{
    for (const Setting setting : kAllSettings) {
        if (settingName(setting) == name) {
            return setting;
        }
    }
    return std::nullopt;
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
    if (setting == Setting::Gradient) {
        return fillIn(kEitherWordAllowed, {kGradientOnWord, kGradientOffWord});
    }
    const SettingRange& range = settingRange(setting);
    return fillIn(kWholeNumberAllowed, {std::to_string(range.min), std::to_string(range.max)});
}

int settingValue(const TracerSettings& settings, Setting setting)
{
    switch (setting) {
    case Setting::FieldScale:
        return settings.fieldScalePosition;
    case Setting::Dispersion:
        return settings.dispersionPosition;
    case Setting::Gradient:
        return settings.gradientOn ? 1 : 0;
    case Setting::TargetTop:
        break;
    }
    return settings.target.top;
}

void assignSetting(TracerSettings& settings, Setting setting, int value)
{
    switch (setting) {
    case Setting::FieldScale:
        settings.fieldScalePosition = value;
        return;
    case Setting::Dispersion:
        settings.dispersionPosition = value;
        return;
    case Setting::Gradient:
        settings.gradientOn = value != 0;
        return;
    case Setting::TargetTop:
        settings.target.top = value;
        return;
    }
}

std::string settingText(const TracerSettings& settings, Setting setting)
{
    if (setting == Setting::Gradient) {
        return std::string(settings.gradientOn ? kGradientOnWord : kGradientOffWord);
    }
    return std::to_string(settingValue(settings, setting));
}

SettingValue parseSettingValue(Setting setting, std::string_view text)
{
    if (text.empty()) {
        return rejected(kMissingValueReason);
    }
    if (setting == Setting::Gradient) {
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
    if (error == std::errc::result_out_of_range || !settingRange(setting).contains(number)) {
        return rejected(kOutOfRangeReason);
    }
    return SettingValue{true, number, {}};
}

} // namespace umlenkmagnet
