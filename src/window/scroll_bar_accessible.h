#pragma once

#include <QAccessibleWidget>

class QScrollBar;

namespace umlenkmagnet {

// What a screen reader learns of a scroll bar: the text of its value where it has one, such
// as "0,630" or "8,0 %", where Qt's own description gives the bare position, otherwise the
// position; and the position, range and step as a value it can change.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    /// Describes the scroll bars made from now on so.
    static void install();

    /// Gives the bar this value text from now on; screen readers ask for it when told that the value changed.
    static void setValueText(QScrollBar* bar, const QString& text);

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
};

} // namespace umlenkmagnet
