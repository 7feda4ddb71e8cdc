/*
 * Supplies screen readers with a scroll bar's value as text and as a number, in place of Qt's own
 * description. install() registers a factory, through which Qt creates a ScrollBarAccessible for a
 * bar when one is asked for. The value text and the setting are kept as dynamic properties on the
 * bar itself, so they can be set before its description exists. The value methods read them afresh
 * at each call and convert between positions and the setting's numbers.
 */
#include "scroll_bar_accessible.h"

#include "qt_text.h"
#include "window_texts.h"
#include "words/readout.h"

#include <QScrollBar>

namespace umlenkmagnet {

namespace {

constexpr char kValueTextProperty[] = "umlenkmagnetValueText";
constexpr char kSettingProperty[] = "umlenkmagnetSetting";

// Stands in for Qt's own description of scroll bars, which gives the bare position.
QAccessibleInterface* scrollBarDescription(const QString& className, QObject* object)
{
    auto* bar = qobject_cast<QScrollBar*>(object);
    // Qt asks with the object's own class name first and then with those of its base classes, so a
    // class derived from QScrollBar is served too. A null result lets Qt go on looking.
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
        // The static's initialiser runs once, so further calls of install() don't register the
        // factory again.
        QAccessible::installFactory(scrollBarDescription);
        return true;
    }();
    Q_UNUSED(installed);
}

void ScrollBarAccessible::setValueText(QScrollBar* bar, const QString& text)
{
    bar->setProperty(kValueTextProperty, text);
}

void ScrollBarAccessible::setSetting(QScrollBar* bar, Setting setting)
{
    bar->setProperty(kSettingProperty, static_cast<int>(setting));
}

ScrollBarAccessible::ScrollBarAccessible(QScrollBar* bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar)
{
}

void* ScrollBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) {
        // The cast must come before the conversion to void*: with two base classes, the value
        // interface lies at another address than the object's start.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString ScrollBarAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value) {
        return valueText();
    }
    if (kind == QAccessible::Description) {
        const QString description = QAccessibleWidget::text(kind);
        // A bar without a description of its own is described by its value text alone.
        return description.isEmpty() ? valueText() : qtText(kValueDescriptionText).arg(valueText(), description);
    }
    return QAccessibleWidget::text(kind);
}

QVariant ScrollBarAccessible::currentValue() const
{
    return number(bar()->value());
}

// A number that the value shown already has keeps the position, of those that show it.
void ScrollBarAccessible::setCurrentValue(const QVariant& value)
{
    const std::optional<Setting> set = setting();
    // Without a setting the number is taken as a position. With one, a number equal to the present
    // value's leaves the bar untouched, since the nearest position found for it could be a
    // different one.
    if (!set) {
        bar()->setValue(value.toInt());
    } else if (value.toDouble() != scrollBarValueNumber(*set, bar()->value())) {
        bar()->setValue(scrollBarPositionNear(*set, value.toDouble()));
    }
}

QVariant ScrollBarAccessible::maximumValue() const
{
    return number(bar()->maximum());
}

QVariant ScrollBarAccessible::minimumValue() const
{
    return number(bar()->minimum());
}

QVariant ScrollBarAccessible::minimumStepSize() const
{
    const std::optional<Setting> set = setting();
    // The step is in the unit of number(), so a reader can add it to the current value.
    return set ? QVariant(scrollBarNumberStep(*set)) : QVariant(bar()->singleStep());
}

QScrollBar* ScrollBarAccessible::bar() const
{
    return static_cast<QScrollBar*>(widget());
}

std::optional<Setting> ScrollBarAccessible::setting() const
{
    const QVariant setting = bar()->property(kSettingProperty);
    // A property that was not set yields an invalid QVariant, which tells a bar without a setting
    // from one whose setting has the value 0.
    return setting.isValid() ? std::optional(static_cast<Setting>(setting.toInt())) : std::nullopt;
}

QVariant ScrollBarAccessible::number(int position) const
{
    const std::optional<Setting> set = setting();
    return set ? QVariant(scrollBarValueNumber(*set, position)) : QVariant(position);
}

QString ScrollBarAccessible::valueText() const
{
    const QVariant text = bar()->property(kValueTextProperty);
    // Tests for validity, not for emptiness: a text set as empty stays empty, and the position
    // stands in just where no text was set.
    return text.isValid() ? text.toString() : QString::number(bar()->value());
}

} // namespace umlenkmagnet
