#include "drawing_area_picture.h"

#include "comparison.h"
#include "field_map.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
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

std::vector<std::uint32_t> pixelsIn(PixelOrder order, const std::vector<ColourValue>& map)
{
    if (map.size() != kPixelCount) {
        throw std::invalid_argument("a field map must have 720 x 680 pixels");
    }
    std::vector<std::uint32_t> pixels(map.size());
    std::transform(map.begin(), map.end(), pixels.begin(), [order](ColourValue c) { return pixelIn(order, c); });
    return pixels;
}

std::size_t offsetOf(int x, int y)
{
    return static_cast<std::size_t>(y) * kMapWidth + static_cast<std::size_t>(x);
}

// Copies the pixels of the area from one whole picture into another.
void copyArea(const std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to, const ChangedRect& area)
{
    const auto width = static_cast<std::size_t>(area.right - area.left);
    for (int y = area.top; y < area.bottom; ++y) {
        const std::size_t row = offsetOf(area.left, y);
        std::copy_n(from.data() + row, width, to.data() + row);
    }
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

DrawingAreaPicture::DrawingAreaPicture(const std::vector<ColourValue>& gradientMap,
                                       std::function<std::vector<ColourValue>()> makeUniformMap,
                                       const TargetRect& target, PixelOrder order)
    : m_order(order)
    , m_gradientMap(pixelsIn(order, gradientMap))
    , m_makeUniformMap(std::move(makeUniformMap))
    , m_target(target)
    , m_background(kPixelCount)
    , m_frame(kPixelCount)
    , m_layers(kPixelCount, kTransparent)
    , m_changes(kMapWidth, kMapHeight)
    , m_trackArea(kMapWidth, kMapHeight)
{
    paintBackground(wholeArea());
}

void DrawingAreaPicture::showBackground(bool gradientMapShown, const TargetRect& target)
{
    if (!gradientMapShown && m_uniformMap.empty()) {
        m_uniformMap = pixelsIn(m_order, m_makeUniformMap());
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
        paintBackground(clipped(area));
        if (heldOutlineShown() != outlineWasShown) {
            replaceLayer();
        }
        plotTracks();
    }
}

void DrawingAreaPicture::paintBackground(const ChangedRect& area)
{
    copyArea(m_gradientMapShown ? m_gradientMap : m_uniformMap, m_background, area);
    const ChangedRect target = targetArea(m_target);
    const ChangedRect shown = clipped(target);
    for (int y = shown.top; y < shown.bottom; ++y) {
        for (int x = shown.left; x < shown.right; ++x) {
            m_background[offsetOf(x, y)] = targetPixel(m_order, target, x, y);
        }
    }
    const std::uint32_t orange = pixelOf(kComparisonOrange);
    for (const Pixel& p : m_layerPixels) {
        if (inside(area, p.x, p.y)) {
            m_background[offsetOf(p.x, p.y)] = orange;
        }
    }
    copyArea(m_background, m_frame, area);
    m_changes.mark(area);
}

void DrawingAreaPicture::drawTracks(const Tracks& tracks)
{
    clearTracks();
    // Local pointers rather than the members: the compiler would read a member again after
    // every store that might have changed it.
    std::uint32_t* const frame = m_frame.data();
    std::uint32_t* const layers = m_layers.data();
    const std::uint32_t blue = pixelOf(kTrackBlue);
    const std::uint32_t layerBlue = argbPixel(kTrackBlue);
    forEachTrackPixel(tracks, [&](const Pixel& p) {
        m_trackPixels.push_back(p);
        const std::size_t offset = offsetOf(p.x, p.y);
        frame[offset] = blue;
        layers[offset] = layerBlue;
    });
    m_trackArea.mark(m_trackPixels);
    m_changes.merge(m_trackArea);
}

void DrawingAreaPicture::plotTracks()
{
    const std::uint32_t blue = pixelOf(kTrackBlue);
    const std::uint32_t layerBlue = argbPixel(kTrackBlue);
    for (const Pixel& p : m_trackPixels) {
        const std::size_t offset = offsetOf(p.x, p.y);
        m_frame[offset] = blue;
        m_layers[offset] = layerBlue;
    }
}

void DrawingAreaPicture::clearTracks()
{
    const std::uint32_t* const background = m_background.data();
    std::uint32_t* const frame = m_frame.data();
    std::uint32_t* const layers = m_layers.data();
    for (const Pixel& p : m_trackPixels) {
        const std::size_t offset = offsetOf(p.x, p.y);
        frame[offset] = background[offset];
        layers[offset] = kTransparent;
    }
    m_trackPixels.clear();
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
    replaceLayer();
    plotTracks();
}

void DrawingAreaPicture::clearComparison()
{
    m_heldTrackPixels.clear();
    m_heldTarget.reset();
    replaceLayer();
    plotTracks();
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
// must be plotted again afterwards.
void DrawingAreaPicture::replaceLayer()
{
    for (const Pixel& p : m_layerPixels) {
        const std::size_t offset = offsetOf(p.x, p.y);
        m_background[offset] = barePixel(p.x, p.y);
        m_frame[offset] = m_background[offset];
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
        m_background[offset] = orange;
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
    return (m_gradientMapShown ? m_gradientMap : m_uniformMap)[offsetOf(x, y)];
}

std::uint32_t DrawingAreaPicture::pixelOf(ColourValue c) const
{
    return pixelIn(m_order, c);
}

} // namespace umlenkmagnet
