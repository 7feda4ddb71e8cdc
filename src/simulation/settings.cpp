/*
 * Answers questions about a setting from its row in kSettingFacts, where values are read and
 * written through the row's function pointers. Lookups by Setting index the table directly, while
 * settingNamed searches it by name.
 */
#include "simulation/settings.h"

#include "words/message_texts.h"

#include <algorithm>

namespace umlenkmagnet {

bool sameWordAnyCase(std::string_view a, std::string_view b)
{
    // Folds only A to Z; other bytes, such as those of UTF-8 umlauts, must match exactly.
    const auto lower = [](char c) { return 'A' <= c && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first because this std::equal reads as many characters from b as a
    // has.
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
            // With three names, i = 1 gets kListSeparator and i = 2 kLastListSeparator; a single
            // name gets neither.
            text += i + 1 == names.size() ? kLastListSeparator : kListSeparator;
        }
        text += names[i];
    }
    return text;
}

int settingValue(const TracerSettings& settings, Setting setting)
{
    return settingFacts(setting).read(settings);
}

void assignSetting(TracerSettings& settings, Setting setting, int value)
{
    // The value is stored without a check against the setting's range.
    settingFacts(setting).write(settings, value);
}

std::string settingText(const TracerSettings& settings, Setting setting)
{
    const SettingFacts& facts = settingFacts(setting);
    if (facts.form == ValueForm::OnOrOff) {
        return std::string(facts.read(settings) != 0 ? kGradientOnWord : kGradientOffWord);
    }
    // A field scale of 630 is written as "630", the position itself, not "0,630".
    return std::to_string(facts.read(settings));
}

} // namespace umlenkmagnet
