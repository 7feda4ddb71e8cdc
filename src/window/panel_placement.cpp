#include "panel_placement.h"

#include "layout_factor.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace umlenkmagnet {

namespace {

enum class Side { Beside, Below };

// Lengths computed from factors are rounded outwards for what must fit and inwards for what
// is left, so that a length that comes out whole stays whole.
constexpr double kRoundingSlack = 1e-9;

int lengthAtLeast(double length)
{
    return static_cast<int>(std::ceil(length - kRoundingSlack));
}

int lengthAtMost(double length)
{
    return static_cast<int>(std::floor(length + kRoundingSlack));
}

struct Candidate {
    PanelPlacement placement;
    double factor = 0.0;        // the layout's
    double drawingScale = 0.0;  // the panel's drawing's
    bool layoutFits = false;    // at its smallest factor or above, without scrolling

    // Whole layouts first, then the smaller of the two scales as large as can be, then the larger layout.
    auto rank() const { return std::tuple(layoutFits, std::min(factor, drawingScale), factor); }
};

Candidate place(Side side, QSize window, QSize layout, double zoom, const PanelNeeds& needs, double readable)
{
    const double width = window.width();
    const double height = window.height();
    const double gap = needs.gap;
    const QSizeF drawing(needs.drawing);
    const PanelShape& shape = side == Side::Beside ? needs.column : needs.row;
    const QSizeF chrome(shape.chrome);
    // The largest factor at which the layout and the drawing both fit at that factor.
    const double even = side == Side::Beside
        ? std::min({(width - gap - chrome.width()) / (layout.width() + drawing.width()), height / layout.height(),
                    (height - 2 * gap - chrome.height()) / drawing.height()})
        : std::min({width / layout.width(), (width - 2 * gap - chrome.width()) / drawing.width(),
                    (height - gap - chrome.height()) / (layout.height() + drawing.height())});
    // An enlargement the user asks for is shown as long as the panel keeps its smallest size.
    const double withSmallestPanel = side == Side::Beside
        ? std::min((width - gap - shape.minimum.width()) / layout.width(), height / layout.height())
        : std::min(width / layout.width(), (height - gap - shape.minimum.height()) / layout.height());
    const double shown = std::isinf(zoom) ? even : std::min(zoom, zoom > 1 ? withSmallestPanel : even);
    // The layout keeps readable text wherever the window would show it so alone.
    const bool readableAlone = std::min(width / layout.width(), height / layout.height()) >= readable;
    const double floor = readableAlone ? std::max(readable, kSmallestFactor) : kSmallestFactor;
    const double wanted = std::max(shown, floor);

    Candidate candidate;
    QSize room = window;
    QSize panel;
    // The panel's smallest size, as far as the layout's floor leaves room for it.
    QSize smallest = shape.minimum;
    if (side == Side::Beside) {
        smallest.setWidth(std::min(smallest.width(), std::max(lengthAtMost(width - gap - floor * layout.width()), 0)));
        panel.setWidth(std::max(lengthAtMost(width - gap - wanted * layout.width()), smallest.width()));
        room.setWidth(window.width() - lengthAtLeast(gap) - panel.width());
        candidate.drawingScale = std::min((panel.width() - chrome.width()) / drawing.width(),
                                          (height - 2 * gap - chrome.height()) / drawing.height());
    } else {
        smallest.setHeight(std::min(smallest.height(), std::max(lengthAtMost(height - gap - floor * layout.height()), 0)));
        panel.setHeight(std::max(lengthAtMost(height - gap - wanted * layout.height()), smallest.height()));
        room.setHeight(window.height() - lengthAtLeast(gap) - panel.height());
        candidate.drawingScale = std::min((width - 2 * gap - chrome.width()) / drawing.width(),
                                          (panel.height() - chrome.height()) / drawing.height());
    }
    candidate.drawingScale = std::max(candidate.drawingScale, 0.0);
    // The panel is as large as its drawing at that scale, within the room it was given.
    const QSize fitted(lengthAtMost(chrome.width() + candidate.drawingScale * drawing.width()),
                       lengthAtMost(chrome.height() + candidate.drawingScale * drawing.height()));
    panel = fitted.expandedTo(smallest);
    candidate.factor = shownFactor(room, layout, zoom);
    candidate.layoutFits = std::min(static_cast<double>(room.width()) / layout.width(),
                                    static_cast<double>(room.height()) / layout.height())
        >= kSmallestFactor;
    // The panel lines up with the layout's own margin.
    const int margin = static_cast<int>(std::lround(gap * candidate.factor));
    const QPoint corner = side == Side::Beside ? QPoint(room.width(), margin) : QPoint(margin, room.height());
    candidate.placement = {room, QRect(corner, panel)};
    return candidate;
}

} // namespace

PanelPlacement placePanel(QSize window, QSize layout, double zoom, const PanelNeeds& needs, double readable)
{
    const Candidate beside = place(Side::Beside, window, layout, zoom, needs, readable);
    const Candidate below = place(Side::Below, window, layout, zoom, needs, readable);
    return (below.rank() > beside.rank() ? below : beside).placement;
}

} // namespace umlenkmagnet
