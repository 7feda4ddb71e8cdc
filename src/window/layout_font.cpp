#include "layout_font.h"

#include <QWidget>

namespace umlenkmagnet {

namespace {

// The window's own font and that of the captions, as the layout was drawn.
constexpr int kFormFontPixels = 11;
constexpr int kCaptionFontPixels = 13;

} // namespace

QFont layoutFont(int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void applyLayoutFonts(QWidget& form, std::initializer_list<QWidget*> captioned)
{
    form.setFont(layoutFont(kFormFontPixels, QFont::Normal));
    const QFont caption = layoutFont(kCaptionFontPixels, QFont::Bold);
    for (QWidget* part : captioned) {
        part->setFont(caption);
    }
}

} // namespace umlenkmagnet
