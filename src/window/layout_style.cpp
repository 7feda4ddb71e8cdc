/*
 * Sits between the widgets and the wrapped style, and hands on to QProxyStyle whatever it does not
 * change. The factor acts only through pixelMetric; the radio button's drawing takes its measures
 * from the rectangle in the option instead. A scroll bar goes through m_scrollBarPictures, which
 * is given drawScrollBar as the way to paint the bar afresh.
 */
#include "layout_style.h"

#include "colour_image.h"
#include "picture/colour.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

LayoutStyle::LayoutStyle()
    : QProxyStyle(nullptr)
{
}

int LayoutStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarSliderMin:
        // Rounded to the nearest pixel: 13 at a factor of 1.5 gives 19.5 and so 20.
        return static_cast<int>(std::lround(size * m_factor));
    default:
        return size;
    }
}

void LayoutStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element != PE_IndicatorRadioButton) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The circle fills the indicator's square, which grows with the factor; the dot takes
    // half its width, so that it reads as filled at every size.
    const bool enabled = option->state.testFlag(State_Enabled);
    const bool checked = option->state.testFlag(State_On);
    const QColor mark = enabled ? QColor(toQRgb(kCheckedMarkColour)) : QColor(Qt::gray);
    // The shorter side keeps the circle round; in a rectangle of 20 by 16 the square is 16 wide
    // and starts 2 pixels in.
    const qreal side = std::min(option->rect.width(), option->rect.height());
    // One pixel for each 13 of the side, but at least one: a side of 20 gives 2.
    const qreal outline = std::max<qreal>(1.0, std::round(side / 13.0));
    const QRectF square(option->rect.x() + (option->rect.width() - side) / 2.0,
                        option->rect.y() + (option->rect.height() - side) / 2.0, side, side);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(checked ? mark : QColor(Qt::darkGray), outline));
    painter->setBrush(enabled ? Qt::white : QColor(Qt::lightGray));
    // A pen straddles its path, so half the outline's width is taken off each edge to keep the
    // circle inside the square.
    painter->drawEllipse(square.adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2));
    if (checked) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(mark);
        const qreal inset = side / 4.0;
        painter->drawEllipse(square.adjusted(inset, inset, -inset, -inset));
    }
    painter->restore();
}

void LayoutStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // The cast gives null for an option of another type, so bar is dereferenced only after this
    // test.
    if (control != CC_ScrollBar || bar == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The lambda holds option and widget by reference, so it is good only during this call. It
    // draws on the painter it is handed, which need not be the widget's own.
    m_scrollBarPictures.paint(*bar, subControlRect(control, option, SC_ScrollBarSlider, widget), painter, widget,
                              [&](QPainter* target) { drawScrollBar(option, target, widget); });
}

void LayoutStyle::drawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    // Calls the base class by name: this class's own override would lead back here through the
    // pictures.
    QProxyStyle::drawComplexControl(CC_ScrollBar, option, painter, widget);
    if (!(option->state & State_HasFocus)) {
        return;
    }
    // Painted over the bar rather than through a changed palette, which would defeat the
    // style's caches of the bar's parts and cost more than the rest of the bar.
    constexpr int kThumbTintAlpha = 140;
    QColor tint = option->palette.color(QPalette::Active, QPalette::Highlight);
    painter->save();
    painter->setPen(QPen(tint, 1));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the -1.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    // Set after the pen has taken the colour, so the frame stays opaque and only the thumb's tint
    // lets the bar show through.
    tint.setAlpha(kThumbTintAlpha);
    painter->fillRect(subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget), tint);
    painter->restore();
}

} // namespace umlenkmagnet
