#include "legend_label.h"

#include "colour_image.h"
#include "legend_painting.h"
#include "qt_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <utility>

namespace umlenkmagnet {

LegendLabel::LegendLabel(QWidget* parent)
    : QLabel(parent)
{
}

void LegendLabel::setBox(const TextBox& box)
{
    // The box is stored first because adjustSize() asks sizeHint(), which measures m_box and not
    // the label's text.
    m_box = box;
    QStringList lines;
    for (const std::string& line : box.lines) {
        lines << qtText(line);
    }
    setText(lines.join(QLatin1Char('\n')));
    adjustSize();
    update();
}

void LegendLabel::setTrackPixels(std::vector<Pixel> pixels)
{
    m_trackPixels = std::move(pixels);
    update();
}

QSize LegendLabel::sizeHint() const
{
    return legendSize(QFontMetrics(font()), m_box, scale());
}

// The label's font is the layout's, scaled with it; the sample lines follow it.
double LegendLabel::scale() const
{
    // A 24-pixel font on a box laid out for 16 gives 1.5; the check avoids a division by zero.
    return m_box.fontPixels > 0 ? static_cast<double>(font().pixelSize()) / m_box.fontPixels : 1.0;
}

void LegendLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintLegend(painter, QPoint(0, 0), m_box, font(), scale());
    // Each pixel of a track fills the window pixels its map pixel covers, as the drawing area shows it.
    const double factor = scale();
    const QColor blue(toQRgb(kTrackBlue));
    for (const Pixel& p : m_trackPixels) {
        const QRectF mapPixel((p.x - m_box.anchor.x) * factor, (p.y - m_box.anchor.y) * factor, factor, factor);
        painter.fillRect(mapPixel.toAlignedRect(), blue);
    }
}

} // namespace umlenkmagnet
