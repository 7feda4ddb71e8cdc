#pragma once

#include "picture/colour.h"

#include <QImage>
#include <QString>

#include <vector>

namespace umlenkmagnet {

/// Colour value (0x00BBGGRR) of a Qt colour (0xAARRGGBB); alpha is dropped.
ColourValue toColourValue(QRgb rgb);

/// Qt colour of a colour value.
QRgb toQRgb(ColourValue c);

/// The image's pixels as colour values, row by row.
std::vector<ColourValue> toColourValues(const QImage& image);

/// A 24-bit image of the given size from colour values, row by row.
QImage toImage(const std::vector<ColourValue>& pixels, int width, int height);

/// Loads a picture (a file or a ":/" resource); throws std::runtime_error if it cannot be read.
QImage loadPicture(const QString& path);

/// The field map with gradient and the uniform one as colour values, from the program's
/// resources: what the model of the window and of a run without a window is made from.
std::vector<ColourValue> gradientMapColours();
std::vector<ColourValue> uniformMapColours();

} // namespace umlenkmagnet
