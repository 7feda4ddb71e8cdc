#include "readout.h"

#include <cmath>
#include <cstdlib>

namespace umlenkmagnet {

namespace {
constexpr double kPercent = 100.0;
constexpr int kFieldScaleDecimals = 3;
}

double dispersionPercent(double dispersionFraction)
{
    return kPercent * dispersionFraction / kMiddleSpeed;
}

std::string fixedDecimals(double value, int decimals, std::string_view decimalSeparator)
{
    // Rounding to whole units of the last digit here keeps the digits free of the C
    // library's locale, which a front end may have set to the user's.
    long long unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    const long long units = std::llround(value * static_cast<double>(unit));
    const long long magnitude = std::llabs(units);
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / unit);
    if (decimals > 0) {
        const std::string digits = std::to_string(magnitude % unit);
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(decimals) - digits.size(), '0');
        text += digits;
    }
    return text;
}

std::string oneDecimal(double value, std::string_view decimalSeparator)
{
    // The percentage of a dispersion position is a whole number of thirtieths, never
    // within a sixth of a tenth of a half, so how halves would round never matters for
    // the read-out.
    return fixedDecimals(value, 1, decimalSeparator);
}

std::string fieldScaleText(int fieldScalePosition, std::string_view decimalSeparator)
{
    // Positions are whole thousandths, so the digits are written exactly.
    const int perUnit = static_cast<int>(kPositionsPerUnit);
    std::string thousandths = std::to_string(fieldScalePosition % perUnit);
    thousandths.insert(0, static_cast<std::size_t>(kFieldScaleDecimals) - thousandths.size(), '0');
    return std::to_string(fieldScalePosition / perUnit) + std::string(decimalSeparator) + thousandths;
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

} // namespace umlenkmagnet
