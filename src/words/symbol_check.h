#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace umlenkmagnet {

// Ten symbols of five bits, the last two of them check symbols: a Reed-Solomon code over
// GF(32) whose codewords c0 ... c9, read as c(x) = c0 x^9 + ... + c9, vanish at a and a^2,
// where a is a root of x^5 + x^2 + 1. Any two columns (a^j, a^2j) of its check matrix, j from
// 0 to 9, are independent (a Vandermonde pair of distinct nonzero a^j), so its distance is 3:
// a change of one or two symbols, whatever they become, always breaks a check.
inline constexpr std::size_t kCheckedSymbolCount = 10;
inline constexpr std::size_t kCheckSymbolCount = 2;
inline constexpr std::size_t kDataSymbolCount = kCheckedSymbolCount - kCheckSymbolCount;

using CheckedSymbols = std::array<std::uint8_t, kCheckedSymbolCount>;

/// Sets the last two symbols from the first eight, each from 0 to 31.
void setCheckSymbols(CheckedSymbols& symbols);

/// Whether the check symbols fit the others.
bool checkSymbolsHold(const CheckedSymbols& symbols);

} // namespace umlenkmagnet
