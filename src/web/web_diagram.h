#pragma once

#include "diagram/diagram_curves.h"
#include "diagram/diagram_drawing.h"
#include "files/saved_file_name.h"
#include "simulation/simulation_model.h"

#include <string>
#include <vector>

namespace umlenkmagnet {

// The page's diagram: the curves it shows and the computation that follows the controls.
// The page computes the work in slices between its events, or shares it with a worker: a
// diagram of a share computes only every parts-th position, and the diagram that shows the
// curves joins the shares. A computation that a newer change makes stale is dropped, and the
// last complete curves stay shown meanwhile.
class WebDiagram {
public:
    /// Computes this share of the positions over the edition's field map and shows the
    /// edition's comparison; the edition must outlive the diagram. A diagram of a share of
    /// fewer than all positions computes them and shows nothing itself.
    explicit WebDiagram(const SimulationModel& edition, DiagramShare share = {});

    /// Follows the controls and the comparison that the edition holds now: the markers move
    /// at once, and the curves for these settings along this axis are asked for. Returns
    /// whether any remain to be computed.
    bool follow(Setting axis, const TracerSettings& settings);

    /// Computes up to this many positions of the axis. Returns whether any remain.
    bool advance(int positions);

    /// Shows the curves that the settings followed last ask for, from the points of every
    /// share that computations elsewhere made, in the order of the shares' parts; returns
    /// false, showing nothing new, unless each share has a point for each of its positions.
    bool show(std::vector<std::vector<DiagramPoint>> shares);

    /// The drawing of the curves shown, with the marker at the settings followed.
    DiagramDrawing drawing(std::string_view decimalSeparator) const;

    /// The curves shown: the last complete ones along the axis, none while the first are computed.
    const DiagramCurves& shownCurves() const { return m_shown; }

    /// The points of its share as far as computed, in the order of their positions.
    const std::vector<DiagramPoint>& computedPoints() const { return m_computation.curves().points; }

    /// The name proposed for the diagram's picture or table, after what it shows.
    std::string fileName(SavedDiagram kind) const;

private:
    const SimulationModel& m_edition;
    DiagramShare m_share;
    DiagramComputation m_computation;
    DiagramCurves m_shown;
    TracerSettings m_settings;
    std::optional<TracerSettings> m_comparison;
};

} // namespace umlenkmagnet
