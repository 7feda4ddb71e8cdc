#include "picture/drawing_area_picture.h"

#include "picture/colour.h"
#include "picture/held_target.h"
#include "simulation/field_map.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace umlenkmagnet {

namespace {

constexpr std::size_t kPixelCount = static_cast<std::size_t>(kMapWidth) * kMapHeight;
constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kTransparent = 0;

// A colour value is 0x00BBGGRR, so in little-endian memory it reads red, green, blue:
// only the alpha byte is missing for ImageData.
std::uint32_t canvasPixel(ColourValue c)
{
    return static_cast<std::uint32_t>(c) | kOpaque;
}

// The same colour, opaque, as a 32-bit value 0xAARRGGBB, the order of the layers.
std::uint32_t argbPixel(ColourValue c)
{
    return kOpaque | (static_cast<std::uint32_t>(redOf(c)) << 16) | (static_cast<std::uint32_t>(greenOf(c)) << 8)
        | static_cast<std::uint32_t>(blueOf(c));
}

std::uint32_t pixelIn(PixelOrder order, ColourValue c)
{
    return order == PixelOrder::Argb ? argbPixel(c) : canvasPixel(c);
}

// A map's palette as the picture's pixels.
std::vector<std::uint32_t> coloursIn(PixelOrder order, const FieldMap& map)
{
    std::vector<std::uint32_t> colours(map.palette().size());
    std::transform(map.palette().begin(), map.palette().end(), colours.begin(),
                   [order](ColourValue c) { return pixelIn(order, c); });
    return colours;
}

std::size_t offsetOf(int x, int y)
{
    return static_cast<std::size_t>(y) * kMapWidth + static_cast<std::size_t>(x);
}

// The target's pixels in the drawing area: the window places it in client coordinates.
ChangedRect targetArea(const TargetRect& target)
{
    const int left = target.left - kDrawingAreaOffset;
    const int top = target.top - kDrawingAreaOffset;
    return {left, top, left + target.width, top + target.height};
}

ChangedRect wholeArea()
{
    return {0, 0, kMapWidth, kMapHeight};
}

ChangedRect clipped(const ChangedRect& r)
{
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, kMapWidth), std::min(r.bottom, kMapHeight)};
}

ChangedRect unite(const ChangedRect& a, const ChangedRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool inside(const ChangedRect& area, int x, int y)
{
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

// The drawing area clips what lies outside it, such as a track's last point.
bool insidePicture(const Pixel& p)
{
    return inside(wholeArea(), p.x, p.y);
}

// Calls use with each pixel of the tracks that lies inside the picture. A track stays on
// a pixel for several steps; such a pixel is used once.
template <class Use>
void forEachTrackPixel(const Tracks& tracks, Use use)
{
    for (const Track& track : tracks) {
        const Pixel* previous = nullptr;
        for (const Pixel& p : track.points) {
            if ((previous == nullptr || p != *previous) && insidePicture(p)) {
                use(p);
            }
            previous = &p;
        }
    }
}

// A filled rectangle with a one-pixel outline, as the window's target shape paints it.
std::uint32_t targetPixel(PixelOrder order, const ChangedRect& target, int x, int y)
{
    const bool outline = x == target.left || x == target.right - 1 || y == target.top || y == target.bottom - 1;
    return pixelIn(order, outline ? kTargetOutline : kTargetFill);
}

// The pixels a one-pixel line sets from one point to the next, both ends included. The
// lines drawn here are the sides of a target outline, horizontal or vertical, and for
// those this is what a one-pixel pen draws; tracks step to neighbouring pixels only.
void appendLine(Pixel from, const Pixel& to, std::vector<Pixel>& pixels)
{
    const auto towards = [](int from, int to) { return (to > from) - (to < from); };
    const int stepX = towards(from.x, to.x);
    const int stepY = towards(from.y, to.y);
    for (;;) {
        if (insidePicture(from)) {
            pixels.push_back(from);
        }
        if (from == to) {
            return;
        }
        from.x += from.x == to.x ? 0 : stepX;
        from.y += from.y == to.y ? 0 : stepY;
    }
}

} // namespace

DrawingAreaPicture::DrawingAreaPicture(const FieldMap& gradientMap,
                                       std::function<std::vector<ColourValue>()> makeUniformMap,
                                       const TargetRect& target, PixelOrder order)
    : m_order(order)
    , m_gradientMap(&gradientMap)
    , m_gradientColours(coloursIn(order, gradientMap))
    , m_makeUniformMap(std::move(makeUniformMap))
    , m_target(target)
    , m_frame(kPixelCount)
    , m_layers(kPixelCount, kTransparent)
    , m_changes(kMapWidth, kMapHeight)
    , m_trackArea(kMapWidth, kMapHeight)
{
    paintBackground(wholeArea());
}

void DrawingAreaPicture::showBackground(bool gradientMapShown, const TargetRect& target)
{
    if (!gradientMapShown && !m_uniformMap) {
        m_uniformMap.emplace(m_makeUniformMap());
        m_uniformColours = coloursIn(m_order, *m_uniformMap);
    }
    ChangedRect area;
    if (gradientMapShown != m_gradientMapShown) {
        area = wholeArea();
    } else if (target != m_target) {
        area = unite(targetArea(m_target), targetArea(target));
    }
    const bool outlineWasShown = heldOutlineShown();
    m_gradientMapShown = gradientMapShown;
    m_target = target;
    if (!area.empty()) {
        repaintBeneathTracks(clipped(area), heldOutlineShown() != outlineWasShown);
    }
}

// Takes the tracks off the whole picture, paints the area's background and, if asked, the
// comparison layer afresh, and plots the tracks again over what now lies beneath them.
void DrawingAreaPicture::repaintBeneathTracks(const ChangedRect& area, bool layerChanged)
{
    unplotTracks();
    if (!area.empty()) {
        paintBackground(area);
    }
    if (layerChanged) {
        replaceLayer();
    }
    plotTracks();
}

void DrawingAreaPicture::paintBackground(const ChangedRect& area)
{
    const std::uint16_t* indices = shownMap().paletteIndices();
    const std::uint32_t* colours = shownColours().data();
    const auto width = static_cast<std::size_t>(area.right - area.left);
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint16_t* row = indices + FieldMap::indexOffset(area.left, y);
        std::transform(row, row + width, m_frame.begin() + static_cast<std::ptrdiff_t>(offsetOf(area.left, y)),
                       [colours](std::uint16_t index) { return colours[index]; });
    }
    const ChangedRect target = targetArea(m_target);
    const ChangedRect shown = clipped(target);
    for (int y = shown.top; y < shown.bottom; ++y) {
        for (int x = shown.left; x < shown.right; ++x) {
            m_frame[offsetOf(x, y)] = targetPixel(m_order, target, x, y);
        }
    }
    const std::uint32_t orange = pixelOf(kComparisonOrange);
    for (const Pixel& p : m_layerPixels) {
        if (inside(area, p.x, p.y)) {
            m_frame[offsetOf(p.x, p.y)] = orange;
        }
    }
    m_changes.mark(area);
}

void DrawingAreaPicture::drawTracks(const Tracks& tracks)
{
    clearTracks();
    forEachTrackPixel(tracks, [this](const Pixel& p) { m_trackPixels.push_back(p); });
    plotTracks();
    m_trackArea.mark(m_trackPixels);
    m_changes.merge(m_trackArea);
}

void DrawingAreaPicture::plotTracks()
{
    m_beneathTracks.resize(m_trackPixels.size());
    // Local pointers rather than the members: the compiler would read a member again after
    // every store that might have changed it.
    std::uint32_t* const frame = m_frame.data();
    std::uint32_t* const layers = m_layers.data();
    std::uint32_t* beneath = m_beneathTracks.data();
    const std::uint32_t blue = pixelOf(kTrackBlue);
    const std::uint32_t layerBlue = argbPixel(kTrackBlue);
    for (const Pixel& p : m_trackPixels) {
        const std::size_t offset = offsetOf(p.x, p.y);
        *beneath++ = frame[offset];
        frame[offset] = blue;
        layers[offset] = layerBlue;
    }
}

// The last pixel plotted is put back first, so that a pixel the tracks cover twice gets
// back what lay beneath it the first time.
void DrawingAreaPicture::unplotTracks()
{
    std::uint32_t* const frame = m_frame.data();
    for (std::size_t i = m_trackPixels.size(); i-- > 0;) {
        frame[offsetOf(m_trackPixels[i].x, m_trackPixels[i].y)] = m_beneathTracks[i];
    }
}

void DrawingAreaPicture::clearTracks()
{
    std::uint32_t* const frame = m_frame.data();
    std::uint32_t* const layers = m_layers.data();
    for (std::size_t i = m_trackPixels.size(); i-- > 0;) {
        const std::size_t offset = offsetOf(m_trackPixels[i].x, m_trackPixels[i].y);
        frame[offset] = m_beneathTracks[i];
        layers[offset] = kTransparent;
    }
    m_trackPixels.clear();
    m_beneathTracks.clear();
    m_changes.merge(m_trackArea);
    m_trackArea.clear();
    // The layer beneath shows again where the tracks crossed it.
    const std::uint32_t layerOrange = argbPixel(kComparisonOrange);
    for (const Pixel& p : m_layerPixels) {
        layers[offsetOf(p.x, p.y)] = layerOrange;
    }
}

void DrawingAreaPicture::showComparison(const Tracks& tracks, const TargetRect& target)
{
    m_heldTrackPixels.clear();
    forEachTrackPixel(tracks, [this](const Pixel& p) { m_heldTrackPixels.push_back(p); });
    m_heldTarget = target;
    repaintBeneathTracks({}, true);
}

void DrawingAreaPicture::clearComparison()
{
    m_heldTrackPixels.clear();
    m_heldTarget.reset();
    repaintBeneathTracks({}, true);
}

std::vector<Pixel> DrawingAreaPicture::trackPixelsIn(const ChangedRect& area) const
{
    std::vector<Pixel> found;
    std::copy_if(m_trackPixels.begin(), m_trackPixels.end(), std::back_inserter(found),
                 [&area](const Pixel& p) { return inside(area, p.x, p.y); });
    return found;
}

bool DrawingAreaPicture::heldOutlineShown() const
{
    return m_heldTarget && m_heldTarget->top != m_target.top;
}

// Puts back what lay beneath the old layer and paints the new one: the held tracks and,
// while the held target lies elsewhere than the live one, its outline. The tracks shown
// must be taken off before and plotted again afterwards (repaintBeneathTracks).
void DrawingAreaPicture::replaceLayer()
{
    for (const Pixel& p : m_layerPixels) {
        const std::size_t offset = offsetOf(p.x, p.y);
        m_frame[offset] = barePixel(p.x, p.y);
        m_layers[offset] = kTransparent;
        m_changes.mark(p.x, p.y);
    }
    m_layerPixels = m_heldTrackPixels;
    if (heldOutlineShown()) {
        const std::vector<Pixel> corners = targetOutline(*m_heldTarget);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            appendLine(corners[i - 1], corners[i], m_layerPixels);
        }
    }
    const std::uint32_t orange = pixelOf(kComparisonOrange);
    const std::uint32_t layerOrange = argbPixel(kComparisonOrange);
    for (const Pixel& p : m_layerPixels) {
        const std::size_t offset = offsetOf(p.x, p.y);
        m_frame[offset] = orange;
        m_layers[offset] = layerOrange;
        m_changes.mark(p.x, p.y);
    }
}

// The map or the target at this pixel, without any layer or tracks.
std::uint32_t DrawingAreaPicture::barePixel(int x, int y) const
{
    const ChangedRect target = targetArea(m_target);
    if (inside(target, x, y)) {
        return targetPixel(m_order, target, x, y);
    }
    return shownColours()[shownMap().paletteIndexAt(x, y)];
}

std::uint32_t DrawingAreaPicture::pixelOf(ColourValue c) const
{
    return pixelIn(m_order, c);
}

} // namespace umlenkmagnet
