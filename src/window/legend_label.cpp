#include "legend_label.h"

#include "colour_image.h"
#include "comparison.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace umlenkmagnet {

namespace {

int scaledLength(int length, double scale)
{
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

// The legend's extent: the sample line, the gap and the longest text, one line height a line.
QSize legendSize(const QFontMetrics& metrics, const QStringList& lines, double scale)
{
    int textWidth = 0;
    for (const QString& line : lines) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    }
    return {scaledLength(kLegendSampleLength + kLegendSampleGap, scale) + textWidth,
            scaledLength(kLegendLineHeight, scale) * static_cast<int>(lines.size())};
}

} // namespace

LegendLabel::LegendLabel(QWidget* parent)
    : QLabel(parent)
{
}

void LegendLabel::setLines(const QStringList& lines)
{
    m_lines = lines;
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
    return legendSize(QFontMetrics(font()), m_lines, scale());
}

// The label's font is the layout's, scaled with it; the sample lines follow it.
double LegendLabel::scale() const
{
    return static_cast<double>(font().pixelSize()) / kLegendFontPixels;
}

void LegendLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paint(painter, QPoint(0, 0), m_lines, font(), scale());
    // Each pixel of a track fills the window pixels its map pixel covers, as the drawing area shows it.
    const double factor = scale();
    const QColor blue(toQRgb(kTrackBlue));
    for (const Pixel& p : m_trackPixels) {
        const QRectF mapPixel((p.x - kLegendLeft) * factor, (p.y - kLegendTop) * factor, factor, factor);
        painter.fillRect(mapPixel.toAlignedRect(), blue);
    }
}

QRect LegendLabel::paint(QPainter& painter, QPoint topLeft, const QStringList& lines, const QFont& font, double scale)
{
    const QRect box(topLeft, legendSize(QFontMetrics(font), lines, scale));
    painter.fillRect(box, Qt::white);
    const int lineHeight = scaledLength(kLegendLineHeight, scale);
    const int sampleLength = scaledLength(kLegendSampleLength, scale);
    const int sampleThickness = scaledLength(kLegendSampleThickness, scale);
    const int textLeft = box.left() + scaledLength(kLegendSampleLength + kLegendSampleGap, scale);
    const ColourValue trackColours[] = {kTrackBlue, kComparisonOrange};
    painter.setFont(font);
    painter.setPen(QColor(toQRgb(kLegendTextColour)));
    for (qsizetype i = 0; i < lines.size() && i < 2; ++i) {
        const int top = box.top() + lineHeight * static_cast<int>(i);
        painter.fillRect(QRect(box.left(), top + (lineHeight - sampleThickness) / 2, sampleLength, sampleThickness),
                         QColor(toQRgb(trackColours[i])));
        painter.drawText(QRect(textLeft, top, box.right() + 1 - textLeft, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[i]);
    }
    return box;
}

} // namespace umlenkmagnet
