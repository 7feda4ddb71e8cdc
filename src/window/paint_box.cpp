#include "paint_box.h"

#include "colour_image.h"

#include <QPainter>

namespace umlenkmagnet {

namespace {
// A track has a few thousand points; reserving them spares most reallocations.
constexpr int kTypicalPolylinePoints = 2500;
}

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
}

void PaintBox::refresh()
{
    m_polylines.clear();
    update();
}

void PaintBox::setPen(int width, ColourValue colour)
{
    m_pen = QPen(QColor(toQRgb(colour)), width);
}

void PaintBox::moveTo(int x, int y)
{
    Polyline polyline{m_pen, QPolygon()};
    polyline.points.reserve(kTypicalPolylinePoints);
    polyline.points.append(QPoint(x, y));
    m_polylines.push_back(std::move(polyline));
}

void PaintBox::lineTo(int x, int y)
{
    if (m_polylines.empty()) {
        moveTo(0, 0);
    }
    QPolygon& points = m_polylines.back().points;
    const QPoint point(x, y);
    // Most steps stay on their pixel; a repeated point would draw nothing new.
    if (points.constLast() != point) {
        points.append(point);
    }
}

void PaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Polyline& polyline : m_polylines) {
        painter.setPen(polyline.pen);
        painter.drawPolyline(polyline.points);
    }
}

} // namespace umlenkmagnet
