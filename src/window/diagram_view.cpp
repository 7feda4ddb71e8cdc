#include "diagram_view.h"

#include "diagram_picture.h"
#include "qt_text.h"
#include "window_texts.h"

#include <QPainter>

#include <algorithm>

namespace umlenkmagnet {

DiagramView::DiagramView(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(qtText(kDiagramViewName));
    setMinimumSize(kDiagramWidth / 2, kDiagramHeight / 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DiagramView::show(const DiagramDrawing& drawing)
{
    m_drawing = drawing;
    setAccessibleDescription(QString::fromStdString(drawing.sentence));
    update();
}

QSize DiagramView::sizeHint() const
{
    return {kDiagramWidth, kDiagramHeight};
}

void DiagramView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The whole drawing at the largest size that fits, centred, as on a projector.
    const double scale = std::min(width() / static_cast<double>(m_drawing.width),
                                  height() / static_cast<double>(m_drawing.height));
    painter.translate((width() - scale * m_drawing.width) / 2, (height() - scale * m_drawing.height) / 2);
    painter.scale(scale, scale);
    paintDiagram(painter, m_drawing);
}

} // namespace umlenkmagnet
