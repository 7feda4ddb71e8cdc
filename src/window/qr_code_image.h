#pragma once

#include <QImage>

#include <string_view>

namespace umlenkmagnet {

// A QR code is read from the back of a classroom where each of its modules covers at least
// four screen pixels, with the quiet zone of four modules round it that readers need.
inline constexpr int kLeastQrModulePixels = 4;
inline constexpr int kQrQuietZoneModules = 4;

/// The QR code of the text (UTF-8), black on white, each module a square of the given
/// pixels (at least kLeastQrModulePixels), with its quiet zone. Made with Nayuki's
/// generator, at the lowest error correction that the length allows to be raised.
QImage qrCodeImage(std::string_view text, int modulePixels);

/// The modules a side of the text's QR code has, its quiet zone included.
int qrCodeModules(std::string_view text);

} // namespace umlenkmagnet
