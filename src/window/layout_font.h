#pragma once

#include <QFont>

namespace umlenkmagnet {

/// The font of the window's layout at the size and weight. The layout was drawn for a font
/// narrower than the usual sans-serif; its semi-condensed form keeps every caption within
/// the width the layout gives it.
QFont layoutFont(int pixelSize, QFont::Weight weight);

} // namespace umlenkmagnet
