#include "picture_of_drawing_area.h"

#include "colour_image.h"
#include "legend_painting.h"
#include "qt_text.h"
#include "simulation/simulation_model.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace umlenkmagnet {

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

// The model's pixels are opaque, in Qt's order or byte by byte as Qt's RGBA8888.
QImage modelPicture(const SimulationModel& model)
{
    const DrawingAreaPicture& shown = model.picture();
    return QImage(reinterpret_cast<const uchar*>(shown.pixels()), kMapWidth, kMapHeight,
                  shown.pixelOrder() == PixelOrder::Argb ? QImage::Format_RGB32 : QImage::Format_RGBA8888)
        .convertToFormat(QImage::Format_RGB32);
}

// The legend and the read-out over the model's picture.
void paintTexts(QPainter& painter, const SimulationModel& model, const DrawingAreaTexts& texts)
{
    const TextBox& legend = texts.legend;
    if (!legend.lines.empty()) {
        // The legend lies over the held tracks and beneath the live ones.
        const QRect box = paintLegend(painter, QPoint(legend.anchor.x, legend.anchor.y), legend,
                                       pictureFont(legend.fontPixels), 1.0);
        painter.setPen(QColor(toQRgb(kTrackBlue)));
        for (const Pixel& p : model.trackPixelsIn({box.left(), box.top(), box.right() + 1, box.bottom() + 1})) {
            painter.drawPoint(p.x, p.y);
        }
    }

    // The read-out's box is as large as its line in the picture's font.
    const TextBox& readout = texts.readout;
    const QFont font = pictureFont(readout.fontPixels);
    const QString text = readout.lines.empty() ? QString() : qtText(readout.lines.front());
    const QRect box(QPoint(readout.anchor.x, readout.anchor.y),
                    QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, text).size());
    painter.fillRect(box, QColor(toQRgb(readout.background)));
    painter.setFont(font);
    painter.setPen(QColor(toQRgb(readout.textColour)));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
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
