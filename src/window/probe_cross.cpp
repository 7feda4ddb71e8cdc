#include "probe_cross.h"

#include <QKeyEvent>
#include <QPainter>

namespace umlenkmagnet {

namespace {

constexpr int kLargeStep = 10;

} // namespace

ProbeCross::ProbeCross(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ProbeCross"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kSize, kSize);
    // The pointer reaches the drawing area beneath the cross, which moves the probe.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProbeCross::keyPressEvent(QKeyEvent* event)
{
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? kLargeStep : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        emit moveAsked(-step, 0);
        break;
    case Qt::Key_Right:
        emit moveAsked(step, 0);
        break;
    case Qt::Key_Up:
        emit moveAsked(0, -step);
        break;
    case Qt::Key_Down:
        emit moveAsked(0, step);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ProbeCross::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const int middle = kSize / 2;
    // A black cross on a white one reads on the white map, the greys and the blue tracks;
    // the focus draws it thicker.
    const int width = hasFocus() ? 3 : 1;
    painter.setPen(QPen(Qt::white, width + 2));
    painter.drawLine(middle, 0, middle, kSize - 1);
    painter.drawLine(0, middle, kSize - 1, middle);
    painter.setPen(QPen(Qt::black, width));
    painter.drawLine(middle, 0, middle, kSize - 1);
    painter.drawLine(0, middle, kSize - 1, middle);
    // The pixel measured stays visible in the cross's middle.
    painter.fillRect(middle - 1, middle - 1, 3, 3, Qt::white);
    painter.fillRect(middle, middle, 1, 1, Qt::black);
}

} // namespace umlenkmagnet
