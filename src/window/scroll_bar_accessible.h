#pragma once

#include "simulation/settings.h"

#include <QAccessibleWidget>

#include <optional>

class QScrollBar;

namespace umlenkmagnet {

// What a screen reader learns of a scroll bar: the text of its value where it has one, such
// as "0,630" or "8,0 %", where Qt's own description gives the bare position, otherwise the
// position, also before its description; and for a bar that sets a setting, its value as the
// number of that text (0.630, 8.0, 650), with the range and the step in the same unit, which
// it can change; for any other bar, the position.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    /// Describes the scroll bars made from now on so.
    static void install();

    /// Gives the bar this value text from now on; screen readers ask for it when told that the value changed.
    static void setValueText(QScrollBar* bar, const QString& text);

    /// Gives the bar's value in the unit of the setting it sets from now on.
    static void setSetting(QScrollBar* bar, Setting setting);

    explicit ScrollBarAccessible(QScrollBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QScrollBar* bar() const;
    std::optional<Setting> setting() const;
    QVariant number(int position) const;
    QString valueText() const;
};

} // namespace umlenkmagnet
