/*
 * Turns scroll-bar positions and dispersion fractions into display text, using the caller's
 * decimal separator. The read-out line and the text for the dispersion bar both go through
 * dispersionValue, so they share one wording.
 */
#include "readout.h"

#include "decimals.h"

namespace umlenkmagnet {

namespace {
constexpr double kPercent = 100.0;
constexpr int kFieldScaleDecimals = 3;
}

// Relates the fraction to the middle speed: 0.239 gives 100 * 0.239 / 3, about 7.97.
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
    // The position decides, not the fraction, so a fraction passed with position 0 is ignored.
    if (dispersionPosition == 0) {
        return kMonoenergeticText;
    }
    return oneDecimal(dispersionPercent(dispersionFraction), decimalSeparator) + " %";
}

std::string dispersionReadout(int dispersionPosition, double dispersionFraction, std::string_view decimalSeparator)
{
    const std::string value = dispersionValue(dispersionPosition, dispersionFraction, decimalSeparator);
    // At position 0 the word stands alone, without the label.
    return dispersionPosition == 0 ? value : "Geschwindigkeitsdispersion: " + value;
}

std::string scrollBarValueText(Setting setting, int position, std::string_view decimalSeparator)
{
    switch (setting) {
    case Setting::FieldScale:
        return fieldScaleText(position, decimalSeparator);
    case Setting::Dispersion:
        return dispersionValue(position, fractionOfPosition(position), decimalSeparator);
    // These have no fraction to show and take the whole number below.
    case Setting::Gradient:
    case Setting::TargetTop:
        break;
    }
    return std::to_string(position);
}

} // namespace umlenkmagnet
