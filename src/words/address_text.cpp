/*
 * Prepares text for links and for the address they start with. Query values are checked as UTF-8
 * or escaped byte by byte through one shared routine, which differs between callers just in the
 * marks it keeps. readBaseAddress trims, checks and splits an address in that order, then writes a
 * normalised copy or hands back a German fault line. onlyThisComputer runs on that normalised
 * copy, so it can compare scheme and host in lower case without folding them again. Nothing here
 * keeps state between calls.
 */
#include "words/address_text.h"

#include "simulation/settings.h"
#include "words/message_texts.h"
#include "words/printable_text.h"
#include "words/trimmed_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace umlenkmagnet {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// Beside letters and digits, what encodeURIComponent leaves as it is, less the apostrophe.
constexpr std::string_view kUnescapedMarks = "-_.!~*()";
constexpr std::string_view kListMarks = ",:";
// What a browser percent-encodes in an address's path besides controls and bytes beyond
// ASCII; "?" and "#" end the path, so they never stand in one here.
constexpr std::string_view kPathEscaped = " \"<>`{}";

// A file: address names no host; the others must.
constexpr std::string_view kFileScheme = "file";
// readBaseAddress copies the scheme it finds from this list into its result, so "HTTPS" comes out
// as "https".
constexpr std::array<std::string_view, 3> kWebSchemes{"http", "https", kFileScheme};
constexpr std::string_view kHostStart = "//";

// Written out by ranges because std::isalnum follows the C locale and must not be given a negative
// char.
bool asciiLetterOrDigit(char c)
{
    return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9');
}

// Where char is signed, a byte beyond ASCII is negative; the cast keeps both table indexes between
// 0 and 15. The "ü" of two bytes, C3 BC, takes two calls and becomes "%C3%BC".
void appendEscaped(std::string& text, char c)
{
    const auto byte = static_cast<unsigned char>(c);
    text += '%';
    text += kHexDigits[byte >> 4U];
    text += kHexDigits[byte & 0x0FU];
}

std::string encoded(std::string_view text, std::string_view keptMarks)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (asciiLetterOrDigit(c) || keptMarks.find(c) != std::string_view::npos) {
            result += c;
        } else {
            appendEscaped(result, c);
        }
    }
    return result;
}

// Quotes the text as it was given, surrounding spaces included, and leaves the address empty.
BaseAddress refused(std::string_view text, std::string_view reason)
{
    return BaseAddress{false, {}, fillIn(kBadAddressMessage, {quotedValue(text), reason, kWebAddressAllowed})};
}

} // namespace

bool validUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        std::uint32_t value = lead;
        // The lead byte gives the length and the first bits of the value. 80 to BF, C0, C1 and F5
        // to FF match no range and fail: the first are continuation bytes, C0 and C1 could start
        // just overlong forms, and F5 upwards would pass U+10FFFF.
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07U;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0FU;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1FU;
        } else if (lead >= 0x80) {
            return false;
        }
        // Must come before the inner loop, which reads length - 1 bytes ahead without a check of
        // its own.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0U) != 0x80U) {
                return false;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the
            // euro sign.
            value = (value << 6U) | (next & 0x3FU);
        }
        // Two-byte forms need no test here, since a lead of C2 or more already gives at least
        // 0x80. E0 80 80 falls as overlong, ED A0 80 as the surrogate D800, F4 90 80 80 as
        // 0x110000.
        const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        if (overlong || (0xD800 <= value && value <= 0xDFFF) || value > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

bool holdsControlCharacter(std::string_view text)
{
    return printableText(text) != text;
}

std::string queryComponent(std::string_view text)
{
    return encoded(text, kUnescapedMarks);
}

std::string queryListComponent(std::string_view text)
{
    // The joined string is a temporary that lives until encoded returns, so the view on it holds
    // for the whole call.
    return encoded(text, std::string(kUnescapedMarks) + std::string(kListMarks));
}

BaseAddress readBaseAddress(std::string_view text)
{
    const std::string_view trimmed = withoutSurroundingSpaces(text);
    if (holdsControlCharacter(trimmed)) {
        return refused(text, kControlCharacterReason);
    }
    if (!validUtf8(trimmed)) {
        return refused(text, kNotUtf8Reason);
    }
    const std::size_t colon = trimmed.find(':');
    const std::string_view scheme = trimmed.substr(0, colon);
    const auto* const known = std::find_if(kWebSchemes.begin(), kWebSchemes.end(), [scheme](std::string_view candidate) {
        return sameWordAnyCase(candidate, scheme);
    });
    // Without a colon the scheme above is the whole text, so a bare "http" would be found in the
    // list; the test for npos refuses it.
    if (colon == std::string_view::npos || known == kWebSchemes.end()) {
        return refused(text, kNotWebAddressReason);
    }
    // A "?" or "#" cannot stand before the colon, as the scheme has matched by now, so the length
    // does not wrap. With neither in the text the length is huge and substr cuts it at the end.
    const std::string_view rest = trimmed.substr(colon + 1, trimmed.find_first_of("?#") - colon - 1);
    const bool needsHost = *known != kFileScheme;
    if (needsHost && (rest.substr(0, kHostStart.size()) != kHostStart || rest.size() == kHostStart.size()
                      || rest[kHostStart.size()] == '/')) {
        return refused(text, kNoHostReason);
    }
    // A browser writes a host's letters in lower case; the user's name and password before
    // an "@" keep theirs.
    const std::size_t hostEnd = needsHost ? std::min(rest.find('/', kHostStart.size()), rest.size()) : 0;
    const std::size_t userEnd = rest.substr(0, hostEnd).rfind('@');
    const std::size_t hostBegin = userEnd == std::string_view::npos ? kHostStart.size() : userEnd + 1;
    BaseAddress base{true, std::string(*known) + ':', {}};
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        // A "%" is not in the list, so escapes already in the address are kept and not encoded
        // twice.
        if (static_cast<unsigned char>(c) >= 0x80 || kPathEscaped.find(c) != std::string_view::npos) {
            appendEscaped(base.address, c);
        } else if (hostBegin <= i && i < hostEnd && 'A' <= c && c <= 'Z') {
            base.address += static_cast<char>(c - 'A' + 'a');
        } else {
            base.address += c;
        }
    }
    return base;
}

bool onlyThisComputer(std::string_view address)
{
    const BaseAddress base = readBaseAddress(address);
    if (!base.ok) {
        return false;
    }
    const std::string_view read = base.address;
    const std::size_t colon = read.find(':');
    if (read.substr(0, colon) == kFileScheme) {
        return true;
    }
    // The host stands between the "//" and the next "/", after a user's name and a password,
    // and before a port; an IPv6 address is in brackets, whose colons are its own.
    std::string_view host = read.substr(colon + 1 + kHostStart.size());
    host = host.substr(0, host.find('/'));
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) {
        host.remove_prefix(at + 1);
    }
    // From "[::1]:8080" this keeps "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the
    // host is empty, which matches none of the names below.
    if (host.starts_with('[')) {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    constexpr std::string_view kLoopbackNet = "127.";
    // The second test keeps out names that merely begin like the number, such as
    // "127.example.org".
    const bool loopbackNumbers = host.starts_with(kLoopbackNet) && host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host.ends_with(".localhost") || loopbackNumbers || host == "[::1]" || host == "0.0.0.0";
}

} // namespace umlenkmagnet
