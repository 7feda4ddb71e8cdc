#include "physics_views.h"

#include "electrons_view.h"
#include "field_probe_view.h"
#include "motion_bar.h"
#include "motion_view.h"
#include "panel_look.h"
#include "physics_help.h"
#include "simulation/simulation_model.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace umlenkmagnet {

PhysicsViews::PhysicsViews(QWidget* form, QWidget* drawingArea, QWidget* beneath)
    : QObject(form)
    , m_form(form)
    , m_drawingArea(drawingArea)
    , m_motion(new MotionView(form, drawingArea))
{
    m_motion->bar().setPalette(settingsPanelColours(*form));
    m_motion->bar().stackUnder(beneath);
}

PhysicsViews::~PhysicsViews() = default;

void PhysicsViews::setUp(const SimulationModel& model, const std::function<TracerSettings()>& settings,
                         LayoutZoom& zoom, const WindowOutput& output, QMenu& menu)
{
    m_model = &model;
    m_probe = new FieldProbeView(m_drawingArea, model.fieldMap(), settings);
    m_electrons = new ElectronsView(m_form, model, settings, zoom, output);
    m_help = new PhysicsHelp(m_form, model.fieldMap());
    const QList<QAction*> actions{m_electrons->showAction(), m_probe->action(), m_motion->action(), m_help->action(),
                                  m_electrons->saveAction()};
    menu.addSeparator();
    menu.addActions(actions);
    // Their keys, where they have any, work while the menu is closed too.
    m_form->addActions(actions);
}

void PhysicsViews::follow()
{
    m_electrons->follow();
    m_probe->refresh();
    if (m_model->shownSettings()) {
        m_motion->follow(m_model->shownTracks(), *m_model->shownSettings());
    }
}

void PhysicsViews::setReachable(bool reachable)
{
    m_motion->bar().setEnabled(reachable);
    m_probe->setReachable(reachable);
}

} // namespace umlenkmagnet
