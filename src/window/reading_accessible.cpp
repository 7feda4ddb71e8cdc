#include "reading_accessible.h"

#include <QLabel>

#include <algorithm>

namespace umlenkmagnet {

namespace {

constexpr char kReadingProperty[] = "umlenkmagnetReading";

} // namespace

void ReadingAccessible::setReading(QLabel* label, const QString& reading)
{
    label->setProperty(kReadingProperty, reading);
}

ReadingAccessible::ReadingAccessible(QLabel* label)
    : FormAccessible(label, QAccessible::StaticText)
{
}

void* ReadingAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return FormAccessible::interface_cast(type);
}

QString ReadingAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) {
        return reading();
    }
    return FormAccessible::text(kind);
}

QString ReadingAccessible::text(int startOffset, int endOffset) const
{
    const QString all = reading();
    const int end = endOffset < 0 ? static_cast<int>(all.size()) : endOffset;
    return all.mid(startOffset, std::max(0, end - startOffset));
}

int ReadingAccessible::characterCount() const
{
    return static_cast<int>(reading().size());
}

void ReadingAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

// The reading is not laid out as the label shows it, so every character lies in the whole label.
QRect ReadingAccessible::characterRect(int offset) const
{
    return offset >= 0 && offset < characterCount() ? rect() : QRect();
}

int ReadingAccessible::offsetAtPoint(const QPoint& point) const
{
    return rect().contains(point) ? 0 : -1;
}

QString ReadingAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// Until the label was given a reading, the name it has from the table of descriptions.
QString ReadingAccessible::reading() const
{
    const QVariant reading = widget()->property(kReadingProperty);
    return reading.isValid() ? reading.toString() : FormAccessible::text(QAccessible::Name);
}

} // namespace umlenkmagnet
