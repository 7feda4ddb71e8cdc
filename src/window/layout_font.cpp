#include "layout_font.h"

namespace umlenkmagnet {

QFont layoutFont(int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

} // namespace umlenkmagnet
