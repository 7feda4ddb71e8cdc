#pragma once

#include <QRect>
#include <QSize>

namespace umlenkmagnet {

// One way a panel can arrange its controls round its drawing.
struct PanelShape {
    QSize chrome;   // what the controls and the frame add to the drawing's width and height
    QSize minimum;  // the smallest panel whose controls still show
};

// What a panel beside the layout needs: a drawing of a fixed shape, scaled as a whole,
// with the panel's own controls round it, above the drawing in a panel beside the layout
// and beside the drawing in a panel below the layout.
struct PanelNeeds {
    QSize drawing;  // the drawing at 1:1
    PanelShape column;
    PanelShape row;
    int gap = 0;  // the room kept between the panel and the window's edges, at 1:1
};

// Where a window shows its layout and the panel: the room the layout is fitted into, at
// the top left, and the panel's rectangle beside or below it.
struct PanelPlacement {
    QSize layoutRoom;
    QRect panel;
};

/// Splits the window between the layout and the panel so that neither covers the other.
/// At its own size the layout is shown at the largest factor up to 1 at which the panel's
/// drawing can be shown at least as large, beside the layout or below it, whichever allows
/// more; a zoom above 1 is shown as far as the panel keeps its smallest size, and the
/// fitting zoom at the largest factor at which both are equally large. The panel then takes
/// the room the layout leaves. Where the window would show the layout alone at the readable
/// factor, the layout stays at least that large and the panel gives way below its smallest
/// size; elsewhere the panel keeps its minimum and the layout's room is what is left.
PanelPlacement placePanel(QSize window, QSize layout, double zoom, const PanelNeeds& needs, double readable);

} // namespace umlenkmagnet
