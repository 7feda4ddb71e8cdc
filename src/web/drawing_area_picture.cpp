#include "drawing_area_picture.h"

#include "field_map.h"

#include <algorithm>
#include <stdexcept>

namespace umlenkmagnet {

namespace {

constexpr std::size_t kPixelCount = static_cast<std::size_t>(kMapWidth) * kMapHeight;
constexpr std::uint32_t kOpaque = 0xFF000000;
// The target's fill as the window's layout gives it (red 64, green 128, blue 128); its outline is black.
constexpr ColourValue kTargetFill = colourValue(64, 128, 128);
constexpr ColourValue kTargetOutline = colourValue(0, 0, 0);

// A colour value is 0x00BBGGRR, so in little-endian memory it reads red, green, blue:
// only the alpha byte is missing for ImageData.
std::uint32_t canvasPixel(ColourValue c)
{
    return static_cast<std::uint32_t>(c) | kOpaque;
}

std::vector<std::uint32_t> canvasPixels(const std::vector<ColourValue>& map)
{
    if (map.size() != kPixelCount) {
        throw std::invalid_argument("a field map must have 720 x 680 pixels");
    }
    std::vector<std::uint32_t> pixels(map.size());
    std::transform(map.begin(), map.end(), pixels.begin(), canvasPixel);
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

} // namespace

DrawingAreaPicture::DrawingAreaPicture(const std::vector<ColourValue>& gradientMap,
                                       const std::vector<ColourValue>& uniformMap, const TargetRect& target)
    : m_gradientMap(canvasPixels(gradientMap))
    , m_uniformMap(canvasPixels(uniformMap))
    , m_target(target)
    , m_background(kPixelCount)
    , m_frame(kPixelCount)
    , m_changes(kMapWidth, kMapHeight)
{
    paintBackground(wholeArea());
}

void DrawingAreaPicture::showBackground(bool gradientMapShown, const TargetRect& target)
{
    ChangedRect area;
    if (gradientMapShown != m_gradientMapShown) {
        area = wholeArea();
    } else if (target != m_target) {
        area = unite(targetArea(m_target), targetArea(target));
    }
    m_gradientMapShown = gradientMapShown;
    m_target = target;
    if (!area.empty()) {
        paintBackground(clipped(area));
        plotTracks();
    }
}

void DrawingAreaPicture::paintBackground(const ChangedRect& area)
{
    copyArea(m_gradientMapShown ? m_gradientMap : m_uniformMap, m_background, area);
    // A filled rectangle with a one-pixel outline, as the window's target shape paints it.
    const ChangedRect target = targetArea(m_target);
    const ChangedRect shown = clipped(target);
    for (int y = shown.top; y < shown.bottom; ++y) {
        for (int x = shown.left; x < shown.right; ++x) {
            const bool outline = x == target.left || x == target.right - 1 || y == target.top || y == target.bottom - 1;
            m_background[offsetOf(x, y)] = canvasPixel(outline ? kTargetOutline : kTargetFill);
        }
    }
    copyArea(m_background, m_frame, area);
    m_changes.mark(area);
}

void DrawingAreaPicture::drawTracks(const Tracks& tracks)
{
    clearTracks();
    for (const Track& track : tracks) {
        for (const Pixel& p : track.points) {
            // The drawing area clips what lies outside it, such as a track's last point.
            if (p.x >= 0 && p.x < kMapWidth && p.y >= 0 && p.y < kMapHeight) {
                m_trackPixels.push_back(p);
                m_changes.mark(p.x, p.y);
            }
        }
    }
    plotTracks();
}

void DrawingAreaPicture::plotTracks()
{
    const std::uint32_t blue = canvasPixel(kTrackBlue);
    for (const Pixel& p : m_trackPixels) {
        m_frame[offsetOf(p.x, p.y)] = blue;
    }
}

void DrawingAreaPicture::clearTracks()
{
    for (const Pixel& p : m_trackPixels) {
        const std::size_t offset = offsetOf(p.x, p.y);
        m_frame[offset] = m_background[offset];
        m_changes.mark(p.x, p.y);
    }
    m_trackPixels.clear();
}

} // namespace umlenkmagnet
