#include "diagram_host.h"

#include "diagram_panel.h"
#include "layout_zoom.h"
#include "panel_look.h"
#include "setting_controls.h"
#include "ui_tform1.h"

#include <QAction>
#include <QEvent>
#include <QLabel>

namespace umlenkmagnet {

DiagramHost::DiagramHost(QWidget* form, const Ui::TForm1& ui, const SettingControls& controls,
                         const FieldMap& fieldMap, SaveFlow& saves, LayoutZoom& zoom, QAction* action)
    : QObject(form)
    , m_form(form)
    , m_ui(ui)
    , m_controls(controls)
    , m_fieldMap(fieldMap)
    , m_saves(saves)
    , m_zoom(zoom)
    , m_action(action)
{
    m_action->setCheckable(true);
    connect(m_action, &QAction::triggered, this, &DiagramHost::toggle);
}

DiagramHost::~DiagramHost()
{
    delete m_panel;
}

void DiagramHost::open()
{
    if (m_panel == nullptr) {
        // The axes are named by their scroll bars' captions.
        const auto caption = [this](Setting axis) { return m_controls.find(axis)->caption->text(); };
        m_panel = new DiagramPanel(
            m_fieldMap, {{Setting::Dispersion, caption(Setting::Dispersion)}, {Setting::FieldScale, caption(Setting::FieldScale)}},
            m_saves, m_form);
        // The panel takes the colours of the settings panel, its caption those of the settings' captions.
        m_panel->setPalette(settingsPanelColours(*m_form));
        m_panel->hide();
        m_zoom.setPanel(m_panel, m_panel->needs());
        m_panel->installEventFilter(this);
    }
    m_panel->show();
    emit opened();
    m_action->setChecked(true);
}

void DiagramHost::close()
{
    if (m_panel != nullptr) {
        m_panel->hide();
    }
    m_action->setChecked(false);
}

bool DiagramHost::shown() const
{
    return m_panel != nullptr && m_panel->isVisibleTo(m_form);
}

void DiagramHost::follow(const TracerSettings& settings, const std::optional<TracerSettings>& comparison)
{
    if (shown()) {
        m_panel->follow(settings, comparison);
    }
}

void DiagramHost::setReachable(bool reachable)
{
    if (m_panel != nullptr) {
        m_panel->setEnabled(reachable);
    }
}

bool DiagramHost::eventFilter(QObject* watched, QEvent* event)
{
    // Another panel that takes the diagram's place hides it; the entry's tick follows.
    if (watched == m_panel && event->type() == QEvent::Hide) {
        m_action->setChecked(false);
    }
    return QObject::eventFilter(watched, event);
}

void DiagramHost::toggle()
{
    // While the info panel covers the layout, the diagram stays as it is, as the drawing area's menu does.
    if (!m_ui.Panel3->isVisibleTo(m_form)) {
        shown() ? close() : open();
    }
    m_action->setChecked(shown());
}

} // namespace umlenkmagnet
