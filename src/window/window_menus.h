#pragma once

#include "simulation/simulation_model.h"
#include "words/menu_tree.h"

#include <QObject>

#include <map>

class QAction;
class QMenuBar;
class QWidget;

namespace umlenkmagnet {

// The window's menus: one action for each command of the core's menu tree that the window
// offers, with the item's text and keys, listed by the menu bar above the form and, where it
// acts on the drawing area, by the drawing area's menu too. The actions say what was chosen;
// the window binds each to its handler. Their shortcuts work while every menu is closed.
class WindowMenus : public QObject {
    Q_OBJECT

public:
    /// Makes the actions and the menu bar, a child of the form at its top.
    explicit WindowMenus(QWidget* form);

    /// The action of a command that the window offers.
    QAction* action(MenuCommand command) const;

    /// Lists a view's own action in place of the command's, in both the menu bar and the
    /// drawing area's menu, so that the view's tick and the menus' are one; it takes the
    /// item's keys and the menus' rules for when it is enabled.
    void adopt(MenuCommand command, QAction* own);

    /// The menu bar, outside the form's tab order; F10 and Alt reach it.
    QMenuBar* bar() const { return m_bar; }

    /// Enables the items that need tracks or a comparison.
    void setStates(const MenuStates& states);

    /// Takes the items that act on the simulation out of reach while the info panel covers
    /// it, as its controls are, and gives them back.
    void setSimulationCovered(bool covered);

private:
    void updateEnabled();

    QMenuBar* m_bar;
    std::map<MenuCommand, QAction*> m_actions;
    MenuStates m_states;
    bool m_covered = false;
};

} // namespace umlenkmagnet
