#include "words/readout.h"

#include "words/decimals.h"
#include "words/interface_texts.h"

#include <iterator>

namespace umlenkmagnet {

namespace {
constexpr double kPercent = 100.0;
constexpr int kFieldScaleDecimals = 3;
}

double dispersionPercent(double dispersionFraction)
{
    return kPercent * dispersionFraction / kMiddleSpeed;
}

std::string oneDecimal(double value, std::string_view decimalSeparator)
{
    return fixedDecimals(value, 1, decimalSeparator);
}

std::string fieldScaleText(int fieldScalePosition, std::string_view decimalSeparator)
{
    // Positions are whole thousandths, and the double nearest to one lies far closer to it
    // than half a thousandth, so the digits are the position's own.
    return fixedDecimals(fractionOfPosition(fieldScalePosition), kFieldScaleDecimals, decimalSeparator);
}

std::string dispersionValue(int dispersionPosition, double dispersionFraction, std::string_view decimalSeparator)
{
    if (dispersionPosition == 0) {
        return kMonoenergeticText;
    }
    return oneDecimal(dispersionPercent(dispersionFraction), decimalSeparator) + " %";
}

std::string dispersionReadout(int dispersionPosition, double dispersionFraction, std::string_view decimalSeparator)
{
    const std::string value = dispersionValue(dispersionPosition, dispersionFraction, decimalSeparator);
    return dispersionPosition == 0 ? value : "Geschwindigkeitsdispersion: " + value;
}

std::string scrollBarValueText(Setting setting, int position, std::string_view decimalSeparator)
{
    switch (setting) {
    case Setting::FieldScale:
        return fieldScaleText(position, decimalSeparator);
    case Setting::Dispersion:
        return dispersionValue(position, fractionOfPosition(position), decimalSeparator);
    case Setting::Gradient:
    case Setting::TargetTop:
        break;
    }
    return std::to_string(position);
}

std::string concatenated(std::initializer_list<std::string_view> pieces)
{
    std::size_t length = 0;
    for (const std::string_view piece : pieces) {
        length += piece.size();
    }
    std::string text;
    text.reserve(length);
    for (const std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

std::string settingPhrase(const TracerSettings& settings, Setting setting, std::string_view decimalSeparator)
{
    static_assert(std::size(kSettingLabels) == kAllSettings.size(), "every setting needs its label");
    const std::string value = setting == Setting::Gradient
        ? settingText(settings, setting)
        : scrollBarValueText(setting, settingValue(settings, setting), decimalSeparator);
    return std::string(kSettingLabels[static_cast<std::size_t>(setting)]) + ' ' + value;
}

} // namespace umlenkmagnet
