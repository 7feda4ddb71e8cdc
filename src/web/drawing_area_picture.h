#pragma once

#include "beam_tracer.h"
#include "colour.h"

#include <cstdint>
#include <vector>

namespace umlenkmagnet {

// A rectangle of changed pixels, right and bottom exclusive; empty when right <= left.
struct ChangedRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    /// Grows the rectangle to take in the pixels from (left, top) to (right, bottom), exclusive.
    void add(std::int32_t addLeft, std::int32_t addTop, std::int32_t addRight, std::int32_t addBottom);
};

// What the web page's drawing area shows, 720 x 680 pixels in the byte order of a canvas's
// ImageData (red, green, blue, alpha): the field map shown, the target and the tracks of
// the last run. The read-out lies above it and is drawn by the page. It remembers the
// track pixels so that the next run restores just those, and collects the rectangle
// that changed so that the page copies only that part onto its canvas.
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

    /// The rectangle changed since the last call, which then starts afresh.
    ChangedRect takeChanges();

private:
    void paintBackground(const ChangedRect& area);
    void plotTracks();

    std::vector<std::uint32_t> m_gradientMap;
    std::vector<std::uint32_t> m_uniformMap;
    bool m_gradientMapShown = true;
    TargetRect m_target;
    std::vector<std::uint32_t> m_background;  // map and target
    std::vector<std::uint32_t> m_frame;       // background and tracks
    std::vector<std::size_t> m_trackPixels;   // offsets of the track pixels in m_frame
    ChangedRect m_changes;
};

} // namespace umlenkmagnet
