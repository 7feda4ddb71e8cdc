#pragma once

#include <cstdint>

namespace umlenkmagnet {

// A colour value as the field map stores it: 0x00BBGGRR, blue in the high byte. The field
// strength rule divides by it as a whole integer, so it is the physics' type as much as the
// picture's.
using ColourValue = std::int32_t;

inline constexpr ColourValue kWhite = 0xFFFFFF;
inline constexpr ColourValue kBlack = 0x000000;

/// Colour value from separate red, green and blue channels (0 to 255 each).
constexpr ColourValue colourValue(int red, int green, int blue)
{
    return (blue << 16) | (green << 8) | red;
}

/// Colour value of the pure grey with all three channels at level g.
constexpr ColourValue greyValue(int level) { return 65793 * level; }

constexpr int redOf(ColourValue c) { return c & 0xFF; }
constexpr int greenOf(ColourValue c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(ColourValue c) { return (c >> 16) & 0xFF; }

} // namespace umlenkmagnet
