#pragma once

#include <string>
#include <string_view>

namespace umlenkmagnet {

// The most digits after the separator that a number may be written with.
inline constexpr int kMostDecimals = 20;

/// The one way the program writes a number with decimals: fixed-point form with the given
/// number of digits (0 to kMostDecimals) after the given separator and no grouping, as
/// "-1,2346" for four. The digits are those of the exact binary value rounded to the
/// nearest, halves to the even digit, as printf and std::to_chars write them: 0.15655, whose
/// double lies just below the half, gives "0,1565". A number that rounds to zero has no
/// sign. The separator is the front end's, in UTF-8; the C library's locale, which a front
/// end may have set to the user's, plays no part.
std::string fixedDecimals(double value, int decimals, std::string_view decimalSeparator);

/// The text std::to_chars(first, last, value, std::chars_format::fixed, decimals) writes,
/// with a point and, for a negative value or -0, a sign, worked out exactly from the binary
/// value. fixedDecimals uses it where the standard library cannot write a double (libc++
/// before 14, as in the page's build), and the tests hold it against std::to_chars.
std::string exactFixedPoint(double value, int decimals);

} // namespace umlenkmagnet
