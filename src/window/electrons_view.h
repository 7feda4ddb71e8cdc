#pragma once

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace umlenkmagnet {

class ElectronsPanel;
class LayoutZoom;
class SimulationModel;
class WindowOutput;
struct TracerSettings;

// "Elektronen" in the window: the panel of the electrons' table, made when first shown and
// placed beside or below the layout as the diagram's panel is, in its place; it follows every
// run while it shows. "Elektronen speichern …" saves the table as the tracks are saved.
class ElectronsView : public QObject {
    Q_OBJECT

public:
    /// The panel shows the model's table of the tracks shown, over the settings that the
    /// controls give, in the form's panel place; saves go through the window's output.
    ElectronsView(QWidget* form, const SimulationModel& model, std::function<TracerSettings()> settings,
                  LayoutZoom& zoom, const WindowOutput& output);

    /// The entry that shows and hides the panel ("Elektronen"); its tick says which.
    QAction* showAction() const { return m_showAction; }

    /// The entry that saves the table ("Elektronen speichern …"); the window's menus enable it
    /// while tracks are shown, and take it out of reach while the info panel shows.
    QAction* saveAction() const { return m_saveAction; }

    /// Whether the panel shows.
    bool shown() const;

    /// The panel, once it was first shown.
    ElectronsPanel* panel() const { return m_panel; }

public slots:
    /// Shows or hides the panel.
    void setShown(bool shown);

    /// Shows the panel where it is hidden and hides it where it shows.
    void toggle();

    /// Asks for a file and saves the electrons' table of the tracks shown in either kind of CSV.
    void save();

    /// Follows a run: the table shows its electrons.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_form;
    const SimulationModel& m_model;
    std::function<TracerSettings()> m_settings;
    LayoutZoom& m_zoom;
    const WindowOutput& m_output;
    QAction* m_showAction;
    QAction* m_saveAction;
    ElectronsPanel* m_panel = nullptr;
};

} // namespace umlenkmagnet
