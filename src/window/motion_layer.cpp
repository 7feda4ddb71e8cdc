#include "motion_layer.h"

#include "colour_image.h"
#include "picture/colour.h"
#include "qt_text.h"
#include "simulation/field_map.h"
#include "words/interface_texts.h"

#include <QEvent>
#include <QPainter>

namespace umlenkmagnet {

MotionLayer::MotionLayer(QWidget* drawingArea)
    : QWidget(drawingArea)
{
    setObjectName(QStringLiteral("MotionLayer"));
    setAccessibleName(qtText(kMotionText.text));
    // The layer covers the drawing area and lets the pointer through to it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(drawingArea->rect());
    drawingArea->installEventFilter(this);
    hide();
}

bool MotionLayer::eventFilter(QObject* watched, QEvent* event)
{
    // The layer covers the drawing area at whatever size the window shows it.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void MotionLayer::showDots(const std::optional<MotionDots>& dots)
{
    m_dots = dots;
    setVisible(dots.has_value());
    update();
}

void MotionLayer::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_dots) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = static_cast<double>(width()) / kMapWidth;
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(kDotRadius * 1.5 * scale)));
    painter.setFont(font);
    const double radius = kDotRadius * scale;
    // The fastest electron is drawn last, so that the slowest stays below where they meet.
    for (std::size_t i = 0; i < m_dots->size(); ++i) {
        const MotionDot& dot = (*m_dots)[i];
        const QPointF centre((dot.pixel.x + 0.5) * scale, (dot.pixel.y + 0.5) * scale);
        // A white ring parts the dot from the blue track beneath it.
        painter.setPen(QPen(Qt::white, std::max(1.0, scale)));
        painter.setBrush(QColor(toQRgb(kMotionDotColour)));
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QColor(toQRgb(kMotionNumberColour)));
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        painter.drawText(box, Qt::AlignCenter, QString::number(i + 1));
    }
}

} // namespace umlenkmagnet
