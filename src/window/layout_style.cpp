#include "layout_style.h"

#include <QPainter>
#include <QStyleOption>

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
        return static_cast<int>(std::lround(size * m_factor));
    default:
        return size;
    }
}

void LayoutStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (control != CC_ScrollBar || !(option->state & State_HasFocus)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Painted over the bar rather than through a changed palette, which would defeat the
    // style's caches of the bar's parts and cost more than the rest of the bar.
    constexpr int kThumbTintAlpha = 140;
    QColor tint = option->palette.color(QPalette::Active, QPalette::Highlight);
    painter->save();
    painter->setPen(QPen(tint, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    tint.setAlpha(kThumbTintAlpha);
    painter->fillRect(subControlRect(control, option, SC_ScrollBarSlider, widget), tint);
    painter->restore();
}

} // namespace umlenkmagnet
