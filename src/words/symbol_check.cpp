#include "words/symbol_check.h"

namespace umlenkmagnet {

namespace {

// GF(32) as polynomials over GF(2) modulo the primitive x^5 + x^2 + 1, with tables of the
// powers of its root a and their logarithms.
constexpr unsigned kPrimitivePolynomial = 0b100101U;
constexpr unsigned kFieldSize = 32;
constexpr unsigned kMultiplicativeOrder = kFieldSize - 1;

struct FieldTables {
    std::array<std::uint8_t, kMultiplicativeOrder> power{};
    std::array<std::uint8_t, kFieldSize> logarithm{};
};

constexpr FieldTables makeFieldTables()
{
    FieldTables tables;
    unsigned element = 1;
    for (unsigned exponent = 0; exponent < kMultiplicativeOrder; ++exponent) {
        tables.power[exponent] = static_cast<std::uint8_t>(element);
        tables.logarithm[element] = static_cast<std::uint8_t>(exponent);
        element <<= 1U;
        if ((element & kFieldSize) != 0) {
            element ^= kPrimitivePolynomial;
        }
    }
    return tables;
}

constexpr FieldTables kField = makeFieldTables();

std::uint8_t power(unsigned exponent)
{
    return kField.power[exponent % kMultiplicativeOrder];
}

std::uint8_t times(std::uint8_t a, std::uint8_t b)
{
    return a == 0 || b == 0 ? 0 : power(kField.logarithm[a] + kField.logarithm[b]);
}

std::uint8_t over(std::uint8_t a, std::uint8_t b)
{
    return a == 0 ? 0 : power(kField.logarithm[a] + kMultiplicativeOrder - kField.logarithm[b]);
}

// c(a^k): the symbol at index i is the coefficient of x^(9 - i).
std::uint8_t syndrome(const CheckedSymbols& symbols, unsigned k)
{
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        sum ^= times(symbols[i], power(k * static_cast<unsigned>(symbols.size() - 1 - i)));
    }
    return sum;
}

} // namespace

void setCheckSymbols(CheckedSymbols& symbols)
{
    // With p, q the coefficients of x and 1, the checks ask p a + q = s1 and p a^2 + q = s2,
    // where s1 and s2 are what the other symbols give (in characteristic 2, minus is plus).
    symbols[kDataSymbolCount] = 0;
    symbols[kDataSymbolCount + 1] = 0;
    const std::uint8_t s1 = syndrome(symbols, 1);
    const std::uint8_t s2 = syndrome(symbols, 2);
    const std::uint8_t p = over(s1 ^ s2, power(1) ^ power(2));
    symbols[kDataSymbolCount] = p;
    symbols[kDataSymbolCount + 1] = s1 ^ times(p, power(1));
}

bool checkSymbolsHold(const CheckedSymbols& symbols)
{
    return syndrome(symbols, 1) == 0 && syndrome(symbols, 2) == 0;
}

} // namespace umlenkmagnet
