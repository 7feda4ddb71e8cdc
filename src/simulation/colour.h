#pragma once

#include <cstdint>

namespace umlenkmagnet {

// A colour value as the field map stores it: 0x00BBGGRR, blue in the high byte.
using ColourValue = std::int32_t;

inline constexpr ColourValue kWhite = 0xFFFFFF;
inline constexpr ColourValue kBlack = 0x000000;
inline constexpr ColourValue kTrackBlue = 0xFF0000;

/// Colour value from separate red, green and blue channels (0 to 255 each).
constexpr ColourValue colourValue(int red, int green, int blue)
{
    return (blue << 16) | (green << 8) | red;
}

// The target: a teal fill inside a one-pixel black outline, in every front end.
inline constexpr ColourValue kTargetFill = colourValue(64, 128, 128);
inline constexpr ColourValue kTargetOutline = colourValue(0, 0, 0);

// The mark of a checked radio button in every front end: a filled dot of this blue, which
// stands out on the white of the button and beside the dark panels.
inline constexpr ColourValue kCheckedMarkColour = 0xDB6E2A;

/// Colour value of the pure grey with all three channels at level g.
constexpr ColourValue greyValue(int level) { return 65793 * level; }

constexpr int redOf(ColourValue c) { return c & 0xFF; }
constexpr int greenOf(ColourValue c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(ColourValue c) { return (c >> 16) & 0xFF; }

/// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it,
/// from 1 (the same brightness) to 21 (black on white); text wants at least 4.5.
double contrastRatio(ColourValue a, ColourValue b);

} // namespace umlenkmagnet
