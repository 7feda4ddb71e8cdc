/*
 * Measures and paints a legend at a given scale. The painting takes its frame from the same
 * measurement that callers can ask for beforehand, so a place reserved with the same font, box and
 * scale fits exactly. The scale applies to the box's lengths, while the font must already have its
 * final size.
 */
#include "legend_painting.h"

#include "colour_image.h"
#include "qt_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

int scaledLength(int length, double scale)
{
    // At least one pixel, so thin sample lines survive small scales: 1 at a scale of 0.4 rounds to
    // 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

} // namespace

QSize legendSize(const QFontMetrics& metrics, const TextBox& box, double scale)
{
    int textWidth = 0;
    for (const std::string& line : box.lines) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(qtText(line)));
    }
    return {scaledLength(box.textIndent(), scale) + textWidth,
            scaledLength(box.lineHeight, scale) * static_cast<int>(box.lines.size())};
}

QRect paintLegend(QPainter& painter, QPoint topLeft, const TextBox& box, const QFont& font, double scale)
{
    const QRect frame(topLeft, legendSize(QFontMetrics(font), box, scale));
    painter.fillRect(frame, QColor(toQRgb(box.background)));
    // Rounded once and then multiplied by the line's index, as in legendSize, so the last line
    // ends at the frame's lower edge.
    const int lineHeight = scaledLength(box.lineHeight, scale);
    const int sampleLength = scaledLength(box.sampleLength, scale);
    const int sampleThickness = scaledLength(box.sampleThickness, scale);
    const int textLeft = frame.left() + scaledLength(box.textIndent(), scale);
    painter.setFont(font);
    painter.setPen(QColor(toQRgb(box.textColour)));
    for (std::size_t i = 0; i < box.lines.size(); ++i) {
        const int top = frame.top() + lineHeight * static_cast<int>(i);
        // Lines beyond the last sample colour get no sample, but their text keeps the same indent.
        if (i < box.sampleColours.size()) {
            painter.fillRect(QRect(frame.left(), top + (lineHeight - sampleThickness) / 2, sampleLength, sampleThickness),
                             QColor(toQRgb(box.sampleColours[i])));
        }
        // QRect's right() is the last column inside, hence the 1 added to reach the full width.
        painter.drawText(QRect(textLeft, top, frame.right() + 1 - textLeft, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, qtText(box.lines[i]));
    }
    return frame;
}

} // namespace umlenkmagnet
