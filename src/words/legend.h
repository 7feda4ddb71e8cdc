#pragma once

#include "picture/colour.h"
#include "simulation/settings.h"
#include "simulation/spot.h"

#include <string>
#include <string_view>

namespace umlenkmagnet {

// The legend names both runs in the white above the entry arrow, at the drawing area's
// top left: one line per run on a white box, each beginning with a short sample line in its
// tracks' colour, so that the colour tells which curve is which, and its text in a dark
// grey that reads on a projector (the orange itself has only about 2.2 : 1 on white).
inline constexpr int kLegendLeft = 8;
inline constexpr int kLegendTop = 8;
inline constexpr int kLegendLineHeight = 16;
// The legend's font size, smaller than the read-out's, so that it fits into the white left of the magnet.
inline constexpr int kLegendFontPixels = 11;
inline constexpr ColourValue kLegendTextColour = greyValue(0x1A);
// The sample line: its length, its thickness (centred on the line of text), and the gap
// between it and the text, in drawing-area pixels.
inline constexpr int kLegendSampleLength = 18;
inline constexpr int kLegendSampleThickness = 3;
inline constexpr int kLegendSampleGap = 5;

/// One line of the picture's legend: the label, the settings and the spot's width, as
/// "Vergleich: Feld 0,630 · Dispersion 8,0 % · Gradient ein · Target 650 · Fleckbreite 6 px".
std::string legendLine(std::string_view label, const TracerSettings& settings, const SpotMeasurement& spot,
                       std::string_view decimalSeparator);

} // namespace umlenkmagnet
