#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace umlenkmagnet {

// What the drawing area holds, bottom first, in drawing-area pixels.
struct DrawingAreaContent {
    QPixmap map;  // the field map shown, at 1:1
    QRect target;
    QColor targetColour;
    QImage comparisonLines;   // transparent but for the held tracks and target; may be empty
    QStringList legend;       // the live run's line, then the comparison's; empty without one
    QImage lines;  // transparent but for the tracks
    QPoint readoutPosition;
    QString readout;
};

/// A text font fixed against everything the screen would change: the desktop's font, its
/// scale (which turns hinting off) and its subpixel order. Saved pictures are set in it.
QFont pictureFont(int pixelSize);

/// The drawing area as a picture of the map's size, one pixel per map pixel. It is painted
/// the same way whatever the screen: its text is set in a font fixed here, with the same
/// hinting and no subpixel colours, so that the window and the command line give the same bytes.
QImage pictureOfDrawingArea(const DrawingAreaContent& content);

} // namespace umlenkmagnet
