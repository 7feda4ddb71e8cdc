#include "picture/changed_area.h"

#include <algorithm>

namespace umlenkmagnet {

namespace {

// Each rectangle costs the page one copy call, worth about this many pixels, so
// neighbouring bands share a rectangle while that copies fewer unchanged pixels.
constexpr std::int64_t kPixelsPerCopyCall = 6000;

ChangedRect unite(const ChangedRect& a, const ChangedRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace

ChangedArea::ChangedArea(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_bands(static_cast<std::size_t>((height + (1 << kBandShift) - 1) >> kBandShift))
{
    clear();
}

void ChangedArea::mark(const ChangedRect& rect)
{
    const int left = std::max(rect.left, 0);
    const int right = std::min(rect.right, m_width);
    const int top = std::max(rect.top, 0);
    const int bottom = std::min(rect.bottom, m_height);
    if (left >= right || top >= bottom) {
        return;
    }
    for (int y = top; y < bottom; y += 1 << kBandShift) {
        mark(left, y);
        mark(right - 1, y);
    }
    mark(left, bottom - 1);
}

// A walk along neighbouring pixels, such as a track, stays in one band for many of its
// pixels: that band's columns stay in registers until the walk leaves it, where marking
// pixel by pixel would wait for each band's last store before the next.
void ChangedArea::mark(std::span<const Pixel> pixels)
{
    std::size_t current = m_bands.size();
    Band band{};
    for (const Pixel& p : pixels) {
        const std::size_t i = static_cast<std::size_t>(p.y) >> kBandShift;
        if (i != current) {
            if (current < m_bands.size()) {
                m_bands[current] = band;
            }
            current = i;
            band = m_bands[i];
        }
        band.left = std::min(band.left, p.x);
        band.right = std::max(band.right, p.x + 1);
    }
    if (current < m_bands.size()) {
        m_bands[current] = band;
    }
}

void ChangedArea::merge(const ChangedArea& other)
{
    for (std::size_t i = 0; i < m_bands.size() && i < other.m_bands.size(); ++i) {
        m_bands[i].left = std::min(m_bands[i].left, other.m_bands[i].left);
        m_bands[i].right = std::max(m_bands[i].right, other.m_bands[i].right);
    }
}

const std::vector<ChangedRect>& ChangedArea::take()
{
    m_taken.clear();
    ChangedRect open;
    for (std::size_t i = 0; i < m_bands.size(); ++i) {
        const Band& band = m_bands[i];
        if (band.right <= band.left) {
            continue;
        }
        const auto top = static_cast<std::int32_t>(i << kBandShift);
        const ChangedRect rect{band.left, top, band.right, std::min(top + (1 << kBandShift), m_height)};
        if (open.empty()) {
            open = rect;
            continue;
        }
        const ChangedRect joined = unite(open, rect);
        if (open.bottom == rect.top && joined.area() - open.area() - rect.area() <= kPixelsPerCopyCall) {
            open = joined;
        } else {
            m_taken.push_back(open);
            open = rect;
        }
    }
    if (!open.empty()) {
        m_taken.push_back(open);
    }
    clear();
    return m_taken;
}

void ChangedArea::clear()
{
    std::fill(m_bands.begin(), m_bands.end(), Band{m_width, 0});
}

} // namespace umlenkmagnet
