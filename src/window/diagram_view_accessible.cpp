/*
 * Adds the view's offer of enlargement to what FormAccessible reports, asking the view afresh on
 * each call so that description and actions follow its resizing.
 */
#include "diagram_view_accessible.h"

#include "diagram_view.h"
#include "qt_text.h"
#include "window_texts.h"

namespace umlenkmagnet {

DiagramViewAccessible::DiagramViewAccessible(DiagramView* view)
    : FormAccessible(view, QAccessible::Chart)
{
}

DiagramView* DiagramViewAccessible::view() const
{
    // The constructor accepts nothing but a DiagramView, which makes the unchecked cast valid.
    return static_cast<DiagramView*>(widget());
}

QString DiagramViewAccessible::text(QAccessible::Text kind) const
{
    QString text = FormAccessible::text(kind);
    if (kind == QAccessible::Description && view()->offersEnlargement()) {
        return qtText(kEnlargeDiagramDescription).arg(text);
    }
    return text;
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
    // A resize may have withdrawn the offer since the names were read; the press then goes to the
    // base class.
    if (action == pressAction() && view()->offersEnlargement()) {
        emit view()->enlargementAsked();
        return;
    }
    FormAccessible::doAction(action);
}

} // namespace umlenkmagnet
