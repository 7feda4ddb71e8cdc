#include "readout.h"

#include <cmath>
#include <cstdlib>

namespace umlenkmagnet {

namespace {
constexpr double kPercent = 100.0;
constexpr double kTenths = 10.0;
constexpr int kFieldScaleDecimals = 3;
}

double dispersionPercent(double dispersionFraction)
{
    return kPercent * dispersionFraction / kMiddleSpeed;
}

std::string oneDecimal(double value, std::string_view decimalSeparator)
{
    // Rounding to whole tenths here keeps the digits free of the C library's locale,
    // which a front end may have set to the user's. The percentage of a dispersion
    // position is a whole number of thirtieths, never within a sixth of a tenth of a
    // half, so how halves would round never matters for the read-out.
    const long long tenths = std::llround(value * kTenths);
    const long long magnitude = std::llabs(tenths);
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += decimalSeparator;
    text += static_cast<char>('0' + magnitude % 10);
    return text;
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
