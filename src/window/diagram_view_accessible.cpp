#include "diagram_view_accessible.h"

#include "diagram_view.h"

namespace umlenkmagnet {

DiagramViewAccessible::DiagramViewAccessible(DiagramView* view)
    : FormAccessible(view, QAccessible::Chart)
{
}

DiagramView* DiagramViewAccessible::view() const
{
    return static_cast<DiagramView*>(widget());
}

QAccessible::Role DiagramViewAccessible::role() const
{
    return view()->offersEnlargement() ? QAccessible::Button : QAccessible::Chart;
}

QStringList DiagramViewAccessible::actionNames() const
{
    QStringList names = FormAccessible::actionNames();
    if (view()->offersEnlargement()) {
        names.prepend(pressAction());
    }
    return names;
}

void DiagramViewAccessible::doAction(const QString& action)
{
    if (action == pressAction() && view()->offersEnlargement()) {
        emit view()->enlargementAsked();
        return;
    }
    FormAccessible::doAction(action);
}

} // namespace umlenkmagnet
