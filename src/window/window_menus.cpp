#include "window_menus.h"

#include "qt_text.h"
#include "words/interface_texts.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QShortcut>

namespace umlenkmagnet {

namespace {

QKeySequence keySequence(std::string_view keys)
{
    return QKeySequence::fromString(qtText(keys), QKeySequence::PortableText);
}

// The title with the key that opens it with Alt marked: its first letter that no earlier
// title took, so that each key opens one menu ("Aufgabe" takes the A, "Ansicht" then the n).
QString titleWithKey(const QString& title, QString& taken)
{
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar letter = title[i].toLower();
        if (letter.isLetter() && !taken.contains(letter)) {
            taken += letter;
            return QString(title).insert(i, QLatin1Char('&'));
        }
    }
    return title;
}

} // namespace

WindowMenus::WindowMenus(QWidget* form)
    : QObject(form)
    , m_bar(new QMenuBar(form))
{
    m_bar->setObjectName(QStringLiteral("MenuBar"));
    // The bar keeps the desktop's font and colours, whatever the layout is shown at and
    // whatever colour the form's background has.
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    m_bar->setFont(font);
    QPalette colours = QApplication::palette();
    colours.setResolveMask(~QPalette::ResolveMask{});
    m_bar->setPalette(colours);
    // The bar takes no focus from the form's controls: F10, or Alt with a title's first
    // key, opens its menus, and Escape returns to the control that had the focus.
    m_bar->setFocusPolicy(Qt::NoFocus);
    // Screen readers name the bar and each menu as the list of keys and the bar name them.
    m_bar->setAccessibleName(qtText(kMenuBarKeyText.text));
    new QShortcut(keySequence(kMenuBarKeys), form, [this] { m_bar->setActiveAction(m_bar->actions().constFirst()); });
    QString takenKeys;
    for (const Menu& menu : menuTree()) {
        QMenu* shown = m_bar->addMenu(titleWithKey(qtText(menu.title.text), takenKeys));
        shown->setAccessibleName(qtText(menu.title.text));
        for (const MenuItem& item : menu.items) {
            if (!offeredIn(item.place, FrontEnd::Window)) {
                continue;
            }
            auto* action = new QAction(qtText(item.text.text), form);
            QList<QKeySequence> keys;
            for (const std::string_view sequence : {item.keys, item.moreKeys}) {
                if (!sequence.empty()) {
                    keys << keySequence(sequence);
                }
            }
            action->setShortcuts(keys);
            action->setCheckable(item.showsState);
            shown->addAction(action);
            // The form holds the actions too, so that their keys work with the menus closed.
            form->addAction(action);
            m_actions.emplace(item.command, action);
        }
    }
    updateEnabled();
}

QAction* WindowMenus::action(MenuCommand command) const
{
    return m_actions.at(command);
}

void WindowMenus::adopt(MenuCommand command, QAction* own)
{
    QAction* const replaced = m_actions.at(command);
    own->setShortcuts(replaced->shortcuts());
    own->setCheckable(replaced->isCheckable());
    for (QObject* holder : replaced->associatedObjects()) {
        if (auto* widget = qobject_cast<QWidget*>(holder)) {
            widget->insertAction(replaced, own);
            widget->removeAction(replaced);
        }
    }
    m_actions[command] = own;
    delete replaced;
    updateEnabled();
}

void WindowMenus::setStates(const MenuStates& states)
{
    m_states = states;
    updateEnabled();
}

void WindowMenus::setSimulationCovered(bool covered)
{
    m_covered = covered;
    updateEnabled();
}

// The zoom keeps its own items' states, which depend on the window's size.
void WindowMenus::updateEnabled()
{
    const std::map<MenuCommand, bool> needs{
        {MenuCommand::SaveTracks, m_states.saveTracks},
        // The electrons' table is that of the tracks shown, as the tracks' file is.
        {MenuCommand::SaveElectrons, m_states.saveTracks},
        {MenuCommand::HoldComparison, m_states.holdComparison},
        {MenuCommand::ClearComparison, m_states.clearComparison},
    };
    for (const auto& [command, action] : m_actions) {
        if (!menuItem(command).actsOnSimulation) {
            continue;
        }
        const auto need = needs.find(command);
        action->setEnabled(!m_covered && (need == needs.end() || need->second));
    }
}

} // namespace umlenkmagnet
