#pragma once

#include "files/csv_format.h"
#include "files/saved_file_name.h"
#include "save_flow.h"
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "simulation/simulation_model.h"
#include "words/task_link.h"
#include "window_output.h"
#include "window_zoom.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QPrinter;
class QScrollBar;

namespace Ui {
class TForm1;
}

namespace umlenkmagnet {

class DiagramHost;
class DiagramPanel;
class DrawingAreaMenu;
class FullScreen;
class HelpDialogs;
class MeasurementLabels;
class PhysicsViews;
class ScaledLayout;
class SettingControls;
class TaskDialogs;
class TaskHost;
class WindowMenus;
class WindowOutput;
class WindowZoom;
struct LessonPrintout;

// The program's one window: the field map with the drawing area, the settings
// and button panels and the info panel. The controls are the settings; every
// handler that changes one ends with a click on "Start" made by the program, and
// Button1Click hands them to the model, runs it and shows what it changed.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    /// Builds the window from its stored layout; no handler runs and no track is drawn.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    /// Sets the controls to the given settings and leaves their tracks drawn: each control that
    /// changes reruns through its handler, and if none changes, "Start" is clicked once.
    /// The target keeps its left, width and height; its top is limited to the range of ScrollBar3.
    void applySettings(const TracerSettings& settings);

    /// Shows what the window's start asks for: where any setting was given or a comparison is
    /// named, the model holds the comparison and runs the settings at once, and the controls
    /// take the settings without a handler for each. The settings lie in the controls' ranges
    /// and keep the target's left, width and height, as the command line reads them.
    void showStart(const StartRequest& request);

    /// A click on "Start", as the user would make it.
    void start();

    /// The field map the tracks are traced through.
    const FieldMap& fieldMap() const { return m_model.fieldMap(); }

    /// Tracks of the last run (empty before the first).
    const Tracks& lastTracks() const { return m_model.shownTracks(); }

    /// What the window shows: the settings of the last run, the comparison held and the picture.
    const SimulationModel& model() const { return m_model; }

    /// The dispersion read-out as the window shows it.
    QString readout() const;

    /// How many runs Button1Click has made. Only the tests and the benchmark read it, to
    /// check that each change of a control makes exactly one run.
    int runCount() const { return m_runCount; }

    /// The drawing area's own picture, one pixel per map pixel: map, target, tracks and
    /// read-out, whatever covers the drawing area on the screen and whatever the screen's scale.
    QImage drawingAreaImage() const { return m_output->drawingAreaImage(); }

    /// Prints the drawing area, the settings, "Am Target" and the diagram while it shows on
    /// one page of the printer.
    void printTo(QPrinter& printer) const;

    /// Asks for a printer and prints on it (kPrintMenuText).
    void print();

    /// Puts the drawing area's picture on the clipboard (kCopyPictureText).
    void copyPicture() const { m_output->copyPicture(); }

    /// The tracks shown as CSV of the given kind, with the held comparison's after them, as
    /// --bahnen writes them.
    QByteArray tracksTable(const CsvFormat& format = kCommaCsv) const { return m_output->tracksTable(format); }

    /// Writes the drawing area's picture (PNG, as --bild) or the last tracks (CSV, as --bahnen)
    /// to the path, completely or not at all. Returns an empty string on success, otherwise
    /// the German reason.
    QString saveOutput(SavedOutput kind, const QString& path, const CsvFormat& format = kCommaCsv) const
    {
        return m_output->save(kind, path, format);
    }

    /// Keeps the tracks shown now, with the settings they were made with, as the comparison
    /// layer beneath the live tracks (kHoldComparisonText); does nothing before the first run.
    void holdComparison();

    /// Removes the comparison layer (kClearComparisonText).
    void clearComparison();

    /// The value shown beside the scroll bar's caption, such as "0,630", "8,0 %" or "650".
    QString shownValue(const QScrollBar* bar) const;

    /// The read-out at the target (Label7) as plain text, line by line.
    QString spotReadout() const;

    /// Shows the diagram of the spot width in its panel beside or below the layout, which
    /// shrinks to make room for it; it follows every run while it shows.
    void openDiagram();

    /// Shows the diagram along the axis.
    void openDiagram(Setting axis);

    /// Hides the diagram's panel; the layout takes the whole window again.
    void closeDiagram();

    /// Whether the diagram's panel shows.
    bool diagramShown() const;

    /// The diagram's panel, once it was first shown.
    DiagramPanel* diagramPanel() const;

    /// The zoom the user chose (kLargerText, kSmallerText, kOriginalSizeText), 1 for the layout's own size.
    double zoom() const { return m_zoom->zoom(); }

    /// Chooses the zoom, as those menu entries do with the steps they take.
    void zoomTo(double zoom) { m_zoom->zoomTo(zoom); }

    /// The factor the layout is shown at: the zoom, or less where the window is too small for it.
    double shownScale() const { return m_zoom->factor(); }

    /// The window's menus, whose actions the menu bar and the drawing area's menu share.
    const WindowMenus& menus() const { return *m_menus; }

    /// The electrons' panel, the probe, the motion and "Die Physik dahinter".
    PhysicsViews& physics() const { return *m_physics; }

    /// "Teilen …", "Aufgabe stellen …" and "Code prüfen …", with the address where the page
    /// is published, which --web-adresse gives at start.
    TaskDialogs& taskDialogs() const { return *m_taskDialogs; }

    /// The task opened at start: its panel and the controls it locks.
    TaskHost& task() const { return *m_task; }

private:
    void connectHandlers();
    void setUpMenu();
    void connectMenu();
    void setUpKeyboard();
    TracerSettings settingsFromControls() const;
    AddressView shownView() const;
    LessonPrintout printout() const;

    void placeTarget();
    void showMeasurements();
    void followInDiagram();
    void shieldCoveredControls(bool shielded);

    void Button1Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button4Click();
    void Button3Click();
    void Button2Click();
    void Button5Click();

    std::unique_ptr<Ui::TForm1> ui;
    SimulationModel m_model;
    SaveFlow m_saveFlow;  // every save of the window, the diagram's too
    int m_runCount = 0;
    std::unique_ptr<ScaledLayout> m_layout;
    std::unique_ptr<WindowOutput> m_output;
    std::unique_ptr<MeasurementLabels> m_measurements;
    SettingControls* m_controls = nullptr;
    WindowMenus* m_menus = nullptr;
    DrawingAreaMenu* m_menu = nullptr;
    WindowZoom* m_zoom = nullptr;
    FullScreen* m_fullScreen = nullptr;
    HelpDialogs* m_help = nullptr;
    PhysicsViews* m_physics = nullptr;
    TaskDialogs* m_taskDialogs = nullptr;
    TaskHost* m_task = nullptr;
    // The diagram's worker traces through the model's field map: it stops before the model
    // goes, where the form's children would go only after it.
    std::unique_ptr<DiagramHost> m_diagram;
};

} // namespace umlenkmagnet
