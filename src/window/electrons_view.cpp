#include "electrons_view.h"

#include "electrons_panel.h"
#include "layout_zoom.h"
#include "panel_look.h"
#include "qt_text.h"
#include "simulation/field_colour_bar.h"
#include "simulation/simulation_model.h"
#include "window_output.h"
#include "words/interface_texts.h"

#include <QAction>
#include <QEvent>

namespace umlenkmagnet {

ElectronsView::ElectronsView(QWidget* form, const SimulationModel& model, std::function<TracerSettings()> settings,
                             LayoutZoom& zoom, const WindowOutput& output)
    : QObject(form)
    , m_form(form)
    , m_model(model)
    , m_settings(std::move(settings))
    , m_zoom(zoom)
    , m_output(output)
    , m_showAction(new QAction(qtText(kElectronsText.text), form))
    , m_saveAction(new QAction(qtText(kSaveElectronsText.text), form))
{
    m_showAction->setCheckable(true);
    connect(m_showAction, &QAction::triggered, this, &ElectronsView::setShown);
    connect(m_saveAction, &QAction::triggered, this, &ElectronsView::save);
    // The scale bar follows the drawing area's size.
    connect(&m_zoom, &LayoutZoom::factorChanged, this, &ElectronsView::follow);
}

bool ElectronsView::shown() const
{
    return m_panel != nullptr && m_panel->isVisibleTo(m_form);
}

void ElectronsView::setShown(bool shown)
{
    if (shown && m_panel == nullptr) {
        m_panel = new ElectronsPanel(m_form);
        // The panel takes the colours of the settings panel, as the diagram's does.
        m_panel->setPalette(settingsPanelColours(*m_form));
        m_panel->hide();
        m_zoom.setPanel(m_panel, m_panel->needs());
        m_panel->installEventFilter(this);
    }
    if (m_panel != nullptr) {
        m_panel->setVisible(shown);
    }
    m_showAction->setChecked(this->shown());
    follow();
}

void ElectronsView::toggle()
{
    setShown(!shown());
}

void ElectronsView::save()
{
    if (m_model.shownSettings()) {
        m_output.askAndSave(SavedOutput::Electrons, *m_model.shownSettings());
    }
}

void ElectronsView::follow()
{
    if (!shown()) {
        return;
    }
    // The map's greys are those of the settings the controls give, as the map shown is theirs.
    m_panel->showTable(m_model.shownElectronTable(), fieldColourBar(m_model.fieldMap(), m_settings()), m_zoom.factor());
}

bool ElectronsView::eventFilter(QObject* watched, QEvent* event)
{
    // Another panel that takes this one's place hides it; the entry's tick follows.
    if (watched == m_panel && event->type() == QEvent::Hide) {
        m_showAction->setChecked(false);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace umlenkmagnet
