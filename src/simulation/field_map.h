#pragma once

#include "simulation/colour_value.h"

#include <cstdint>
#include <vector>

namespace umlenkmagnet {

inline constexpr int kMapWidth = 720;
inline constexpr int kMapHeight = 680;

/// Field strength B at a non-white pixel of colour c, for field scale s.
/// With the gradient on, B = s / (c / 40 000 000); with it off, B = 6.504 s.
double fieldStrength(ColourValue c, double fieldScale, bool gradientOn);

// The magnet as a picture: every pixel that is not pure white carries a field.
// It keeps each pixel only as an index into the map's few distinct colours, so that
// the tracer can work out B once per colour and run, in a third of the memory.
class FieldMap {
public:
    /// Takes 720 x 680 colour values, row by row; throws std::invalid_argument
    /// on a wrong size or a value that is black or not a 24-bit colour.
    explicit FieldMap(const std::vector<ColourValue>& pixels);

    /// Colour value at (px, py); pure white (no field) outside the map.
    ColourValue colourAt(int px, int py) const;

    /// The distinct colours of the map; index 0 is always white.
    const std::vector<ColourValue>& palette() const { return m_palette; }

    // Palette indices, row by row, with one extra white column and row beyond the map.
    static constexpr int kIndexRowLength = kMapWidth + 1;

    /// Palette index at (px, py) for 0 <= px <= 720 and 0 <= py <= 680.
    std::uint16_t paletteIndexAt(int px, int py) const { return paletteIndices()[indexOffset(px, py)]; }

    /// All palette indices; (px, py) is at indexOffset(px, py).
    const std::uint16_t* paletteIndices() const { return m_indices.data(); }

    /// Position of (px, py) in paletteIndices().
    static std::size_t indexOffset(int px, int py)
    {
        return static_cast<std::size_t>(py) * kIndexRowLength + static_cast<std::size_t>(px);
    }

private:
    static constexpr int kIndexRowCount = kMapHeight + 1;

    std::vector<ColourValue> m_palette;
    std::vector<std::uint16_t> m_indices;
};

} // namespace umlenkmagnet
