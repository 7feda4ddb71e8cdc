#include "words/printable_text.h"

#include <cstdint>

namespace umlenkmagnet {

namespace {

// Characters a quoted value keeps before it is cut.
constexpr std::size_t kQuotedCharacters = 40;
constexpr std::string_view kCutMark = "…";

bool continuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that begins with this byte; 1 for a byte that begins none.
std::size_t sequenceLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0 && byte < 0xF8) {
        return 4;
    }
    if (byte >= 0xE0) {
        return byte < 0xF0 ? 3 : 1;
    }
    return byte >= 0xC0 ? 2 : 1;
}

std::uint32_t codePoint(std::string_view sequence)
{
    if (sequence.size() == 1) {
        return static_cast<unsigned char>(sequence[0]);
    }
    const std::uint32_t leadBits = static_cast<unsigned char>(sequence[0]) & (0x7F >> sequence.size());
    std::uint32_t value = leadBits;
    for (const char c : sequence.substr(1)) {
        value = (value << 6) | (static_cast<unsigned char>(c) & 0x3F);
    }
    return value;
}

// C0 and C1 controls, DEL, and the line and paragraph separators.
bool unprintable(std::uint32_t c)
{
    return c < 0x20 || (0x7F <= c && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The escape \u and four upper-case hexadecimal digits, which every unprintable code point
// fits in. Written by hand rather than by the C library's formatted printing, which would
// bring all of its conversions, floating point included, into the web edition's core.
std::string escapedCodePoint(std::uint32_t c)
{
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr int kDigits = 4;
    constexpr int kBitsPerDigit = 4;
    std::string escaped = "\\u";
    for (int digit = kDigits - 1; digit >= 0; --digit) {
        escaped += kHexDigits[(c >> (digit * kBitsPerDigit)) & 0xFU];
    }
    return escaped;
}

// The whole sequence that begins at the index, or the single byte where none is whole.
std::string_view sequenceAt(std::string_view text, std::size_t index)
{
    const std::size_t length = sequenceLength(text[index]);
    if (length == 1 || index + length > text.size()) {
        return text.substr(index, 1);
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!continuationByte(text[index + i])) {
            return text.substr(index, 1);
        }
    }
    return text.substr(index, length);
}

} // namespace

std::string printableText(std::string_view text)
{
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view sequence = sequenceAt(text, i);
        const std::uint32_t c = codePoint(sequence);
        if (unprintable(c) && (sequence.size() > 1 || c < 0x80)) {
            printable += escapedCodePoint(c);
        } else {
            printable += sequence;
        }
        i += sequence.size();
    }
    return printable;
}

std::string quotedValue(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); i += sequenceAt(text, i).size()) {
        if (characters == kQuotedCharacters) {
            return printableText(text.substr(0, i)) + std::string(kCutMark);
        }
        ++characters;
    }
    return printableText(text);
}

} // namespace umlenkmagnet
