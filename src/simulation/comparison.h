#pragma once

#include "beam_tracer.h"
#include "colour.h"
#include "settings.h"
#include "spot.h"

#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// The colour of the comparison layer, 0x00BBGGRR: the orange #E69F00, which stays apart
// from the blue tracks and the magnet's greys, also for colour-blind eyes.
inline constexpr ColourValue kComparisonOrange = 0x009FE6;

// Tracks held beneath a run's for comparison, with the settings they were made with.
struct HeldTracks {
    TracerSettings settings;
    Tracks tracks;
};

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

/// The outline of a target, in drawing-area pixels, as a closed line through its four
/// corner pixels; where the held target lies elsewhere than the live one, it is drawn in
/// the comparison's colour.
std::vector<Pixel> targetOutline(const TargetRect& target);

// Settings for a comparison read from text, or why they could not be: the reason names
// the piece that is wrong, and allowed says what would be right (both German).
struct ComparisonParse {
    bool ok = false;
    TracerSettings settings;
    std::string reason;
    std::string allowed;
};

/// Reads a comparison as the command line and the page's address give it: "name:wert"
/// pairs joined by commas, such as "gradient:aus,magnetfeld:600", with the settings'
/// names and values, both in any case. Settings not named are taken from base.
ComparisonParse parseComparison(std::string_view text, const TracerSettings& base);

/// What parseComparison takes, in German, for messages about a missing comparison.
std::string comparisonAllowed();

/// All four settings in the form parseComparison reads, such as
/// "magnetfeld:630,dispersion:239,gradient:ein,target:650".
std::string comparisonText(const TracerSettings& settings);

/// One line of the picture's legend: the label, the settings and the spot's width, as
/// "Vergleich: Feld 0,630 · Dispersion 8,0 % · Gradient ein · Target 650 · Fleckbreite 6 px".
std::string legendLine(std::string_view label, const TracerSettings& settings, const SpotMeasurement& spot,
                       std::string_view decimalSeparator);

} // namespace umlenkmagnet
