#include "target_shape.h"

#include <QPainter>

namespace umlenkmagnet {

TargetShape::TargetShape(QWidget* parent)
    : QWidget(parent)
{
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
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_brushColor);
    // An aliased outline reaches one pixel beyond the rectangle's right and bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace umlenkmagnet
