#pragma once

#include <QAccessibleWidget>

namespace umlenkmagnet {

// What a screen reader learns of the window and of the parts Qt describes too plainly: the
// window as a window rather than a filler, the panels as groups rather than the frames of
// top-level windows, the drawing area, the target and the field maps as pictures, the
// diagram as a chart. A part that an opaque part above it covers wholly, as the info panel
// covers the simulation, is not showing, although Qt still shows it beneath.
class FormAccessible : public QAccessibleWidget {
public:
    /// Describes the window's parts made from now on so, each found by its object name.
    static void install();

    /// Tells screen readers, whenever one of the form's parts shows or hides, which parts it
    /// uncovers or covers.
    static void followCovers(QWidget& form);

    FormAccessible(QWidget* widget, QAccessible::Role role);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
};

} // namespace umlenkmagnet
