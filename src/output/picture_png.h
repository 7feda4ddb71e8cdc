#pragma once

#include <QByteArray>
#include <QImage>

namespace umlenkmagnet {

/// The picture as a PNG file with 8 bits per channel and no alpha, as --bild and the window save it.
QByteArray pngBytes(const QImage& picture);

} // namespace umlenkmagnet
