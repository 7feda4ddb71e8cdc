#pragma once

#include "beam_tracer.h"
#include "changed_area.h"
#include "colour.h"

#include <cstdint>
#include <vector>

namespace umlenkmagnet {

// What the web page's drawing area shows, 720 x 680 pixels in the byte order of a canvas's
// ImageData (red, green, blue, alpha): the field map shown, the target and the tracks of
// the last run. The read-out lies above it and is drawn by the page. It remembers the
// track pixels so that the next run restores just those, and collects where it
// changed so that the page copies only those parts onto its canvas.
class DrawingAreaPicture {
public:
    /// Both field maps as colour values, 720 x 680 each; shows the gradient map and the target.
    DrawingAreaPicture(const std::vector<ColourValue>& gradientMap, const std::vector<ColourValue>& uniformMap,
                       const TargetRect& target);

    /// Shows the field map with gradient or the uniform one, and the target at its place.
    void showBackground(bool gradientMapShown, const TargetRect& target);

    /// Replaces the tracks shown by these, in blue.
    void drawTracks(const Tracks& tracks);

    /// Wipes the tracks shown.
    void clearTracks();

    /// The pixels, row by row, four bytes each.
    const std::uint32_t* pixels() const { return m_frame.data(); }

    /// Rectangles that cover what changed since the last call, which then starts afresh.
    const std::vector<ChangedRect>& takeChanges() { return m_changes.take(); }

private:
    void paintBackground(const ChangedRect& area);
    void plotTracks();

    std::vector<std::uint32_t> m_gradientMap;
    std::vector<std::uint32_t> m_uniformMap;
    bool m_gradientMapShown = true;
    TargetRect m_target;
    std::vector<std::uint32_t> m_background;  // map and target
    std::vector<std::uint32_t> m_frame;       // background and tracks
    std::vector<Pixel> m_trackPixels;         // the track pixels inside the picture
    ChangedArea m_changes;
};

} // namespace umlenkmagnet
