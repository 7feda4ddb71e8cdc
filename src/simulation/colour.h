#pragma once

#include <cstdint>

namespace umlenkmagnet {

// A colour value as the field map stores it: 0x00BBGGRR, blue in the high byte.
using ColourValue = std::int32_t;

inline constexpr ColourValue kWhite = 0xFFFFFF;
inline constexpr ColourValue kTrackBlue = 0xFF0000;
// The target's fill in every front end, a dark teal inside its one-pixel black outline.
inline constexpr ColourValue kTargetFill = 0x808040;

// The mark of a checked radio button in every front end: a filled dot of this blue, which
// stands out on the white of the button and beside the dark panels.
inline constexpr ColourValue kCheckedMarkColour = 0xDB6E2A;

/// Colour value of the pure grey with all three channels at level g.
constexpr ColourValue greyValue(int level) { return 65793 * level; }

/// Colour value from separate red, green and blue channels (0 to 255 each).
constexpr ColourValue colourValue(int red, int green, int blue)
{
    return (blue << 16) | (green << 8) | red;
}

constexpr int redOf(ColourValue c) { return c & 0xFF; }
constexpr int greenOf(ColourValue c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(ColourValue c) { return (c >> 16) & 0xFF; }

/// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it,
/// from 1 (the same brightness) to 21 (black on white); text wants at least 4.5.
double contrastRatio(ColourValue a, ColourValue b);

} // namespace umlenkmagnet
