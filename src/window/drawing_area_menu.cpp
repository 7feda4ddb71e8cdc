#include "drawing_area_menu.h"

#include "window_menus.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

namespace umlenkmagnet {

namespace {

// The items in the groups the menu shows them in, each group after a separator.
constexpr std::initializer_list<MenuCommand> kGroups[] = {
    {MenuCommand::CopyPicture, MenuCommand::SavePicture, MenuCommand::SaveTracks, MenuCommand::Print},
    {MenuCommand::HoldComparison, MenuCommand::ClearComparison},
    {MenuCommand::Larger, MenuCommand::Smaller, MenuCommand::OriginalSize},
    {MenuCommand::OpenDiagram},
};

} // namespace

DrawingAreaMenu::DrawingAreaMenu(QWidget* form, const WindowMenus& menus, const QWidget* drawingArea,
                                 const QWidget* readout, const QWidget* cover)
    : QObject(form)
    , m_form(form)
    , m_drawingArea(drawingArea)
    , m_readout(readout)
    , m_cover(cover)
    , m_menu(std::make_unique<QMenu>())
{
    m_menu->setObjectName(QStringLiteral("drawingAreaMenu"));
    for (const std::initializer_list<MenuCommand>& group : kGroups) {
        if (!m_menu->isEmpty()) {
            m_menu->addSeparator();
        }
        for (const MenuCommand command : group) {
            m_menu->addAction(menus.action(command));
        }
    }
    for (const QKeySequence& menuKey : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        new QShortcut(menuKey, form, [this] { popup(centreOfDrawingArea()); });
    }
    form->installEventFilter(this);
}

DrawingAreaMenu::~DrawingAreaMenu() = default;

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
