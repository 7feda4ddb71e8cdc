#include "diagram_view.h"

#include "diagram_picture.h"
#include "qt_text.h"
#include "window_texts.h"

#include <QPainter>

#include <algorithm>
#include <chrono>

namespace umlenkmagnet {

namespace {

// A frame of a screen that shows 60 pictures a second: the diagram changes no faster than the eye follows.
constexpr std::chrono::milliseconds kFrame(16);

} // namespace

DiagramView::DiagramView(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(qtText(kDiagramViewName));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The view fills every pixel itself, so the panel's background need not go beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_repaintDue.setSingleShot(true);
    connect(&m_repaintDue, &QTimer::timeout, this, &DiagramView::askRepaint);
}

void DiagramView::show(const DiagramDrawing& drawing)
{
    m_drawing = drawing;
    setAccessibleDescription(QString::fromStdString(drawing.sentence));
    if (m_repaintDue.isActive()) {
        return;
    }
    if (!m_sinceRepaintAsked.isValid() || m_sinceRepaintAsked.elapsed() >= kFrame.count()) {
        askRepaint();
    } else {
        m_repaintDue.start(kFrame - std::chrono::milliseconds(m_sinceRepaintAsked.elapsed()));
    }
}

void DiagramView::askRepaint()
{
    m_sinceRepaintAsked.start();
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
