#include "task_host.h"

#include "layout_zoom.h"
#include "panel_look.h"
#include "qt_text.h"
#include "setting_controls.h"
#include "task_panel.h"
#include "ui_tform1.h"
#include "window_texts.h"
#include "words/interface_texts.h"

#include <QPushButton>

namespace umlenkmagnet {

TaskHost::TaskHost(QWidget* form, const Ui::TForm1& ui, const SettingControls& controls, LayoutZoom& zoom)
    : QObject(form)
    , m_form(form)
    , m_ui(ui)
    , m_controls(controls)
    , m_zoom(zoom)
{
}

void TaskHost::open(const Task& task)
{
    if (m_panel == nullptr) {
        m_panel = new TaskPanel(m_form);
        // The panel takes the colours of the settings panel, its texts those of the captions.
        m_panel->setPalette(settingsPanelColours(*m_form));
        m_zoom.setFooter(m_panel);
    }
    for (const Setting setting : kAllSettings) {
        if (!isFree(task, setting)) {
            for (QWidget* control : m_controls.controlsOf(setting)) {
                lock(*control);
            }
        }
    }
    m_ui.Button4->setEnabled(false);
    m_panel->show();
}

// Disabled, a control takes neither the mouse nor keys nor the focus from Tab, and its
// panel being enabled again after "Info" leaves it so.
void TaskHost::lock(QWidget& control)
{
    control.setEnabled(false);
    control.setFocusPolicy(Qt::NoFocus);
    const QString locked = qtText(kLockedText.text);
    const QString described = control.accessibleDescription();
    if (!described.startsWith(locked)) {
        control.setAccessibleDescription(described.isEmpty() ? locked
                                                             : qtText(kLockedDescriptionText).arg(locked, described));
    }
}

void TaskHost::follow(const std::optional<TaskView>& view)
{
    if (m_panel != nullptr && view) {
        m_panel->showView(*view);
    }
}

} // namespace umlenkmagnet
