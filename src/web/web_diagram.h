#pragma once

#include "diagram_curves.h"
#include "diagram_drawing.h"
#include "saved_file_name.h"
#include "simulation_model.h"

#include <string>
#include <vector>

namespace umlenkmagnet {

// The page's diagram: the curves it shows and the computation that follows the controls.
// The page hands out the work in slices between its events, or to a worker whose own
// diagram computes it; a computation that a newer change makes stale is dropped, and the
// last complete curves stay shown meanwhile.
class WebDiagram {
public:
    /// Computes over the edition's field map and shows the edition's comparison; the edition
    /// must outlive the diagram.
    explicit WebDiagram(const SimulationModel& edition);

    /// Follows the controls and the comparison that the edition holds now: the markers move
    /// at once, and the curves for these settings along this axis are asked for. Returns
    /// whether any remain to be computed.
    bool follow(Setting axis, const TracerSettings& settings);

    /// Computes up to this many positions of the axis. Returns whether any remain.
    bool advance(int positions);

    /// Shows the points of the curves that the settings followed last ask for, which a
    /// computation elsewhere made; returns false, showing nothing new, unless there is one
    /// for every position of the axis.
    bool show(std::vector<DiagramPoint> points);

    /// The drawing of the curves shown, with the marker at the settings followed.
    DiagramDrawing drawing(std::string_view decimalSeparator) const;

    /// The curves shown: the last complete ones along the axis, none while the first are computed.
    const DiagramCurves& shownCurves() const { return m_shown; }

    /// The name proposed for the diagram's picture or table, after what it shows.
    std::string fileName(SavedDiagram kind) const;

private:
    const SimulationModel& m_edition;
    DiagramComputation m_computation;
    DiagramCurves m_shown;
    TracerSettings m_settings;
    std::optional<TracerSettings> m_comparison;
};

} // namespace umlenkmagnet
