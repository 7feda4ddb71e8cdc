/*
 * Converts between Qt's images and the colour values the rest of the program computes with, and
 * loads the two field maps through the same path. Both directions go through a 32-bit format, so a
 * scan line can be handled as an array of QRgb.
 */
#include "colour_image.h"

#include <stdexcept>

namespace umlenkmagnet {

ColourValue toColourValue(QRgb rgb)
{
    return colourValue(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QRgb toQRgb(ColourValue c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

std::vector<ColourValue> toColourValues(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<ColourValue> pixels;
    // The cast comes first so that the product is computed in std::size_t, not in int.
    pixels.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            pixels.push_back(toColourValue(line[x]));
        }
    }
    return pixels;
}

// The list must hold at least width times height values, since the index is not checked: at width
// 100, x 5 of row 2 reads element 205.
QImage toImage(const std::vector<ColourValue>& pixels, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = toQRgb(pixels[static_cast<std::size_t>(y) * width + x]);
        }
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage loadPicture(const QString& path)
{
    QImage image(path);
    // QImage's constructor reports a failed load only by leaving the image null.
    if (image.isNull()) {
        throw std::runtime_error("cannot read picture " + path.toStdString());
    }
    return image;
}

std::vector<ColourValue> gradientMapColours()
{
    return toColourValues(loadPicture(QStringLiteral(":/field_map_gradient.png")));
}

std::vector<ColourValue> uniformMapColours()
{
    return toColourValues(loadPicture(QStringLiteral(":/field_map_uniform.png")));
}

} // namespace umlenkmagnet
