#pragma once

#include <QFont>

#include <initializer_list>

class QWidget;

namespace umlenkmagnet {

/// The font of the window's layout at the size and weight. The layout was drawn for a font
/// narrower than the usual sans-serif; its semi-condensed form keeps every caption within
/// the width the layout gives it.
QFont layoutFont(int pixelSize, QFont::Weight weight);

/// Gives the form the layout's font, and the parts whose captions are bold (the panels, which
/// their controls inherit, and the info panel's button) the captions' font.
void applyLayoutFonts(QWidget& form, std::initializer_list<QWidget*> captioned);

} // namespace umlenkmagnet
