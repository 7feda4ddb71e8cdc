#pragma once

#include "simulation/colour_value.h"

namespace umlenkmagnet {

inline constexpr ColourValue kTrackBlue = 0xFF0000;

// The colour of the comparison layer: the orange #E69F00, which stays apart from the blue
// tracks and the magnet's greys, also for colour-blind eyes.
inline constexpr ColourValue kComparisonOrange = 0x009FE6;

// The target: a teal fill inside a one-pixel black outline, in every front end.
inline constexpr ColourValue kTargetFill = colourValue(64, 128, 128);
inline constexpr ColourValue kTargetOutline = colourValue(0, 0, 0);

// The mark of a checked radio button in every front end: a filled dot of this blue, which
// stands out on the white of the button and beside the dark panels.
inline constexpr ColourValue kCheckedMarkColour = 0xDB6E2A;

// The moving electrons' dots: a dark magenta, apart from the live blue and the held orange,
// under a white number.
inline constexpr ColourValue kMotionDotColour = colourValue(139, 0, 139);
inline constexpr ColourValue kMotionNumberColour = kWhite;

/// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it,
/// from 1 (the same brightness) to 21 (black on white); text wants at least 4.5.
double contrastRatio(ColourValue a, ColourValue b);

} // namespace umlenkmagnet
