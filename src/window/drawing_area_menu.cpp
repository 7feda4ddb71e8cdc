#include "drawing_area_menu.h"

#include "qt_text.h"
#include "simulation/simulation_model.h"
#include "window_texts.h"
#include "words/interface_texts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

namespace umlenkmagnet {

DrawingAreaMenu::DrawingAreaMenu(QWidget* form, const QWidget* drawingArea, const QWidget* readout,
                                 const QWidget* cover)
    : QObject(form)
    , m_form(form)
    , m_drawingArea(drawingArea)
    , m_readout(readout)
    , m_cover(cover)
    , m_menu(std::make_unique<QMenu>())
{
    m_menu->setObjectName(QStringLiteral("drawingAreaMenu"));
    QAction* copy = addEntry(qtText(kCopyPictureText.text), &DrawingAreaMenu::copyPictureChosen);
    copy->setShortcut(QKeySequence::Copy);
    QAction* savePicture = addEntry(qtText(kSavePictureText.text), &DrawingAreaMenu::savePictureChosen);
    savePicture->setShortcut(QKeySequence::Save);
    m_saveTracks = addEntry(qtText(kSaveTracksText.text), &DrawingAreaMenu::saveTracksChosen);
    QAction* print = addEntry(qtText(kPrintText), &DrawingAreaMenu::printChosen);
    print->setShortcut(QKeySequence::Print);
    m_menu->addSeparator();
    m_hold = addEntry(qtText(kHoldComparisonText.text), &DrawingAreaMenu::holdComparisonChosen);
    m_clear = addEntry(qtText(kClearComparisonText.text), &DrawingAreaMenu::clearComparisonChosen);
    // There are no tracks before the first run; every run sets the states anew.
    setStates(MenuStates{});
    // The shortcuts work while the menu is closed too.
    form->addActions({copy, savePicture, print});
    for (const QKeySequence& menuKey : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        new QShortcut(menuKey, form, [this] { popup(centreOfDrawingArea()); });
    }
    form->installEventFilter(this);
}

DrawingAreaMenu::~DrawingAreaMenu() = default;

QAction* DrawingAreaMenu::addEntry(const QString& text, void (DrawingAreaMenu::*chosen)())
{
    auto* action = new QAction(text, m_form);
    connect(action, &QAction::triggered, this, chosen);
    m_menu->addAction(action);
    return action;
}

void DrawingAreaMenu::addGroup(const QList<QAction*>& actions)
{
    m_menu->addSeparator();
    m_menu->addActions(actions);
    m_form->addActions(actions);
}

void DrawingAreaMenu::setStates(const MenuStates& states)
{
    m_saveTracks->setEnabled(states.saveTracks);
    m_hold->setEnabled(states.holdComparison);
    m_clear->setEnabled(states.clearComparison);
}

bool DrawingAreaMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form || event->type() != QEvent::ContextMenu) {
        return QObject::eventFilter(watched, event);
    }
    // Right clicks on the controls and on the info panel are not meant for the drawing area;
    // the form leaves them unhandled.
    const auto* request = static_cast<QContextMenuEvent*>(event);
    const QWidget* underMouse = m_form->childAt(request->pos());
    const bool onDrawingArea = underMouse == m_drawingArea || underMouse == m_readout;
    if (request->reason() == QContextMenuEvent::Mouse && !onDrawingArea) {
        return false;
    }
    popup(request->reason() == QContextMenuEvent::Mouse ? request->globalPos() : centreOfDrawingArea());
    return true;
}

void DrawingAreaMenu::popup(const QPoint& globalPosition)
{
    // While the info panel covers the drawing area, its menu is out of reach like the area itself.
    if (m_cover->isVisibleTo(m_form)) {
        return;
    }
    m_menu->popup(globalPosition);
}

// Where the keyboard opens the menu.
QPoint DrawingAreaMenu::centreOfDrawingArea() const
{
    return m_drawingArea->mapToGlobal(m_drawingArea->rect().center());
}

} // namespace umlenkmagnet
