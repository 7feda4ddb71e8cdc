/*
 * Paints a bordered rectangle through one static routine, which the widget's paint event calls
 * with its full area and current fill.
 */
#include "target_shape.h"

#include "colour_image.h"

#include <QPainter>

namespace umlenkmagnet {

TargetShape::TargetShape(QWidget* parent)
    : QWidget(parent)
    , m_brushColor(toQRgb(kTargetFill))
{
    // Qt then skips erasing the background, so paint() must cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TargetShape::setBrushColor(const QColor& colour)
{
    m_brushColor = colour;
    update();
}

void TargetShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), m_brushColor);
}

void TargetShape::paint(QPainter& painter, const QRect& rect, const QColor& fill)
{
    // The caller's pen and brush come back unchanged at restore().
    painter.save();
    painter.setPen(QPen(QColor(toQRgb(kTargetOutline)), 1));
    painter.setBrush(fill);
    // An aliased outline reaches one pixel beyond the rectangle's right and bottom edges.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace umlenkmagnet
