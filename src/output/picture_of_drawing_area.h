#pragma once

#include "words/text_box.h"

#include <QFont>
#include <QImage>

class QPainter;

namespace umlenkmagnet {

class SimulationModel;

// The texts that lie over the model's picture of the drawing area, as the model describes
// them: the legend (no lines without a comparison) and the read-out.
struct DrawingAreaTexts {
    TextBox legend;
    TextBox readout;
};

/// A text font fixed against everything the screen would change: the desktop's font, its
/// scale (which turns hinting off) and its subpixel order. Saved pictures are set in it.
QFont pictureFont(int pixelSize);

/// The drawing area as a picture of the map's size, one pixel per map pixel: the model's
/// picture, with the legend and the read-out set over it where the model places them and
/// the live tracks put back over the legend. It is painted the same way whatever the screen: its text is set in a font
/// fixed here, with the same hinting and no subpixel colours, so that the window and the
/// command line give the same bytes.
QImage pictureOfDrawingArea(const SimulationModel& model, const DrawingAreaTexts& texts);

/// Paints the same through the painter, in map pixels, which the painter may scale: on a
/// printer its texts stay texts.
void paintDrawingArea(QPainter& painter, const SimulationModel& model, const DrawingAreaTexts& texts);

} // namespace umlenkmagnet
