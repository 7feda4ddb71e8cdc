#pragma once

#include <QMargins>
#include <QRect>

namespace umlenkmagnet {

/// Bounds of a window's client area, moved and where need be shrunk so that the window
/// with its frame lies within the available area of its screen. Bounds that fit stay as they are.
QRect boundsWithin(const QRect& bounds, const QRect& available, const QMargins& frame);

} // namespace umlenkmagnet
