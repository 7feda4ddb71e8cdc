#include "qr_code_image.h"

#include <qrcodegen.hpp>

#include <QPainter>

#include <algorithm>
#include <string>

namespace umlenkmagnet {

namespace {

// The generator raises the error correction as far as the version chosen for the length
// leaves room, so a short link gets the strongest.
qrcodegen::QrCode encoded(std::string_view text)
{
    return qrcodegen::QrCode::encodeText(std::string(text).c_str(), qrcodegen::QrCode::Ecc::LOW);
}

} // namespace

int qrCodeModules(std::string_view text)
{
    return encoded(text).getSize() + 2 * kQrQuietZoneModules;
}

QImage qrCodeImage(std::string_view text, int modulePixels)
{
    const qrcodegen::QrCode code = encoded(text);
    const int pixels = std::max(modulePixels, kLeastQrModulePixels);
    const int side = (code.getSize() + 2 * kQrQuietZoneModules) * pixels;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (code.getModule(x, y)) {
                painter.fillRect((x + kQrQuietZoneModules) * pixels, (y + kQrQuietZoneModules) * pixels, pixels, pixels,
                                 Qt::black);
            }
        }
    }
    return image;
}

} // namespace umlenkmagnet
