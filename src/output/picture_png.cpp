/*
 * Encodes through a QBuffer into memory, the form in which OutputFile holds contents until they
 * are written.
 */
#include "picture_png.h"

#include <QBuffer>

namespace umlenkmagnet {

QByteArray pngBytes(QImage picture)
{
    picture.convertTo(QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace umlenkmagnet
