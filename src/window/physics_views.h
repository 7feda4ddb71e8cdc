#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace umlenkmagnet {

class ElectronsView;
class FieldProbeView;
class LayoutZoom;
class MotionView;
class PhysicsHelp;
class SimulationModel;
class WindowMenus;
class WindowOutput;
struct TracerSettings;

// The physics shown on top of the tracks: the electrons' panel and its file, the field probe,
// the electrons' motion and "Die Physik dahinter", reached from a group of their own at the
// end of the drawing area's menu and from their places in the menu bar. They follow every
// run and are out of reach while the info panel covers the drawing area.
class PhysicsViews : public QObject {
    Q_OBJECT

public:
    /// Makes the motion's bar, a part of the form's layout, which must therefore be made
    /// before the layout is recorded. It lies over the drawing area and its labels, beneath
    /// the given panel and all that lies above it.
    PhysicsViews(QWidget* form, QWidget* drawingArea, QWidget* beneath);
    ~PhysicsViews() override;

    /// Makes the views that lie over the laid-out form, adds their entries to the drawing
    /// area's menu and has the menu bar list the same entries in their places.
    void setUp(const SimulationModel& model, const std::function<TracerSettings()>& settings, LayoutZoom& zoom,
               const WindowOutput& output, QMenu& menu, WindowMenus& menus);

    /// The table, the probe and the motion follow the model's run: the motion stops and
    /// waits at the start of the new tracks.
    void follow();

    /// Takes the motion's bar and the probe's cross out of reach, and gives them back.
    void setReachable(bool reachable);

    /// "Elektronen" and "Elektronen speichern …": the electrons' panel and its file.
    ElectronsView& electrons() const { return *m_electrons; }

    /// "Feldsonde": the probe over the drawing area.
    FieldProbeView& probe() const { return *m_probe; }

    /// "Bewegung": the motion's bar and its dots.
    MotionView& motion() const { return *m_motion; }

    /// "Die Physik dahinter".
    PhysicsHelp& help() const { return *m_help; }

private:
    QWidget* m_form;
    QWidget* m_drawingArea;
    const SimulationModel* m_model = nullptr;
    MotionView* m_motion;
    FieldProbeView* m_probe = nullptr;
    ElectronsView* m_electrons = nullptr;
    PhysicsHelp* m_help = nullptr;
};

} // namespace umlenkmagnet
