#include "field_probe_view.h"

#include "probe_cross.h"
#include "qt_text.h"
#include "simulation/electron_table.h"
#include "simulation/field_map.h"
#include "simulation/field_probe.h"
#include "words/field_probe_text.h"
#include "words/interface_texts.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

// The room between the point measured and the lines beside it, in screen pixels.
constexpr int kLinesGap = ProbeCross::kSize / 2 + 4;

} // namespace

FieldProbeView::FieldProbeView(QWidget* drawingArea, const FieldMap& fieldMap, std::function<TracerSettings()> settings)
    : QObject(drawingArea)
    , m_drawingArea(drawingArea)
    , m_fieldMap(fieldMap)
    , m_settings(std::move(settings))
    , m_action(new QAction(qtText(kProbeText.text), drawingArea))
    , m_cross(new ProbeCross(drawingArea))
    , m_lines(new QLabel(drawingArea))
    // The probe starts at the magnet's centre, where the table reads the field.
    , m_pixel(kMagnetCentre)
{
    m_action->setCheckable(true);
    connect(m_action, &QAction::triggered, this, &FieldProbeView::setOn);
    m_cross->setAccessibleName(qtText(kProbeText.text));
    connect(m_cross, &ProbeCross::moveAsked, this,
            [this](int dx, int dy) { probeAt(Pixel{m_pixel.x + dx, m_pixel.y + dy}); });
    m_lines->setObjectName(QStringLiteral("ProbeLines"));
    m_lines->setAccessibleName(qtText(kProbeText.text));
    m_lines->setTextFormat(Qt::PlainText);
    m_lines->setAutoFillBackground(true);
    m_lines->setFrameShape(QFrame::Box);
    m_lines->setMargin(3);
    QPalette colours = m_lines->palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    m_lines->setPalette(colours);
    m_lines->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cross->hide();
    m_lines->hide();
    drawingArea->installEventFilter(this);
}

QStringList FieldProbeView::lines() const
{
    return m_lines->text().split(QLatin1Char('\n'));
}

QRect FieldProbeView::linesRect() const
{
    return m_lines->geometry();
}

QRect FieldProbeView::crossRect() const
{
    return m_cross->geometry();
}

double FieldProbeView::scale() const
{
    return static_cast<double>(m_drawingArea->width()) / kMapWidth;
}

QPoint FieldProbeView::pointOf(Pixel pixel) const
{
    return {static_cast<int>(std::floor((pixel.x + 0.5) * scale())), static_cast<int>(std::floor((pixel.y + 0.5) * scale()))};
}

void FieldProbeView::setOn(bool on)
{
    m_on = on;
    m_action->setChecked(on);
    // The drawing area hears the pointer's moves only while the probe wants them.
    m_drawingArea->setMouseTracking(on);
    m_cross->setVisible(on);
    m_lines->setVisible(on);
    if (on) {
        refresh();
        m_cross->setFocus(Qt::OtherFocusReason);
    }
}

void FieldProbeView::toggle()
{
    setOn(!m_on);
}

void FieldProbeView::probeAt(Pixel pixel)
{
    m_pixel = {std::clamp(pixel.x, 0, kMapWidth - 1), std::clamp(pixel.y, 0, kMapHeight - 1)};
    refresh();
}

void FieldProbeView::refresh()
{
    if (!m_on) {
        return;
    }
    QStringList shown;
    for (const std::string& line : fieldProbeLines(probeField(m_fieldMap, m_pixel, m_settings()), decimalSeparatorOf())) {
        shown << qtText(line);
    }
    m_lines->setText(shown.join(QLatin1Char('\n')));
    // A screen reader hears the lines with the cross that has the focus.
    m_cross->setAccessibleDescription(shown.join(QStringLiteral("; ")));
    place();
}

void FieldProbeView::setReachable(bool reachable)
{
    m_cross->setEnabled(reachable);
}

// The lines stand below and to the right of the point, or on whichever side keeps them
// inside the drawing area, and never over the cross.
void FieldProbeView::place()
{
    const QPoint point = pointOf(m_pixel);
    m_cross->move(point - QPoint(ProbeCross::kSize / 2, ProbeCross::kSize / 2));
    m_lines->adjustSize();
    const QSize size = m_lines->size();
    const QRect area = m_drawingArea->rect();
    const int right = point.x() + kLinesGap;
    const int left = point.x() - kLinesGap - size.width();
    const int below = point.y() + kLinesGap;
    const int above = point.y() - kLinesGap - size.height();
    const int x = right + size.width() <= area.right() || left < 0 ? right : left;
    const int y = below + size.height() <= area.bottom() || above < 0 ? below : above;
    m_lines->move(x, y);
    m_lines->raise();
    m_cross->raise();
}

bool FieldProbeView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_drawingArea && m_on) {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A right click opens the drawing area's menu and leaves the probe where it was.
            if (mouse->button() == Qt::RightButton) {
                break;
            }
            const QPointF position = mouse->position();
            probeAt(Pixel{static_cast<int>(std::floor(position.x() / scale())),
                          static_cast<int>(std::floor(position.y() / scale()))});
            break;
        }
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace umlenkmagnet
