#pragma once

#include "simulation/settings.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace umlenkmagnet {

inline constexpr char kMonoenergeticText[] = "monoenergetisch";

// A percentage is written with a space before its sign: "8,0 %".
inline constexpr int kPercent = 100;
inline constexpr std::string_view kPercentSuffix = " %";

// The value a scroll bar's position stands for, as its row writes it with decimals: the
// position times numerator / denominator, exactly. The field scale is s = position / 1000;
// the step between speeds, 100 b / 3 % with b = position / 1000, is position / 30 %.
struct DisplayScale {
    std::int64_t numerator;
    std::int64_t denominator;
};

// The speed step's denominator as a whole number: the middle speed is a whole number.
inline constexpr auto kSpeedStepDenominator = static_cast<std::int64_t>(kPositionsPerUnit * kMiddleSpeed);
static_assert(static_cast<double>(kSpeedStepDenominator) == kPositionsPerUnit * kMiddleSpeed,
              "the speed step of a position is a fraction of whole numbers");

/// The scale of the forms written with decimals; none for a whole number and for on or off,
/// whose value is the position itself or a word.
constexpr std::optional<DisplayScale> displayScale(ValueForm form)
{
    switch (form) {
    case ValueForm::Fraction:
        return DisplayScale{1, static_cast<std::int64_t>(kPositionsPerUnit)};
    case ValueForm::SpeedStep:
        return DisplayScale{kPercent, kSpeedStepDenominator};
    case ValueForm::WholeNumber:
    case ValueForm::OnOrOff:
        break;
    }
    return std::nullopt;
}

/// The value of a position of a setting written with decimals, as a number: 0.630, 8.0.
double displayNumber(Setting setting, int position);

// The read-out stands under the magnet at the drawing area's left, one line of black text
// on white, in drawing-area pixels, where the window's layout puts its label.
inline constexpr Pixel kReadoutAnchor{8, 376};
inline constexpr int kReadoutLineHeight = 16;
inline constexpr int kReadoutFontPixels = 13;

/// The step between neighbouring speeds, 100 b / 3, in percent, for dispersion fraction b.
double dispersionPercent(double dispersionFraction);

/// A number with one digit after the given separator, as fixedDecimals writes it: "8,0".
/// The separator is the user's, in UTF-8, as the front end's locale gives it.
std::string oneDecimal(double value, std::string_view decimalSeparator);

/// A field scale position as the field scale, with three decimals and no grouping: "0,630".
std::string fieldScaleText(int fieldScalePosition, std::string_view decimalSeparator);

/// The dispersion as a value: "monoenergetisch" at position 0, otherwise the percentage
/// with one decimal and " %", as "8,0 %".
std::string dispersionValue(int dispersionPosition, double dispersionFraction, std::string_view decimalSeparator);

/// The read-out under the drawing area: "monoenergetisch" at position 0, otherwise
/// "Geschwindigkeitsdispersion: " and the value. Position and fraction are those of the
/// run just made; the text is UTF-8.
std::string dispersionReadout(int dispersionPosition, double dispersionFraction, std::string_view decimalSeparator);

/// A scroll bar's position as the value shown beside its caption and given to screen
/// readers, in the form its row in kSettingFacts gives: the field scale as "0,630", the
/// dispersion as the read-out writes it ("8,0 %" or "monoenergetisch"), the target's top as
/// a whole number ("650"), with the user's decimal separator in UTF-8. The gradient, which
/// has no scroll bar, is written "ein" for 1 and "aus" for 0, as the legend writes it.
std::string scrollBarValueText(Setting setting, int position, std::string_view decimalSeparator);

/// The same value as a number, as a screen reader's value interface gives it: the field
/// scale 0.630, the dispersion in percent as shown, 8.0 (0 where it reads
/// "monoenergetisch"), the target's top 650. It is the text's number to its last digit, so
/// that the number and the text never disagree. The gradient is 1 or 0.
double scrollBarValueNumber(Setting setting, int position);

/// The position whose number (scrollBarValueNumber) lies nearest to the given one, halves
/// to the even position; not limited to the scroll bar's range.
int scrollBarPositionNear(Setting setting, double number);

/// The smallest step of that number: one unit of its last digit shown (0.001, 0.1 or 1).
double scrollBarNumberStep(Setting setting);

/// The pieces one after another, in one string: text made of many pieces costs one
/// allocation and little code this way.
std::string concatenated(std::initializer_list<std::string_view> pieces);

/// One setting with its label, as the legend's lines and the diagram's caption name it:
/// "Feld 0,630", "Dispersion 8,0 %" (or "Dispersion monoenergetisch"), "Gradient ein",
/// "Target 650".
std::string settingPhrase(const TracerSettings& settings, Setting setting, std::string_view decimalSeparator);

} // namespace umlenkmagnet
