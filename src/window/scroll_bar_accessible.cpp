/*
 * Replaces Qt's accessible description of scroll bars by one that can speak a text instead of the
 * bare position. The text is kept as a dynamic property on the bar itself, so it can be set before
 * any description exists and is read afresh at each query. Range, step and position are likewise
 * read from the bar, with no copy to keep in step.
 */
#include "scroll_bar_accessible.h"

#include <QScrollBar>

namespace umlenkmagnet {

namespace {

constexpr char kValueTextProperty[] = "umlenkmagnetValueText";

// Stands in for Qt's own description of scroll bars, which gives the bare position.
QAccessibleInterface* scrollBarDescription(const QString& className, QObject* object)
{
    auto* bar = qobject_cast<QScrollBar*>(object);
    // A null result lets Qt try its other factories. Qt also asks with the names of base classes,
    // so classes derived from QScrollBar are matched too.
    if (className != QLatin1String("QScrollBar") || bar == nullptr) {
        return nullptr;
    }
    return new ScrollBarAccessible(bar);
}

} // namespace

void ScrollBarAccessible::install()
{
    // Descriptions are made once for each object and kept, so this must come before the
    // first scroll bar is described.
    static const bool installed = [] {
        // Run once however often install is called, since it initialises a static.
        QAccessible::installFactory(scrollBarDescription);
        return true;
    }();
    Q_UNUSED(installed);
}

void ScrollBarAccessible::setValueText(QScrollBar* bar, const QString& text)
{
    bar->setProperty(kValueTextProperty, text);
}

ScrollBarAccessible::ScrollBarAccessible(QScrollBar* bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar)
{
}

void* ScrollBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) {
        // With two base classes the value interface may lie at another address than the object, so
        // the cast must come before the pointer turns into void*.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString ScrollBarAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value) {
        const QVariant text = bar()->property(kValueTextProperty);
        // A property never set is invalid and gives the position; an empty text that was set is
        // still returned as such.
        return text.isValid() ? text.toString() : QString::number(bar()->value());
    }
    return QAccessibleWidget::text(kind);
}

QVariant ScrollBarAccessible::currentValue() const
{
    return bar()->value();
}

void ScrollBarAccessible::setCurrentValue(const QVariant& value)
{
    // QScrollBar limits the value to its range.
    bar()->setValue(value.toInt());
}

QVariant ScrollBarAccessible::maximumValue() const
{
    return bar()->maximum();
}

QVariant ScrollBarAccessible::minimumValue() const
{
    return bar()->minimum();
}

QVariant ScrollBarAccessible::minimumStepSize() const
{
    return bar()->singleStep();
}

QScrollBar* ScrollBarAccessible::bar() const
{
    // The unchecked cast holds because the constructor accepts nothing but a QScrollBar.
    return static_cast<QScrollBar*>(widget());
}

} // namespace umlenkmagnet
