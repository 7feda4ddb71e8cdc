#include "picture_of_drawing_area.h"

#include "target_shape.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace umlenkmagnet {

namespace {

constexpr int kReadoutFontPixels = 13;

// The read-out's font as the layout gives it, fixed against everything the screen would
// change: the desktop's font, its scale (which turns hinting off) and its subpixel order.
QFont readoutFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(kReadoutFontPixels);
    font.setStretch(QFont::SemiCondensed);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

QImage pictureOfDrawingArea(const DrawingAreaContent& content)
{
    QImage picture(content.map.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, content.map);
    TargetShape::paint(painter, content.target, content.targetColour);
    painter.drawImage(0, 0, content.lines);

    const QFont font = readoutFont();
    const QRect readout(content.readoutPosition,
                        QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, content.readout).size());
    painter.fillRect(readout, Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(readout, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, content.readout);
    return picture;
}

} // namespace umlenkmagnet
