#pragma once

#include "picture/changed_area.h"
#include "picture/colour.h"
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace umlenkmagnet {

// The byte order of a picture's pixels: a canvas's ImageData (red, green, blue, alpha in
// memory) or the 32-bit values 0xAARRGGBB in which a desktop's drawing library copies
// pixels fastest (blue, green, red, alpha in little-endian memory).
enum class PixelOrder { Canvas, Argb };

// What the drawing area shows, 720 x 680 pixels in the byte order the front end asked for,
// bottom first: the field map shown, the target, the comparison
// layer in orange (held tracks, and the held target's outline where it lay elsewhere) and
// the tracks of the last run in blue. The legend and the read-out lie above it and are set
// by the front ends in their own fonts. Beside the whole picture it keeps its two upper
// layers alone, transparent elsewhere, for a front end that shows the map and the target
// itself, as 32-bit ARGB values. It remembers the layer pixels, and the track pixels with
// what lay beneath each, so that a change restores just those, and collects where it
// changed so that a front end copies only those parts.
class DrawingAreaPicture {
public:
    /// The field map with gradient, which must outlive the picture, and what makes the uniform
    /// one as colour values, 720 x 680; shows the gradient map and the target. The uniform map
    /// is made when first shown, which spares the page's start that work. The picture keeps
    /// the maps as the field map keeps its pixels, as indices into their few colours, so that
    /// the gradient map's pixels are held once for the tracer and the picture. The whole
    /// picture keeps its pixels in the order given.
    DrawingAreaPicture(const FieldMap& gradientMap, std::function<std::vector<ColourValue>()> makeUniformMap,
                       const TargetRect& target, PixelOrder order = PixelOrder::Canvas);

    /// Shows the field map with gradient or the uniform one, and the target at its place.
    void showBackground(bool gradientMapShown, const TargetRect& target);

    /// Replaces the tracks shown by these, in blue.
    void drawTracks(const Tracks& tracks);

    /// Wipes the tracks shown.
    void clearTracks();

    /// Shows these tracks beneath the live ones as the comparison layer, and the outline of
    /// their target wherever its top differs from the target shown; replaces an earlier layer.
    void showComparison(const Tracks& tracks, const TargetRect& target);

    /// Removes the comparison layer.
    void clearComparison();

    /// The pixels of the tracks shown that lie inside the area, so that the page can draw
    /// them again over what it paints there.
    std::vector<Pixel> trackPixelsIn(const ChangedRect& area) const;

    /// The pixels, row by row, four bytes each in pixelOrder().
    const std::uint32_t* pixels() const { return m_frame.data(); }
    PixelOrder pixelOrder() const { return m_order; }

    /// The comparison layer and the tracks alone, row by row, each pixel a 32-bit value
    /// 0xAARRGGBB (opaque, or 0 wherever neither lies): the order in which a desktop's
    /// drawing library blends fastest, whatever the order of pixels().
    const std::uint32_t* layerPixels() const { return m_layers.data(); }

    /// The pixels of the tracks shown inside the picture, and those of the comparison layer
    /// (held tracks and outline): where layerPixels() is not transparent.
    const std::vector<Pixel>& trackPixels() const { return m_trackPixels; }
    const std::vector<Pixel>& comparisonPixels() const { return m_layerPixels; }

    /// Rectangles that cover what changed since the last call, which then starts afresh.
    const std::vector<ChangedRect>& takeChanges() { return m_changes.take(); }

private:
    void paintBackground(const ChangedRect& area);
    void repaintBeneathTracks(const ChangedRect& area, bool layerChanged);
    /// Plots the tracks shown over the whole picture and the layers, keeping what lay beneath.
    void plotTracks();
    /// Puts back in the whole picture what lay beneath the tracks shown; the layers keep them.
    void unplotTracks();
    void replaceLayer();
    bool heldOutlineShown() const;
    std::uint32_t barePixel(int x, int y) const;
    /// The colour as the whole picture keeps it.
    std::uint32_t pixelOf(ColourValue c) const;
    const FieldMap& shownMap() const { return m_gradientMapShown ? *m_gradientMap : *m_uniformMap; }
    const std::vector<std::uint32_t>& shownColours() const
    {
        return m_gradientMapShown ? m_gradientColours : m_uniformColours;
    }

    PixelOrder m_order;
    const FieldMap* m_gradientMap;
    std::vector<std::uint32_t> m_gradientColours;  // its palette, as the picture's pixels
    std::function<std::vector<ColourValue>()> m_makeUniformMap;
    std::optional<FieldMap> m_uniformMap;  // none until first shown
    std::vector<std::uint32_t> m_uniformColours;
    bool m_gradientMapShown = true;
    TargetRect m_target;
    std::vector<std::uint32_t> m_frame;       // map, target, comparison layer and tracks
    std::vector<std::uint32_t> m_layers;      // comparison layer and tracks, transparent elsewhere
    std::vector<Pixel> m_trackPixels;         // the track pixels inside the picture
    // What each lay on in the whole picture; plotting writes every element a resize adds.
    std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>> m_beneathTracks;
    std::vector<Pixel> m_heldTrackPixels;     // the comparison's track pixels inside the picture
    std::optional<TargetRect> m_heldTarget;   // the comparison's target while one is held
    std::vector<Pixel> m_layerPixels;         // the orange pixels shown: held tracks and outline
    ChangedArea m_changes;
    ChangedArea m_trackArea;  // where the tracks shown lie, so that wiping them needs no marks
};

} // namespace umlenkmagnet
