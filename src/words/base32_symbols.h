#pragma once

#include <optional>
#include <string_view>

namespace umlenkmagnet {

// Crockford's base 32: the digits and the letters without I, L, O and U, which a pupil could
// take for 1, 1, 0 and V when copying a code by hand.
inline constexpr std::string_view kBase32Symbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr int kBase32Bits = 5;

/// The symbol of a value from 0 to 31.
char base32Symbol(int value);

/// The value of a symbol as Crockford's base 32 reads it: in either case, and I and L as 1,
/// O as 0. None for any other character, U too.
std::optional<int> base32Value(char symbol);

} // namespace umlenkmagnet
