#pragma once

#include "scroll_bar_pictures.h"

#include <QProxyStyle>

namespace umlenkmagnet {

// The application's style as the layout's controls need it. The parts a style draws at a
// fixed size, such as a radio button's circle, grow and shrink with the layout's factor;
// a scroll bar with the keyboard focus shows it, where most styles draw it like any other:
// its thumb is tinted with the selection colour and a frame of that colour runs round the bar;
// and a radio button shows its state beyond doubt on the dark panels, a white circle with a
// filled dot when checked, where some styles draw the checked one as a hollow ring.
class LayoutStyle : public QProxyStyle {
    Q_OBJECT

public:
    /// Wraps the application's present style, at the layout's own size.
    LayoutStyle();

    /// Sizes the fixed parts for a layout shown at the factor.
    void setFactor(double factor) { m_factor = factor; }

    /// The style's size of a part, times the factor for the parts drawn at a fixed size.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    /// Draws a radio button's circle as described above, and every other part as the style does.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    /// Draws the control; a scroll bar with the focus is marked, and a scroll bar that looks
    /// as at its last paint is copied from then.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    /// Draws the scroll bar as the style does, marked while it has the focus.
    void drawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;

    double m_factor = 1.0;
    mutable ScrollBarPictures m_scrollBarPictures;
};

} // namespace umlenkmagnet
