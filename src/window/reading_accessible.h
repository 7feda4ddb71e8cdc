#pragma once

#include "form_accessible.h"

class QLabel;

namespace umlenkmagnet {

// A label that shows a reading in several lines, such as "Am Target" with the comparison's
// part under it: screen readers get the reading in one line as its name. It offers no text of
// its own, since Qt tells of every change of a rich text label's lines at once, which would
// read a drag out at every step.
class ReadingAccessible : public FormAccessible {
public:
    /// Gives the label this reading from now on.
    static void setReading(QLabel* label, const QString& reading);

    explicit ReadingAccessible(QLabel* label);

    QString text(QAccessible::Text kind) const override;
};

} // namespace umlenkmagnet
