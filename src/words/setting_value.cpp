#include "words/setting_value.h"

#include "words/decimals.h"
#include "words/message_texts.h"
#include "words/readout.h"
#include "words/whole_number.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace umlenkmagnet {

namespace {

// A value beside a scroll bar is read with at most this many decimals, which keeps its
// arithmetic within 64 bits; no position needs more to be told from its neighbours.
constexpr int kMostReadDecimals = 9;
constexpr std::string_view kDecimalSeparators = ",.";
constexpr char kPercentSign = '%';
// Where a refused value had no separator, its neighbours are written with the German one.
constexpr std::string_view kGermanSeparator = ",";

SettingValue rejected(std::string_view reason)
{
    return SettingValue{false, 0, std::string(reason)};
}

bool isDigit(char c)
{
    return '0' <= c && c <= '9';
}

// A number as it is written beside a scroll bar or by hand: a sign, the digits before and
// after the separator, which separator, and whether a percent sign ends it.
struct WrittenNumber {
    bool negative = false;
    std::string_view whole;
    std::string_view decimals;
    std::string_view separator;
    bool percent = false;

    bool isDisplayValue() const { return !separator.empty() || percent; }
};

std::string_view leadingDigits(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) {
        ++count;
    }
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// The number's parts, or none where the text is no number: digits with an optional sign,
// a comma or a point with digits on both sides, then, where a percentage is allowed, a
// percent sign, with or without spaces before it.
std::optional<WrittenNumber> writtenNumber(std::string_view text, bool percentAllowed)
{
    WrittenNumber number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    number.whole = leadingDigits(text);
    if (number.whole.empty()) {
        return std::nullopt;
    }
    if (!text.empty() && kDecimalSeparators.find(text.front()) != std::string_view::npos) {
        number.separator = text.substr(0, 1);
        text.remove_prefix(1);
        number.decimals = leadingDigits(text);
        if (number.decimals.empty()) {
            return std::nullopt;
        }
    }
    if (percentAllowed) {
        const std::size_t sign = text.find_first_not_of(' ');
        if (sign != std::string_view::npos && text[sign] == kPercentSign) {
            number.percent = true;
            text.remove_prefix(sign + 1);
        }
    }
    return text.empty() ? std::optional<WrittenNumber>(number) : std::nullopt;
}

std::int64_t powerOfTen(std::size_t exponent)
{
    std::int64_t power = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

std::int64_t digitsValue(std::string_view digits)
{
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Where a display value lies among the positions: the one it stands for, or the two on
// either side of it; outside the range, neither.
struct Placing {
    bool inRange = false;
    std::optional<int> position;
    int below = 0;
    int above = 0;
};

// The number is n / 10^d and a position p stands for p * numerator / denominator, so the
// number is p's exactly where n * denominator = p * numerator * 10^d, and p's when rounded
// to d decimals where n is p's value times 10^d rounded half up.
Placing placing(const SettingFacts& facts, const WrittenNumber& number)
{
    const DisplayScale scale = displayScale(facts.form).value();
    const SettingRange& range = facts.range.value();
    std::string_view whole = number.whole;
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    const std::int64_t largestWhole = range.max * scale.numerator / scale.denominator;
    if (whole.size() > std::to_string(largestWhole).size() || digitsValue(whole) > largestWhole) {
        return {};
    }
    const std::int64_t unit = scale.numerator * powerOfTen(number.decimals.size());
    std::int64_t scaled = digitsValue(whole) * powerOfTen(number.decimals.size()) + digitsValue(number.decimals);
    if (number.negative) {
        scaled = -scaled;
    }
    const std::int64_t target = scaled * scale.denominator;
    if (target < range.min * unit || target > range.max * unit) {
        return {};
    }
    Placing found{true, std::nullopt, static_cast<int>(target / unit), static_cast<int>(target / unit)};
    if (target % unit == 0) {
        found.position = found.below;
        return found;
    }
    found.above = found.below + 1;
    for (const int position : {found.below, found.above}) {
        if ((std::int64_t{2} * position * unit + scale.denominator) / (2 * scale.denominator) == scaled) {
            found.position = position;
        }
    }
    return found;
}

// The position's value with as few decimals as read back give the position again, at least
// as many as its row writes: 241 is "8,03 %", since "8,0 %" is 240's exactly.
std::string shortestText(const SettingFacts& facts, int position, std::string_view separator)
{
    const std::string_view suffix = facts.form == ValueForm::SpeedStep ? kPercentSuffix : std::string_view();
    std::string text;
    for (int decimals = facts.decimals; decimals <= kMostReadDecimals; ++decimals) {
        text = fixedDecimals(displayNumber(facts.setting, position), decimals, separator) + std::string(suffix);
        const std::optional<WrittenNumber> number = writtenNumber(text, !suffix.empty());
        if (number && placing(facts, *number).position == position) {
            break;
        }
    }
    return text;
}

SettingValue readDisplayValue(const SettingFacts& facts, const WrittenNumber& number)
{
    if (number.decimals.size() > static_cast<std::size_t>(kMostReadDecimals)) {
        return rejected(fillIn(kTooManyDecimalsReason, {std::to_string(kMostReadDecimals)}));
    }
    const Placing found = placing(facts, number);
    if (!found.inRange) {
        return rejected(kOutOfRangeReason);
    }
    if (found.position) {
        return SettingValue{true, *found.position, {}};
    }
    const std::string_view separator = number.separator.empty() ? kGermanSeparator : number.separator;
    return rejected(fillIn(kBetweenPositionsReason,
                           {shortestText(facts, found.below, separator), std::to_string(found.below),
                            shortestText(facts, found.above, separator), std::to_string(found.above)}));
}

} // namespace

std::string allowedValues(Setting setting)
{
    const SettingFacts& facts = settingFacts(setting);
    if (!facts.range) {
        return fillIn(kEitherWordAllowed, {kGradientOnWord, kGradientOffWord});
    }
    std::string whole = fillIn(kWholeNumberAllowed, {std::to_string(facts.range->min), std::to_string(facts.range->max)});
    if (!displayScale(facts.form)) {
        return whole;
    }
    return fillIn(kDisplayValueAllowed, {whole, shortestText(facts, facts.range->min, kGermanSeparator),
                                         shortestText(facts, facts.range->max, kGermanSeparator)});
}

SettingValue parseSettingValue(Setting setting, std::string_view text)
{
    if (text.empty()) {
        return rejected(kMissingValueReason);
    }
    const SettingFacts& facts = settingFacts(setting);
    if (!facts.range) {
        if (sameWordAnyCase(text, kGradientOnWord)) {
            return SettingValue{true, 1, {}};
        }
        if (sameWordAnyCase(text, kGradientOffWord)) {
            return SettingValue{true, 0, {}};
        }
        return rejected(kUnknownWordReason);
    }
    if (!displayScale(facts.form)) {
        return readWholeNumber(text, facts.range->min, facts.range->max);
    }
    const std::optional<WrittenNumber> number = writtenNumber(text, facts.form == ValueForm::SpeedStep);
    if (!number) {
        return rejected(kNotANumberReason);
    }
    return number->isDisplayValue() ? readDisplayValue(facts, *number)
                                    : readWholeNumber(text, facts.range->min, facts.range->max);
}

} // namespace umlenkmagnet
