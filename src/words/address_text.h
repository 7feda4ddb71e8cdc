#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace umlenkmagnet {

// A link stays at most this long, encoded, so that its QR code stays readable from the back
// of a classroom.
inline constexpr std::size_t kMaxLinkBytes = 600;

/// Whether the text is well-formed UTF-8: no stray or missing continuation bytes, no
/// overlong forms, no surrogates, nothing beyond U+10FFFF.
bool validUtf8(std::string_view text);

/// Whether the text holds a control character (C0, DEL, C1) or a line or paragraph separator.
bool holdsControlCharacter(std::string_view text);

/// A value of an address's query, percent-encoded as encodeURIComponent does it (UTF-8, all
/// but letters, digits and -_.!~*()), and the apostrophe too: a browser encodes it in the
/// query of an http(s) address, so the link would otherwise differ from the address shown.
/// The text must be valid UTF-8.
std::string queryComponent(std::string_view text);

/// The same for a list whose items are joined by commas and name their values after a
/// colon: both stay as they are, which a query allows, so that the list stays readable.
std::string queryListComponent(std::string_view text);

// The address a page is published at, as a link is made from it, or why it cannot be.
struct BaseAddress {
    bool ok = false;
    std::string address;
    std::string fault;  // one German line
};

/// Reads the address a page is published at: http:, https: (with a host) or file:, in any
/// case, without control characters, and without spaces around it. Its query and fragment
/// are dropped, since a link writes its own; spaces and characters beyond ASCII are
/// percent-encoded, as a browser writes them.
BaseAddress readBaseAddress(std::string_view text);

/// Whether only this computer reaches the address: a file: address, or one whose host is
/// this computer itself (localhost, 127.x.x.x, [::1], 0.0.0.0). A link to it is no use to pupils.
bool onlyThisComputer(std::string_view address);

} // namespace umlenkmagnet
