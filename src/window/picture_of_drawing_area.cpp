#include "picture_of_drawing_area.h"

#include "comparison.h"
#include "legend_label.h"
#include "target_shape.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>


namespace umlenkmagnet {

namespace {

constexpr int kReadoutFontPixels = 13;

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
        // The legend lies over the held tracks and beneath the live ones.
        LegendLabel::paint(painter, QPoint(kLegendLeft, kLegendTop), content.legend, pictureFont(kLegendFontPixels), 1.0);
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
