#pragma once

#include "beam_tracer.h"
#include "drawing_area_picture.h"
#include "field_map.h"

namespace umlenkmagnet {

// What the web page keeps between its calls: the field map, the tracer and the picture
// of the drawing area. The page's controls are the settings and come with every call.
class WebEdition {
public:
    /// Decodes the embedded field maps and shows the start picture: map with gradient, target, no tracks.
    WebEdition();

    /// A run as "Start" makes it: the map and target that the settings show, then the five tracks.
    /// Returns rectangles that cover what changed in the picture.
    const std::vector<ChangedRect>& run(const TracerSettings& settings);

    /// The map and target that the settings show, without tracks; returns rectangles that
    /// cover what changed.
    const std::vector<ChangedRect>& showWithoutTracks(const TracerSettings& settings);

    /// Traces the five tracks without drawing them.
    const Tracks& trace(const TracerSettings& settings) { return m_tracer.trace(settings); }

    const BeamTracer& tracer() const { return m_tracer; }
    const DrawingAreaPicture& picture() const { return m_picture; }

private:
    explicit WebEdition(const std::vector<ColourValue>& gradientMap);

    FieldMap m_fieldMap;
    BeamTracer m_tracer;
    DrawingAreaPicture m_picture;
};

} // namespace umlenkmagnet
