#pragma once

#include "beam_tracer.h"
#include "drawing_area_picture.h"
#include "field_map.h"

#include <optional>

namespace umlenkmagnet {

// What the web page keeps between its calls: the field map, the tracer and the picture
// of the drawing area, and the comparison layer with the settings it was made with. The
// page's controls are the settings and come with every call.
class WebEdition {
public:
    /// Decodes the embedded field map with gradient and shows the start picture: that map,
    /// target, no tracks. The uniform map is decoded when first shown.
    WebEdition();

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

    /// The settings of the tracks shown, none before the first run and after showWithoutTracks.
    const std::optional<TracerSettings>& shownSettings() const { return m_shownSettings; }

    /// The settings of the comparison layer, none while there is none.
    const std::optional<TracerSettings>& comparisonSettings() const { return m_comparisonSettings; }

    /// The comparison's tracks; only meaningful while comparisonSettings() holds a value.
    const Tracks& comparisonTracks() const { return m_comparisonTracer.tracks(); }

    const BeamTracer& tracer() const { return m_tracer; }
    const FieldMap& fieldMap() const { return m_fieldMap; }
    const DrawingAreaPicture& picture() const { return m_picture; }

private:
    explicit WebEdition(const std::vector<ColourValue>& gradientMap);

    FieldMap m_fieldMap;
    BeamTracer m_tracer;
    // A tracer of its own keeps the comparison's tracks apart from the live ones.
    BeamTracer m_comparisonTracer;
    DrawingAreaPicture m_picture;
    std::optional<TracerSettings> m_shownSettings;
    std::optional<TracerSettings> m_comparisonSettings;
};

} // namespace umlenkmagnet
