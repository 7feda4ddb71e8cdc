#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QStyle>

#include <functional>

class QPainter;
class QStyleOptionSlider;
class QWidget;

namespace umlenkmagnet {

// Keeps the last picture drawn of each scroll bar, with what it looked like, so that a bar
// that looks as before is copied rather than drawn again. Dragging "Magnetfeld B" repaints
// the bar at every one of its 2001 positions, while its thumb moves a pixel only every eighth
// or so; drawing the bar costs more than the rest of the repaint, and the style hands one of
// its lines out to other threads, which a loaded machine makes wait.
class ScrollBarPictures {
public:
    /// Paints the scroll bar as draw paints it with the painter, copying the picture kept if the
    /// bar looks as it did then. The thumb lies at thumb.
    void paint(const QStyleOptionSlider& option, const QRect& thumb, QPainter* painter, const QWidget* widget,
               const std::function<void(QPainter*)>& draw);

private:
    // Everything that shapes the bar's picture.
    struct Look {
        QRect rect;
        QRect thumb;
        QStyle::State state;
        QStyle::SubControls subControls;
        QStyle::SubControls activeSubControls;
        qint64 palette = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        Qt::Orientation orientation = Qt::Horizontal;
        bool atMinimum = false;
        bool atMaximum = false;
        qreal devicePixelRatio = 1.0;

        friend bool operator==(const Look&, const Look&) = default;
    };
    struct Kept {
        Look look;
        QImage picture;
    };

    QHash<const QWidget*, Kept> m_kept;
};

} // namespace umlenkmagnet
