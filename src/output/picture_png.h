#pragma once

#include <QByteArray>
#include <QImage>

namespace umlenkmagnet {

/// The picture as a PNG file with 8 bits per channel and no alpha, as --bild and the window save it.
/// A picture handed over whole is converted in its own memory, which spares a second copy.
QByteArray pngBytes(QImage picture);

} // namespace umlenkmagnet
