#include "layout_style.h"

#include <QPainter>
#include <QStyleOptionSlider>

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
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr || !(option->state & State_HasFocus)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider marked(*bar);
    const QColor selection = option->palette.color(QPalette::Active, QPalette::Highlight);
    marked.palette.setColor(QPalette::Button, selection);
    QProxyStyle::drawComplexControl(control, &marked, painter, widget);
    painter->save();
    painter->setPen(QPen(selection, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace umlenkmagnet
