#pragma once

#include <string_view>

namespace umlenkmagnet {

/// The text without the spaces before and after it, which a pasted address or code often has.
inline std::string_view withoutSurroundingSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

} // namespace umlenkmagnet
