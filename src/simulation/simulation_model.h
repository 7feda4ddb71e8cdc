#pragma once

#include "files/csv_format.h"
#include "picture/drawing_area_picture.h"
#include "simulation/beam_tracer.h"
#include "simulation/electron_table.h"
#include "simulation/field_map.h"
#include "simulation/task.h"
#include "words/task_view.h"
#include "words/text_box.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// Which entries of the drawing area's menu can be chosen: the tracks can be saved and held
// once a run shows them, and a comparison can be cleared while one is held.
struct MenuStates {
    bool saveTracks = false;
    bool holdComparison = false;
    bool clearComparison = false;

    friend bool operator==(const MenuStates&, const MenuStates&) = default;
};

// The read-out "Am Target": where the live tracks end and, while a comparison is held, where
// its tracks end, line by line, each part under its heading.
struct SpotReadout {
    std::string heading;
    std::vector<std::string> lines;
    std::string comparisonHeading;           // empty without a comparison
    std::vector<std::string> comparisonLines;  // empty without a comparison
};

// What a start asks to show: the settings, whether any of them was given, a comparison to
// hold beneath their tracks, and a task to open, which starts at the settings. The command
// line, the window's start and the page's address all start through it, so that a
// comparison or a task named at start is taken in one way everywhere.
struct StartRequest {
    TracerSettings settings;
    bool settingsGiven = false;
    std::optional<TracerSettings> comparison;
    std::optional<Task> task;
};

// What every front end shows, kept once: the field maps and the tracer, the settings of
// the tracks shown, the comparison held beneath them, the picture of the drawing area with
// its layers (map, target, the held target's outline, the comparison's tracks and the live
// tracks) and the areas the last change touched. The front ends' controls are the settings
// and come with every run; the front ends set the texts over the picture in their own fonts
// at the places the model gives, and show what the model composed beneath.
class SimulationModel {
public:
    /// The field map with gradient as colour values, 720 x 680, and what makes the uniform one,
    /// which is made only when first shown. Shows the start picture: the gradient map, the
    /// target at its start, no tracks. The picture keeps its pixels in the order given.
    SimulationModel(const std::vector<ColourValue>& gradientMap,
                    std::function<std::vector<ColourValue>()> makeUniformMap, PixelOrder order = PixelOrder::Canvas);

    // The tracers point into the model's own field map.
    SimulationModel(const SimulationModel&) = delete;
    SimulationModel& operator=(const SimulationModel&) = delete;

    /// A run as "Start" makes it: the map and target that the settings show, then the five tracks.
    /// Returns rectangles that cover what changed in the picture.
    const std::vector<ChangedRect>& run(const TracerSettings& settings);

    /// The map and target that the settings show, without tracks; returns rectangles that
    /// cover what changed.
    const std::vector<ChangedRect>& showWithoutTracks(const TracerSettings& settings);

    /// Traces the five tracks without drawing them.
    const Tracks& trace(const TracerSettings& settings) { return m_tracer.trace(settings); }

    /// Holds the tracks of these settings as the comparison layer beneath the live tracks,
    /// in place of any earlier one. Returns rectangles that cover what changed.
    const std::vector<ChangedRect>& holdComparison(const TracerSettings& settings);

    /// Holds the tracks shown now, with the settings they were made with; changes nothing
    /// while none are shown. Returns rectangles that cover what changed.
    const std::vector<ChangedRect>& holdShownTracks();

    /// Removes the comparison layer; returns rectangles that cover what changed.
    const std::vector<ChangedRect>& clearComparison();

    /// Shows what a start asks for: the comparison held, if one is named, and the tracks of the
    /// settings where any was given or a comparison is held; otherwise the picture stays as it
    /// is. Returns rectangles that cover what changed, the comparison's included.
    const std::vector<ChangedRect>& start(const StartRequest& request);

    /// Returns to the start: the start settings' map and target, no tracks, no comparison.
    /// A task stays open, and its start is the start then. Returns rectangles that cover what changed.
    const std::vector<ChangedRect>& reset();
    /// The settings reset() returns to: the open task's start, or the settings' own start.
    TracerSettings startSettings() const { return m_task ? m_task->start : TracerSettings{}; }
    /// The task opened at start, none where none was.
    const std::optional<Task>& task() const { return m_task; }
    /// The open task's view with the tracks shown, which tells whether they solve it; none
    /// without a task.
    std::optional<TaskView> taskView() const;

    /// Rectangles that cover what changed since the last change was handed out.
    const std::vector<ChangedRect>& takeChanges() { return m_picture.takeChanges(); }

    /// The pixels of the live tracks that lie inside the area, which a front end puts back
    /// over what it sets there, such as the legend.
    std::vector<Pixel> trackPixelsIn(const ChangedRect& area) const { return m_picture.trackPixelsIn(area); }

    /// The settings of the tracks shown, none before the first run and after showWithoutTracks.
    const std::optional<TracerSettings>& shownSettings() const { return m_shownSettings; }

    /// The settings of the comparison layer, none while there is none.
    const std::optional<TracerSettings>& comparisonSettings() const { return m_comparisonSettings; }

    /// The comparison's tracks; only meaningful while comparisonSettings() holds a value.
    const Tracks& comparisonTracks() const { return m_comparisonTracer.tracks(); }

    /// The tracks shown, or empty ones before the first run.
    const Tracks& shownTracks() const { return m_tracer.tracks(); }

    const BeamTracer& tracer() const { return m_tracer; }
    const FieldMap& fieldMap() const { return m_fieldMap; }
    const DrawingAreaPicture& picture() const { return m_picture; }

    /// The dispersion read-out of the last run, with the user's decimal separator in UTF-8:
    /// "monoenergetisch" before the first.
    std::string readout(std::string_view decimalSeparator) const;

    /// The legend's lines while a comparison is held: the live tracks' first, empty while
    /// none are shown, then the comparison's; none without a comparison.
    std::vector<std::string> legendLines(std::string_view decimalSeparator) const;

    /// The legend as a box over the drawing area: its lines as legendLines gives them, the
    /// live tracks' first, each with a sample line in its tracks' colour; no lines without a comparison.
    TextBox legendBox(std::string_view decimalSeparator) const;

    /// The dispersion read-out as a box over the drawing area, its one line as readout() gives it.
    TextBox readoutBox(std::string_view decimalSeparator) const;

    /// The tracks shown as "Bahnen speichern …" and --bahnen write them, with the comparison's
    /// after them while one is held.
    std::string shownTracksCsv(const CsvFormat& format) const;

    /// The electrons of the tracks shown, as their table shows them; none before the first run
    /// and after showWithoutTracks.
    std::optional<ElectronTable> shownElectronTable() const;

    /// The electrons of the tracks shown as "Elektronen speichern …" and --elektronen write
    /// them; empty where no tracks are shown.
    std::string shownElectronsCsv(const CsvFormat& format) const;

    /// The read-out "Am Target" of the tracks shown, without lines while none are shown, and
    /// of the comparison held.
    SpotReadout spotReadout() const;

    /// Which entries of the drawing area's menu can be chosen now.
    MenuStates menuStates() const;

private:
    FieldMap m_fieldMap;
    BeamTracer m_tracer;
    // A tracer of its own keeps the comparison's tracks apart from the live ones.
    BeamTracer m_comparisonTracer;
    DrawingAreaPicture m_picture;
    std::optional<TracerSettings> m_shownSettings;
    std::optional<TracerSettings> m_comparisonSettings;
    std::optional<Task> m_task;
};

} // namespace umlenkmagnet
