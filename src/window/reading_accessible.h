#pragma once

#include "form_accessible.h"

class QLabel;

namespace umlenkmagnet {

// A label that shows a reading in several lines, such as "Am Target" with the comparison's
// part under it: screen readers get the reading in one line, as its name and as its text.
class ReadingAccessible : public FormAccessible, public QAccessibleTextInterface {
public:
    /// Gives the label this reading from now on.
    static void setReading(QLabel* label, const QString& reading);

    explicit ReadingAccessible(QLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // The reading cannot be selected, edited or scrolled; its one cursor stays at the start.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString reading() const;
};

} // namespace umlenkmagnet
