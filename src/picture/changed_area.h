#pragma once

#include "simulation/settings.h"

#include <cstdint>
#include <span>
#include <vector>

namespace umlenkmagnet {

// A rectangle of pixels, right and bottom exclusive; empty when right <= left.
struct ChangedRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t{right - left} * (bottom - top); }

    friend bool operator==(const ChangedRect&, const ChangedRect&) = default;
};

// Where a picture changed, kept per band of rows as the columns from the leftmost to the
// rightmost change. Tracks are thin lines across the picture, so a few rectangles, one
// for each run of bands, cover their pixels far more closely than one rectangle round all.
class ChangedArea {
public:
    /// An area without changes for a picture of this size.
    ChangedArea(int width, int height);

    /// Marks the pixel (x, y), which must lie inside the picture.
    void mark(int x, int y)
    {
        Band& band = m_bands[static_cast<std::size_t>(y) >> kBandShift];
        band.left = x < band.left ? x : band.left;
        band.right = x + 1 > band.right ? x + 1 : band.right;
    }

    /// Marks each of the pixels, which must lie inside the picture, as mark(x, y) does.
    void mark(std::span<const Pixel> pixels);

    /// Marks the part of the rectangle that lies inside the picture.
    void mark(const ChangedRect& rect);

    /// Marks what the other area, over a picture of the same size, has marked.
    void merge(const ChangedArea& other);

    /// Forgets every mark.
    void clear();

    /// Rectangles that cover every marked pixel, top to bottom; neighbouring bands share
    /// one where that adds few unchanged pixels. The area then starts afresh.
    const std::vector<ChangedRect>& take();

private:
    static constexpr int kBandShift = 4;  // bands of 16 rows

    struct Band {
        std::int32_t left;
        std::int32_t right;
    };

    int m_width;
    int m_height;
    std::vector<Band> m_bands;
    std::vector<ChangedRect> m_taken;
};

} // namespace umlenkmagnet
