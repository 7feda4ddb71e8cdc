/*
 * Measures and paints a legend of text lines, led by coloured sample lines. One size function
 * serves both the size hint and the painted frame, and one static routine draws for the widget and
 * for other painters, so that all agree. The widget takes its scale from its own font, so a new
 * pixel size resizes indent, line height and samples too.
 */
#include "legend_label.h"

#include "colour_image.h"
#include "qt_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace umlenkmagnet {

namespace {

int scaledLength(int length, double scale)
{
    // At least one pixel, so that a thin sample line survives a small scale: 1 times 0.4 rounds to
    // 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

// The legend's extent: the sample line, the gap and the longest text, one line height a line.
QSize legendSize(const QFontMetrics& metrics, const TextBox& box, double scale)
{
    int textWidth = 0;
    for (const std::string& line : box.lines) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(qtText(line)));
    }
    // The text was measured in a font that already has its final size, so only the indent and the
    // line height are scaled.
    return {scaledLength(box.textIndent(), scale) + textWidth,
            scaledLength(box.lineHeight, scale) * static_cast<int>(box.lines.size())};
}

} // namespace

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
    paint(painter, QPoint(0, 0), m_box, font(), scale());
    // Each pixel of a track fills the window pixels its map pixel covers, as the drawing area shows it.
    const double factor = scale();
    const QColor blue(toQRgb(kTrackBlue));
    for (const Pixel& p : m_trackPixels) {
        // Positions are taken relative to the anchor and rounded outwards, which leaves no gaps
        // between neighbours: at factor 1.5 a pixel 3 right of the anchor spans 4.5 to 6 and fills
        // columns 4 and 5.
        const QRectF mapPixel((p.x - m_box.anchor.x) * factor, (p.y - m_box.anchor.y) * factor, factor, factor);
        painter.fillRect(mapPixel.toAlignedRect(), blue);
    }
}

QRect LegendLabel::paint(QPainter& painter, QPoint topLeft, const TextBox& box, const QFont& font, double scale)
{
    const QRect frame(topLeft, legendSize(QFontMetrics(font), box, scale));
    painter.fillRect(frame, QColor(toQRgb(box.background)));
    const int lineHeight = scaledLength(box.lineHeight, scale);
    const int sampleLength = scaledLength(box.sampleLength, scale);
    const int sampleThickness = scaledLength(box.sampleThickness, scale);
    const int textLeft = frame.left() + scaledLength(box.textIndent(), scale);
    painter.setFont(font);
    painter.setPen(QColor(toQRgb(box.textColour)));
    for (std::size_t i = 0; i < box.lines.size(); ++i) {
        const int top = frame.top() + lineHeight * static_cast<int>(i);
        // Lines past the last sample colour get text alone, still indented.
        if (i < box.sampleColours.size()) {
            painter.fillRect(QRect(frame.left(), top + (lineHeight - sampleThickness) / 2, sampleLength, sampleThickness),
                             QColor(toQRgb(box.sampleColours[i])));
        }
        painter.drawText(QRect(textLeft, top, frame.right() + 1 - textLeft, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, qtText(box.lines[i]));
    }
    return frame;
}

} // namespace umlenkmagnet
