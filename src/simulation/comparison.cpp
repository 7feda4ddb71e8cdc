/*
 * Turns tracer settings into one line of text and back, and words the legend and the target
 * outline that go with a comparison. Parsing walks the text pair by pair, looks each name up in
 * kAllSettings and passes the value through parseSettingValue to assignSetting; the first fault
 * ends it through rejected(). Writing uses the same table and separators, so both directions name
 * the settings alike. Nothing is kept between calls.
 */
#include "comparison.h"

#include "readout.h"

#include <array>

namespace umlenkmagnet {

namespace {

constexpr char kPairSeparator = ',';
constexpr char kNameSeparator = ':';

std::string namesText()
{
    std::string text;
    for (std::size_t i = 0; i < kAllSettings.size(); ++i) {
        if (i > 0) {
            text += i + 1 == kAllSettings.size() ? " und " : ", ";
        }
        text += settingName(kAllSettings[i]);
    }
    return text;
}


ComparisonParse rejected(std::string reason, std::string allowed)
{
    // The flag ok keeps its default of false, and the settings are default ones rather than the
    // caller's base, so test ok before using them.
    ComparisonParse parse;
    parse.reason = std::move(reason);
    parse.allowed = std::move(allowed);
    return parse;
}

const Setting* settingNamed(std::string_view name)
{
    for (const Setting& setting : kAllSettings) {
        if (settingName(setting) == name) {
            return &setting;
        }
    }
    return nullptr;
}

} // namespace

std::vector<Pixel> targetOutline(const TargetRect& target)
{
    const int left = target.left - kDrawingAreaOffset;
    const int top = target.top - kDrawingAreaOffset;
    // Both ends are pixels of the target itself, hence the minus one: a left of 10 and a width of
    // 5 give a right of 14.
    const int right = left + target.width - 1;
    const int bottom = top + target.height - 1;
    // The first corner comes again at the end, so that joining neighbours in the list gives all
    // four sides.
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

std::string comparisonAllowed()
{
    return "Paare name:wert, durch Kommas getrennt, mit den Namen " + namesText();
}

ComparisonParse parseComparison(std::string_view text, const TracerSettings& base)
{
    if (text.empty()) {
        return rejected("Wert fehlt", comparisonAllowed());
    }
    ComparisonParse parse;
    parse.settings = base;
    std::array<bool, kAllSettings.size()> named{};
    std::size_t begin = 0;
    // The test admits begin == size so that a trailing comma is noticed: "target:650," has 11
    // characters, the second round starts at 11, and its empty pair is rejected. Without that
    // comma begin becomes size + 1 and the loop stops.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(kPairSeparator, begin), text.size());
        const std::string_view pair = text.substr(begin, end - begin);
        begin = end + 1;
        const std::size_t colon = pair.find(kNameSeparator);
        if (colon == std::string_view::npos) {
            return rejected("»" + std::string(pair) + "« ist kein Paar name:wert", comparisonAllowed());
        }
        const std::string_view name = pair.substr(0, colon);
        const Setting* setting = settingNamed(name);
        if (setting == nullptr) {
            return rejected("unbekannte Einstellung »" + std::string(name) + "«", comparisonAllowed());
        }
        // The enumerator serves as index, so the values of Setting must stay below
        // kAllSettings.size().
        const auto index = static_cast<std::size_t>(*setting);
        if (named[index]) {
            return rejected(std::string(name) + " ist mehrfach angegeben", "jede Einstellung höchstens einmal");
        }
        named[index] = true;
        const std::string_view value = pair.substr(colon + 1);
        const SettingValue parsed = parseSettingValue(*setting, value);
        if (!parsed.ok) {
            return rejected(std::string(name) + " »" + std::string(value) + "«: " + parsed.reason,
                            std::string(name) + " nimmt " + allowedValues(*setting));
        }
        // Writes into the copy of base; if a later pair fails, this copy is dropped whole.
        assignSetting(parse.settings, *setting, parsed.value);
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

std::string legendLine(std::string_view label, const TracerSettings& settings, const SpotMeasurement& spot,
                       std::string_view decimalSeparator)
{
    const std::string dispersion = dispersionValue(settings.dispersionPosition,
                                                   fractionOfPosition(settings.dispersionPosition), decimalSeparator);
    const std::string spotText =
        spot.hits == 0 ? "kein Treffer" : "Fleckbreite " + std::to_string(spot.width()) + " px";
    return std::string(label) + ": Feld " + fieldScaleText(settings.fieldScalePosition, decimalSeparator)
        + " · Dispersion " + dispersion + " · Gradient " + settingText(settings, Setting::Gradient) + " · Target "
        + std::to_string(settings.target.top) + " · " + spotText;
}

} // namespace umlenkmagnet
