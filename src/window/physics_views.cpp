/*
 * Creates the physics views in two stages, then passes new runs and reachability on to them. The
 * constructor makes only the motion's bar; setUp makes the other views and stores the model, so it
 * must run before follow and setReachable, which use those pointers.
 */
#include "physics_views.h"

#include "electrons_view.h"
#include "field_probe_view.h"
#include "motion_bar.h"
#include "motion_view.h"
#include "panel_look.h"
#include "physics_help.h"
#include "simulation/simulation_model.h"
#include "window_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace umlenkmagnet {

PhysicsViews::PhysicsViews(QWidget* form, QWidget* drawingArea, QWidget* beneath)
    : QObject(form)
    , m_form(form)
    , m_drawingArea(drawingArea)
    , m_motion(new MotionView(form, drawingArea))
{
    // The colours are read from the form's named children, which must exist by now.
    m_motion->bar().setPalette(settingsPanelColours(*form));
    m_motion->bar().stackUnder(beneath);
}

PhysicsViews::~PhysicsViews() = default;

void PhysicsViews::setUp(const SimulationModel& model, const std::function<TracerSettings()>& settings,
                         LayoutZoom& zoom, const WindowOutput& output, QMenu& menu, WindowMenus& menus)
{
    // Only the address is kept, so the model must outlive every later follow.
    m_model = &model;
    m_probe = new FieldProbeView(m_drawingArea, model.fieldMap(), settings);
    m_electrons = new ElectronsView(m_form, model, settings, zoom, output);
    m_help = new PhysicsHelp(m_form, model.fieldMap());
    // The order here is the order of the entries in the drawing area's menu.
    const std::pair<MenuCommand, QAction*> actions[] = {
        {MenuCommand::Electrons, m_electrons->showAction()}, {MenuCommand::Probe, m_probe->action()},
        {MenuCommand::Motion, m_motion->action()},           {MenuCommand::Physics, m_help->action()},
        {MenuCommand::SaveElectrons, m_electrons->saveAction()},
    };
    menu.addSeparator();
    for (const auto& [command, action] : actions) {
        menu.addAction(action);
        // The menu bar lists the same action, so that a tick set in one menu shows in the
        // other, and the form holds it, so that its keys work with every menu closed.
        menus.adopt(command, action);
    }
}

void PhysicsViews::follow()
{
    m_electrons->follow();
    m_probe->refresh();
    // Without shown settings there is nothing to dereference, so the motion is left as it was.
    if (m_model->shownSettings()) {
        m_motion->follow(m_model->shownTracks(), *m_model->shownSettings());
    }
}

void PhysicsViews::setReachable(bool reachable)
{
    // The electrons' panel and the help are not switched here.
    m_motion->bar().setEnabled(reachable);
    m_probe->setReachable(reachable);
}

} // namespace umlenkmagnet
