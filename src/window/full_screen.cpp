#include "full_screen.h"

#include "layout_factor.h"
#include "window_zoom.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace umlenkmagnet {

FullScreen::FullScreen(QWidget* form, WindowZoom& zoom, QAction* action)
    : QObject(form)
    , m_form(form)
    , m_zoom(zoom)
    , m_action(action)
{
    m_action->setCheckable(true);
    connect(m_action, &QAction::triggered, this, &FullScreen::toggle);
    form->installEventFilter(this);
}

bool FullScreen::shown() const
{
    return m_form->isFullScreen();
}

void FullScreen::toggle()
{
    shown() ? leave() : enter();
}

void FullScreen::enter()
{
    m_stateBefore = m_form->windowState();
    m_zoomBefore = m_zoom.zoom();
    m_form->setWindowState(m_stateBefore | Qt::WindowFullScreen);
    m_zoom.zoomTo(kFittingZoom);
}

void FullScreen::leave()
{
    if (!shown()) {
        return;
    }
    // Maximised or not, the window takes back its state; the platform keeps its bounds.
    m_form->setWindowState(m_stateBefore & ~Qt::WindowFullScreen);
    m_zoom.zoomTo(m_zoomBefore);
}

// The tick follows the window's state, also where the window manager changes it.
bool FullScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form && event->type() == QEvent::WindowStateChange) {
        m_action->setChecked(shown());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace umlenkmagnet
