#include "reading_accessible.h"

#include <QLabel>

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

// Until the label was given a reading, the name it has from the table of descriptions.
QString ReadingAccessible::text(QAccessible::Text kind) const
{
    const QVariant reading = widget()->property(kReadingProperty);
    if (kind == QAccessible::Name && reading.isValid()) {
        return reading.toString();
    }
    return FormAccessible::text(kind);
}

} // namespace umlenkmagnet
