#include "picture_of_drawing_area.h"

#include "colour_image.h"
#include "comparison.h"
#include "legend_label.h"
#include "simulation_model.h"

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

namespace {

// The model's pixels are red, green, blue and alpha byte by byte, as Qt's RGBA8888.
QImage modelPicture(const SimulationModel& model)
{
    return QImage(reinterpret_cast<const uchar*>(model.picture().pixels()), kMapWidth, kMapHeight,
                  QImage::Format_RGBA8888)
        .convertToFormat(QImage::Format_RGB32);
}

// The legend and the read-out over the model's picture.
void paintTexts(QPainter& painter, const SimulationModel& model, const DrawingAreaTexts& texts)
{
    if (!texts.legend.isEmpty()) {
        // The legend lies over the held tracks and beneath the live ones.
        const QRect box = LegendLabel::paint(painter, QPoint(kLegendLeft, kLegendTop), texts.legend,
                                             pictureFont(kLegendFontPixels), 1.0);
        painter.setPen(QColor(toQRgb(kTrackBlue)));
        for (const Pixel& p : model.trackPixelsIn({box.left(), box.top(), box.right() + 1, box.bottom() + 1})) {
            painter.drawPoint(p.x, p.y);
        }
    }

    const QFont font = pictureFont(kReadoutFontPixels);
    const QRect readout(texts.readoutPosition,
                        QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, texts.readout).size());
    painter.fillRect(readout, Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(readout, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texts.readout);
}

} // namespace

QImage pictureOfDrawingArea(const SimulationModel& model, const DrawingAreaTexts& texts)
{
    QImage picture = modelPicture(model);
    QPainter painter(&picture);
    paintTexts(painter, model, texts);
    return picture;
}

void paintDrawingArea(QPainter& painter, const SimulationModel& model, const DrawingAreaTexts& texts)
{
    painter.save();
    painter.drawImage(QPoint(), modelPicture(model));
    paintTexts(painter, model, texts);
    painter.restore();
}

} // namespace umlenkmagnet
