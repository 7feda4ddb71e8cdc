#include "words/readout.h"

#include "words/decimals.h"

#include <cmath>

namespace umlenkmagnet {

namespace {

// What a position stands for in the unit shown: the field scale, the speed step in percent,
// or the position itself.
double quantityOfPosition(Setting setting, double position)
{
    switch (settingFacts(setting).form) {
    case ValueForm::Fraction:
        return position / kPositionsPerUnit;
    case ValueForm::SpeedStep:
        return dispersionPercent(position / kPositionsPerUnit);
    case ValueForm::OnOrOff:
    case ValueForm::WholeNumber:
        break;
    }
    return position;
}

// Ten to the power of the digits shown after the separator; 1 for whole numbers.
double shownDigitsScale(Setting setting)
{
    const SettingFacts& facts = settingFacts(setting);
    return facts.form == ValueForm::Fraction || facts.form == ValueForm::SpeedStep ? std::pow(10.0, facts.decimals) : 1.0;
}

} // namespace

double dispersionPercent(double dispersionFraction)
{
    return kPercent * dispersionFraction / kMiddleSpeed;
}

double displayNumber(Setting setting, int position)
{
    const DisplayScale scale = displayScale(settingFacts(setting).form).value();
    return static_cast<double>(position * scale.numerator) / static_cast<double>(scale.denominator);
}

std::string oneDecimal(double value, std::string_view decimalSeparator)
{
    return fixedDecimals(value, 1, decimalSeparator);
}

std::string fieldScaleText(int fieldScalePosition, std::string_view decimalSeparator)
{
    return scrollBarValueText(Setting::FieldScale, fieldScalePosition, decimalSeparator);
}

std::string dispersionValue(int dispersionPosition, double dispersionFraction, std::string_view decimalSeparator)
{
    if (dispersionPosition == 0) {
        return kMonoenergeticText;
    }
    return fixedDecimals(dispersionPercent(dispersionFraction), settingFacts(Setting::Dispersion).decimals,
                         decimalSeparator)
        + std::string(kPercentSuffix);
}

std::string dispersionReadout(int dispersionPosition, double dispersionFraction, std::string_view decimalSeparator)
{
    const std::string value = dispersionValue(dispersionPosition, dispersionFraction, decimalSeparator);
    return dispersionPosition == 0 ? value : "Geschwindigkeitsdispersion: " + value;
}

std::string scrollBarValueText(Setting setting, int position, std::string_view decimalSeparator)
{
    const SettingFacts& facts = settingFacts(setting);
    switch (facts.form) {
    case ValueForm::Fraction:
        // Positions are whole thousandths, and the double nearest to one lies far closer to
        // it than half a thousandth, so the digits are the position's own.
        return fixedDecimals(fractionOfPosition(position), facts.decimals, decimalSeparator);
    case ValueForm::SpeedStep:
        return dispersionValue(position, fractionOfPosition(position), decimalSeparator);
    case ValueForm::OnOrOff:
        return std::string(position != 0 ? kGradientOnWord : kGradientOffWord);
    case ValueForm::WholeNumber:
        break;
    }
    return std::to_string(position);
}

double scrollBarNumberStep(Setting setting)
{
    return 1.0 / shownDigitsScale(setting);
}

double scrollBarValueNumber(Setting setting, int position)
{
    // Rounded to the digits shown: the dispersion's positions lie a third of its last digit apart.
    const double scale = shownDigitsScale(setting);
    return std::nearbyint(quantityOfPosition(setting, position) * scale) / scale;
}

int scrollBarPositionNear(Setting setting, double number)
{
    // Every form is proportional to the position: one position's quantity scales the number back.
    return static_cast<int>(std::nearbyint(number / quantityOfPosition(setting, 1.0)));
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
    return concatenated({settingFacts(setting).label, " ",
                         scrollBarValueText(setting, settingValue(settings, setting), decimalSeparator)});
}

} // namespace umlenkmagnet
