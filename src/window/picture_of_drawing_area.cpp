#include "picture_of_drawing_area.h"

#include "comparison.h"
#include "colour_image.h"
#include "target_shape.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace umlenkmagnet {

namespace {

constexpr int kReadoutFontPixels = 13;
constexpr int kLegendFontPixels = 11;

} // namespace

// A text font as the layout gives it, fixed for every screen.
QFont pictureFont(int pixelSize)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setStretch(QFont::SemiCondensed);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QImage pictureOfDrawingArea(const DrawingAreaContent& content)
{
    QImage picture(content.map.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, content.map);
    TargetShape::paint(painter, content.target, content.targetColour);
    if (!content.comparisonLines.isNull()) {
        painter.drawImage(0, 0, content.comparisonLines);
    }
    if (!content.legend.isEmpty()) {
        // The legend lies over the held tracks and beneath the live ones, one line per run
        // in its tracks' colour on a white box as wide as the longest line.
        const QFont legendFont = pictureFont(kLegendFontPixels);
        const QFontMetrics metrics(legendFont);
        int width = 0;
        for (const QString& line : content.legend) {
            width = std::max(width, metrics.horizontalAdvance(line));
        }
        painter.fillRect(QRect(kLegendLeft, kLegendTop, width, kLegendLineHeight * static_cast<int>(content.legend.size())),
                         Qt::white);
        painter.setFont(legendFont);
        const QColor colours[] = {QColor(toQRgb(kTrackBlue)), QColor(toQRgb(kComparisonOrange))};
        for (qsizetype i = 0; i < content.legend.size() && i < 2; ++i) {
            painter.setPen(colours[i]);
            painter.drawText(QRect(kLegendLeft, kLegendTop + kLegendLineHeight * static_cast<int>(i), width,
                                   kLegendLineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, content.legend[i]);
        }
    }
    painter.drawImage(0, 0, content.lines);

    const QFont font = pictureFont(kReadoutFontPixels);
    const QRect readout(content.readoutPosition,
                        QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, content.readout).size());
    painter.fillRect(readout, Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(readout, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, content.readout);
    return picture;
}

} // namespace umlenkmagnet
