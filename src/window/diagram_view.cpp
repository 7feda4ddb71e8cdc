#include "diagram_view.h"

#include "diagram_picture.h"
#include "qt_text.h"
#include "window_texts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <chrono>

namespace umlenkmagnet {

namespace {

// A frame of a screen that shows 60 pictures a second: the diagram changes no faster than the eye follows.
constexpr std::chrono::milliseconds kFrame(16);

// Below this share of its own size the diagram's smallest text, 12 px at 1:1, falls to about
// 7 px, which a class no longer reads off a projector.
constexpr double kReadableDiagramScale = 0.6;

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

// The hint takes a line of the widget's own text beneath the drawing, which shrinks for it.
int DiagramView::hintHeight() const
{
    return m_offersEnlargement ? fontMetrics().height() + fontMetrics().descent() : 0;
}

void DiagramView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double scale = std::min(width() / static_cast<double>(kDiagramWidth), height() / static_cast<double>(kDiagramHeight));
    const bool offers = scale < kReadableDiagramScale;
    if (offers == m_offersEnlargement) {
        return;
    }
    m_offersEnlargement = offers;
    // Offered, the view is reached with Tab and pressed as a button is.
    setFocusPolicy(offers ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(offers ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DiagramView::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap arrives as a click, which Qt makes of a touch that no widget takes.
    if (m_offersEnlargement && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit enlargementAsked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void DiagramView::keyPressEvent(QKeyEvent* event)
{
    const bool pressed = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (m_offersEnlargement && pressed && event->modifiers() == Qt::NoModifier) {
        emit enlargementAsked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DiagramView::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect hint(0, height() - hintHeight(), width(), hintHeight());
    if (m_offersEnlargement) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(hint, Qt::AlignCenter, qtText(kEnlargeDiagramHint));
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(1, 1, -1, -1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    // The whole drawing at the largest size that fits above the hint, centred, as on a projector.
    const int drawingHeight = height() - hint.height();
    const double scale = std::min(width() / static_cast<double>(m_drawing.width),
                                  drawingHeight / static_cast<double>(m_drawing.height));
    painter.translate((width() - scale * m_drawing.width) / 2, (drawingHeight - scale * m_drawing.height) / 2);
    painter.scale(scale, scale);
    paintDiagram(painter, m_drawing);
}

} // namespace umlenkmagnet
