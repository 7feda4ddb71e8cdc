/*
 * Writes doubles in fixed-point form with the digits of their exact binary value. fixedDecimals
 * takes text with a point from the standard library or from exactFixedPoint, drops the sign of a
 * zero and puts in the caller's separator. exactFixedPoint scales the mantissa by powers of ten
 * and two as a whole number of any size, rounds once, and then sets the point by counting digits.
 * The Limbs helpers work on that number, mostly in place.
 */
#include "words/decimals.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include <version>

namespace umlenkmagnet {

namespace {

// A whole number of any size, in base 2^32, the lowest digit first; no digits is zero.
using Limbs = std::vector<std::uint32_t>;

constexpr int kMantissaBits = std::numeric_limits<double>::digits;
constexpr int kLimbBits = 32;
constexpr std::uint32_t kBillion = 1'000'000'000;
constexpr int kDigitsPerBillion = 9;

// The 64-bit product cannot overflow: the largest limb times the largest factor plus a full carry
// stays below 2^64. The final carry therefore fits one new limb.
void multiplyBy(Limbs& n, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : n) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> kLimbBits;
    }
    if (carry != 0) {
        n.push_back(static_cast<std::uint32_t>(carry));
    }
}

// The remainder; n becomes the quotient.
std::uint32_t divideBy(Limbs& n, std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    // Long division from the highest limb down. The remainder stays below the divisor, so each
    // quotient digit fits 32 bits.
    for (std::size_t i = n.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << kLimbBits) | n[i];
        n[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    // Drops leading zeros, so that an empty n means zero; decimalDigits ends its loop on that.
    while (!n.empty() && n.back() == 0) {
        n.pop_back();
    }
    return static_cast<std::uint32_t>(remainder);
}

void addOne(Limbs& n)
{
    for (std::uint32_t& limb : n) {
        // A limb that wraps to 0 passes the one on to the next. If all wrap, or there are none, a
        // new top limb of 1 is added.
        if (++limb != 0) {
            return;
        }
    }
    n.push_back(1);
}

bool bitAt(const Limbs& n, std::uint32_t bit)
{
    const std::uint32_t limb = bit / kLimbBits;
    return limb < n.size() && ((n[limb] >> (bit % kLimbBits)) & 1U) != 0;
}

bool anyBitBelow(const Limbs& n, std::uint32_t bit)
{
    const std::uint32_t limb = bit / kLimbBits;
    for (std::uint32_t i = 0; i < limb && i < n.size(); ++i) {
        if (n[i] != 0) {
            return true;
        }
    }
    return limb < n.size() && (n[limb] & ((1U << (bit % kLimbBits)) - 1U)) != 0;
}

// n divided by 2^bits, rounded to the nearest whole number, halves to the even one.
Limbs roundedShiftRight(const Limbs& n, std::uint32_t bits)
{
    const std::uint32_t whole = bits / kLimbBits;
    const std::uint32_t part = bits % kLimbBits;
    Limbs quotient;
    for (std::size_t i = whole; i < n.size(); ++i) {
        std::uint64_t limb = n[i] >> part;
        if (part != 0 && i + 1 < n.size()) {
            limb |= std::uint64_t{n[i + 1]} << (kLimbBits - part);
        }
        quotient.push_back(static_cast<std::uint32_t>(limb));
    }
    // The highest dropped bit is worth a half. It rounds up if a lower dropped bit is set or the
    // quotient is odd: to no decimals, 2.5 gives 2 and 3.5 gives 4.
    if (bits > 0 && bitAt(n, bits - 1) && (anyBitBelow(n, bits - 1) || bitAt(quotient, 0))) {
        addOne(quotient);
    }
    return quotient;
}

std::string decimalDigits(Limbs n)
{
    std::string reversed;
    do {
        std::uint32_t chunk = divideBy(n, kBillion);
        // While higher digits remain in n, a chunk must give all nine digits, zeros too:
        // 1000000007 gives the chunks 7 and 1, and without the padding it would read "17".
        for (int i = 0; i < kDigitsPerBillion && (chunk != 0 || !n.empty()); ++i) {
            reversed += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    } while (!n.empty());
    if (reversed.empty()) {
        return "0";
    }
    return {reversed.rbegin(), reversed.rend()};
}

// The text of fixedDecimals with a point, as the standard library writes it where it can.
std::string fixedPoint(double value, int decimals)
{
#if defined(__cpp_lib_to_chars)
    // Room for the whole part of the largest double, a sign, the point and the decimals.
    constexpr int kRoom = std::numeric_limits<double>::max_exponent10 + 3 + kMostDecimals;
    // For a double this is 331 characters: 309 whole digits, sign, point and 20 decimals. It is
    // enough because fixedDecimals clamps the decimals first.
    std::array<char, kRoom> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    // std::to_chars writes no terminating zero, so the length comes from written.ptr.
    return std::string(text.data(), written.ptr);
#else
    return exactFixedPoint(value, decimals);
#endif
}

} // namespace

std::string exactFixedPoint(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, kMostDecimals);
    // signbit also sees the sign of -0, which a comparison with 0 would miss.
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) {
        return sign + "nan";
    }
    if (std::isinf(value)) {
        return sign + "inf";
    }
    // The value is a whole mantissa of at most 53 bits times a power of two, both exact.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
    const int binaryExponent = exponent - kMantissaBits;
    Limbs units{static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> kLimbBits)};
    // Scaling by ten comes before the division by a power of two, so that the wanted last decimal
    // is the units digit when the number is rounded.
    for (int i = 0; i < decimals; ++i) {
        multiplyBy(units, 10);
    }
    if (binaryExponent >= 0) {
        // Steps of 31 bits, since 1U << 31 is the largest power of two a factor can hold; 40 bits
        // are done as 31 and 9.
        for (int bits = binaryExponent; bits > 0; bits -= kLimbBits - 1) {
            multiplyBy(units, 1U << std::min(bits, kLimbBits - 1));
        }
    } else {
        units = roundedShiftRight(units, static_cast<std::uint32_t>(-binaryExponent));
    }
    std::string digits = decimalDigits(units);
    const auto fractionDigits = static_cast<std::size_t>(decimals);
    // Keeps a digit before the point: 0.05 to two decimals arrives as "5", becomes "005" and then
    // "0.05".
    if (digits.size() <= fractionDigits) {
        digits.insert(0, fractionDigits + 1 - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - fractionDigits, 1, '.');
    }
    return sign + digits;
}

std::string fixedDecimals(double value, int decimals, std::string_view decimalSeparator)
{
    const std::string plain = fixedPoint(value, std::clamp(decimals, 0, kMostDecimals));
    std::string_view digits = plain;
    // "-0.00" loses its sign and "-0.01" keeps it, as does "-inf", whose letters are not in the
    // set.
    if (digits.starts_with('-') && digits.find_first_not_of("-0.") == std::string_view::npos) {
        digits.remove_prefix(1);
    }
    const std::size_t point = digits.find('.');
    // True for zero decimals and for "inf" and "nan", which have no point to replace.
    if (point == std::string_view::npos) {
        return std::string(digits);
    }
    std::string text(digits.substr(0, point));
    text += decimalSeparator;
    text += digits.substr(point + 1);
    return text;
}

} // namespace umlenkmagnet
