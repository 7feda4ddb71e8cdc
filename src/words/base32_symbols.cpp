/*
 * Turns values into code symbols and back by their position in kBase32Symbols.
 */
#include "words/base32_symbols.h"

namespace umlenkmagnet {

// The value is not checked: outside 0 to 31 the index leaves the table.
char base32Symbol(int value)
{
    return kBase32Symbols[static_cast<std::size_t>(value)];
}

std::optional<int> base32Value(char symbol)
{
    const char upper = 'a' <= symbol && symbol <= 'z' ? static_cast<char>(symbol - 'a' + 'A') : symbol;
    if (upper == 'I' || upper == 'L') {
        return 1;
    }
    if (upper == 'O') {
        return 0;
    }
    // U ends here as none, since the table lacks it.
    const std::size_t index = kBase32Symbols.find(upper);
    return index == std::string_view::npos ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

} // namespace umlenkmagnet
