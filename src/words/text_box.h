#pragma once

#include "picture/colour.h"
#include "simulation/settings.h"

#include <string>
#include <vector>

namespace umlenkmagnet {

// A box of text that a front end sets over the drawing area, as the model describes it:
// where it stands, its lines, the size of its font and its colours. A line may begin with a
// short sample line in its tracks' colour, centred on the line. Each front end sets the
// lines in its own font at the size given, measures them, and fills the box beneath them
// with the background, as wide as the sample, the gap and the longest line.
struct TextBox {
    Pixel anchor;  // the box's top left, in drawing-area pixels
    int lineHeight = 0;
    int fontPixels = 0;
    ColourValue textColour = 0;
    ColourValue background = kWhite;
    std::vector<std::string> lines;
    std::vector<ColourValue> sampleColours;  // one for each line, or none where no line has a sample
    int sampleLength = 0;
    int sampleThickness = 0;
    int sampleGap = 0;

    /// How far a line's text stands right of the box's left edge: past its sample and the gap.
    int textIndent() const { return sampleColours.empty() ? 0 : sampleLength + sampleGap; }

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

} // namespace umlenkmagnet
