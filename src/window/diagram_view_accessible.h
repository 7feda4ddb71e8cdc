#pragma once

#include "form_accessible.h"

namespace umlenkmagnet {

class DiagramView;

// The diagram's view as screen readers find it: a chart, which, where it is shown too small
// to read and offers to show it larger, is pressed as a button is and says so after its sentence.
class DiagramViewAccessible : public FormAccessible {
public:
    explicit DiagramViewAccessible(DiagramView* view);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    DiagramView* view() const;
};

} // namespace umlenkmagnet
