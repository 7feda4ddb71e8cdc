#pragma once

#include "words/interface_texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// Scroll-bar positions are thousandths of the quantity they set: field scale position
// 630 is s = 0.630, dispersion position 239 is b = 0.239.
inline constexpr double kPositionsPerUnit = 1000.0;

/// The quantity a scroll-bar position stands for (field scale s or dispersion fraction b).
constexpr double fractionOfPosition(int position) { return position / kPositionsPerUnit; }

// The speed of the middle particle; the others differ from it by the dispersion fraction.
inline constexpr double kMiddleSpeed = 3.0;

// Offset of the drawing area within the window; the target is placed in window coordinates.
inline constexpr int kDrawingAreaOffset = 8;

// What one scroll bar allows: its range, its value at start, and its arrow and page steps.
struct SettingRange {
    int min;
    int max;
    int defaultValue;
    int smallChange;
    int largeChange;

    constexpr bool contains(int value) const { return min <= value && value <= max; }

    friend bool operator==(const SettingRange&, const SettingRange&) = default;
};

inline constexpr SettingRange kFieldScaleRange{0, 2000, 615, 1, 10};
inline constexpr SettingRange kDispersionRange{0, 300, 0, 3, 3};
// The target's top in window coordinates; the bar has its minimum at the top.
inline constexpr SettingRange kTargetTopRange{400, 660, 650, 1, 1};

// "Beispiel" sets these two positions.
inline constexpr int kExampleFieldScale = 630;
inline constexpr int kExampleDispersion = 239;

struct Pixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// The target rectangle in window client coordinates.
struct TargetRect {
    int left = 326;
    int top = kTargetTopRange.defaultValue;
    int width = 97;
    int height = 12;

    /// Whether drawing-area pixel p lies strictly inside the target.
    constexpr bool containsStrictly(Pixel p) const
    {
        return top - kDrawingAreaOffset < p.y && p.y < top - kDrawingAreaOffset + height
            && left - kDrawingAreaOffset < p.x && p.x < left - kDrawingAreaOffset + width;
    }

    friend bool operator==(const TargetRect&, const TargetRect&) = default;
};

// The four values a run reads from the controls.
struct TracerSettings {
    int fieldScalePosition = kFieldScaleRange.defaultValue;
    int dispersionPosition = kDispersionRange.defaultValue;
    bool gradientOn = true;
    TargetRect target;

    friend bool operator==(const TracerSettings&, const TracerSettings&) = default;
};

// The settings as the command line and the web page's address name them, in the order of
// their rows in kSettingFacts.
enum class Setting { FieldScale, Dispersion, Gradient, TargetTop };

inline constexpr std::string_view kGradientOnWord = "ein";
inline constexpr std::string_view kGradientOffWord = "aus";

// How a setting's value is written beside its scroll bar, in the legend and in the caption.
enum class ValueForm {
    Fraction,      // the quantity the position stands for, with the row's decimals: "0,630"
    SpeedStep,     // the step between neighbouring speeds in percent: "8,0 %", or "monoenergetisch" at 0
    WholeNumber,   // the position as it is: "650"
    OnOrOff,       // kGradientOnWord or kGradientOffWord
};

// Everything the core knows of one setting. The value is a whole number: a scroll bar's
// position, or 1 for on and 0 for off.
struct SettingFacts {
    Setting setting;
    std::string_view name;              // on the command line and in the page's address
    std::string_view label;             // before its value in the legend's lines and the diagram's caption
    std::optional<SettingRange> range;  // its scroll bar's; none for a setting that is on or off
    std::optional<int> example;         // what "Beispiel" sets; none where it leaves the setting as it is
    ValueForm form;
    int decimals;                       // for the forms with decimals
    int (*read)(const TracerSettings&);
    void (*write)(TracerSettings&, int);
};

// One row per setting, in the order in which faults, the legend, the diagram's caption and
// saved files' names name the settings.
inline constexpr std::array<SettingFacts, 4> kSettingFacts{{
    {Setting::FieldScale, "magnetfeld", kFieldScaleLabel, kFieldScaleRange, kExampleFieldScale, ValueForm::Fraction, 3,
     [](const TracerSettings& settings) { return settings.fieldScalePosition; },
     [](TracerSettings& settings, int value) { settings.fieldScalePosition = value; }},
    {Setting::Dispersion, "dispersion", kDispersionLabel, kDispersionRange, kExampleDispersion, ValueForm::SpeedStep, 1,
     [](const TracerSettings& settings) { return settings.dispersionPosition; },
     [](TracerSettings& settings, int value) { settings.dispersionPosition = value; }},
    {Setting::Gradient, "gradient", kGradientLabel, std::nullopt, std::nullopt, ValueForm::OnOrOff, 0,
     [](const TracerSettings& settings) { return settings.gradientOn ? 1 : 0; },
     [](TracerSettings& settings, int value) { settings.gradientOn = value != 0; }},
    {Setting::TargetTop, "target", kTargetLabel, kTargetTopRange, std::nullopt, ValueForm::WholeNumber, 0,
     [](const TracerSettings& settings) { return settings.target.top; },
     [](TracerSettings& settings, int value) { settings.target.top = value; }},
}};

/// The row of the setting.
constexpr const SettingFacts& settingFacts(Setting setting)
{
    return kSettingFacts[static_cast<std::size_t>(setting)];
}

/// The settings in the order of their rows.
constexpr std::array<Setting, kSettingFacts.size()> settingsOfTheRows()
{
    std::array<Setting, kSettingFacts.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = kSettingFacts[i].setting;
    }
    return all;
}

inline constexpr std::array<Setting, kSettingFacts.size()> kAllSettings = settingsOfTheRows();

/// The start settings with the example's values, which only some settings have.
constexpr TracerSettings exampleSettings()
{
    TracerSettings settings;
    for (const SettingFacts& facts : kSettingFacts) {
        if (facts.example) {
            facts.write(settings, *facts.example);
        }
    }
    return settings;
}

namespace settings_checks {

constexpr bool rowsInOrderOfTheSettings()
{
    for (std::size_t i = 0; i < kSettingFacts.size(); ++i) {
        if (static_cast<std::size_t>(kSettingFacts[i].setting) != i) {
            return false;
        }
    }
    return true;
}

// A scroll bar starts where the settings at start have it, it takes what it writes back,
// and a setting is on or off exactly where it has no scroll bar.
constexpr bool rowsAgreeWithTheSettings()
{
    for (const SettingFacts& facts : kSettingFacts) {
        TracerSettings settings;
        if (facts.range) {
            if (facts.read(settings) != facts.range->defaultValue
                || (facts.example && !facts.range->contains(*facts.example))) {
                return false;
            }
            facts.write(settings, facts.range->max);
            if (facts.read(settings) != facts.range->max) {
                return false;
            }
        }
        if (facts.range.has_value() == (facts.form == ValueForm::OnOrOff)) {
            return false;
        }
    }
    return true;
}

} // namespace settings_checks

static_assert(settings_checks::rowsInOrderOfTheSettings(), "the rows of kSettingFacts follow the values of Setting");
static_assert(settings_checks::rowsAgreeWithTheSettings(), "a row of kSettingFacts disagrees with TracerSettings");

/// The setting's name: "magnetfeld", "dispersion", "gradient" or "target".
std::string_view settingName(Setting setting);

/// The settings' names, in the order of kAllSettings.
std::vector<std::string_view> settingNames();

/// The setting of that name, written as settingName writes it; none for any other name.
std::optional<Setting> settingNamed(std::string_view name);

/// Names listed for a message, as "a, b und c".
std::string listText(const std::vector<std::string_view>& names);

/// The range and steps of a setting's scroll bar. The gradient has no scroll bar and
/// must not be asked for: asking throws std::bad_optional_access.
const SettingRange& settingRange(Setting setting);

/// The setting's value in the given settings; the gradient is 1 for on and 0 for off.
int settingValue(const TracerSettings& settings, Setting setting);

/// Sets one setting; the gradient takes 1 for on and 0 for off.
void assignSetting(TracerSettings& settings, Setting setting, int value);

/// The setting's value as text, as it is written in an argument or an address.
std::string settingText(const TracerSettings& settings, Setting setting);

// A setting's value read from text: either ok with the value, or the German reason why not.
struct SettingValue {
    bool ok = false;
    int value = 0;
    std::string reason;
};

/// Whether two words are the same but for the case of their ASCII letters, as the words a
/// value may be ("ein", "aus", an axis's name) are read.
bool sameWordAnyCase(std::string_view a, std::string_view b);

} // namespace umlenkmagnet
