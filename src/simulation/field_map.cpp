#include "simulation/field_map.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace umlenkmagnet {

namespace {

constexpr double kGradientDivisor = 40000000.0;
constexpr double kUniformFactor = 6.504;
constexpr ColourValue kLargest24BitValue = 0xFFFFFF;

void checkPixels(const std::vector<ColourValue>& pixels)
{
    if (pixels.size() != static_cast<std::size_t>(kMapWidth) * kMapHeight) {
        throw std::invalid_argument("field map must have 720 x 680 pixels, got "
                                    + std::to_string(pixels.size()));
    }
    // A black pixel would make the gradient rule divide by zero.
    const auto bad = std::find_if(pixels.begin(), pixels.end(), [](ColourValue c) {
        return c <= 0 || c > kLargest24BitValue;
    });
    if (bad != pixels.end()) {
        const auto index = bad - pixels.begin();
        throw std::invalid_argument("field map pixel (" + std::to_string(index % kMapWidth) + ", "
                                    + std::to_string(index / kMapWidth) + ") has the invalid colour value "
                                    + std::to_string(*bad));
    }
}

} // namespace

double fieldStrength(ColourValue c, double fieldScale, bool gradientOn)
{
    if (gradientOn) {
        return fieldScale / (static_cast<double>(c) / kGradientDivisor);
    }
    return kUniformFactor * fieldScale;
}

FieldMap::FieldMap(const std::vector<ColourValue>& pixels)
    : m_palette{kWhite}
    , m_indices(static_cast<std::size_t>(kIndexRowLength) * kIndexRowCount, 0)
{
    checkPixels(pixels);
    std::unordered_map<ColourValue, std::uint16_t> indexOf{{kWhite, 0}};
    for (int py = 0; py < kMapHeight; ++py) {
        for (int px = 0; px < kMapWidth; ++px) {
            const ColourValue c = pixels[static_cast<std::size_t>(py) * kMapWidth + px];
            // The magnet's grey is the same along lines parallel to its diagonal sides, so a
            // pixel mostly has the colour up and to the left of it, whose index is known: that
            // spares the lookup, which the web edition's start waits for.
            if (px > 0 && py > 0 && c == pixels[static_cast<std::size_t>(py - 1) * kMapWidth + px - 1]) {
                m_indices[indexOffset(px, py)] = m_indices[indexOffset(px - 1, py - 1)];
                continue;
            }
            auto [it, added] = indexOf.try_emplace(c, static_cast<std::uint16_t>(m_palette.size()));
            if (added) {
                if (m_palette.size() > std::numeric_limits<std::uint16_t>::max()) {
                    throw std::invalid_argument("field map has too many distinct colours");
                }
                m_palette.push_back(c);
            }
            m_indices[indexOffset(px, py)] = it->second;
        }
    }
}

ColourValue FieldMap::colourAt(int px, int py) const
{
    if (px < 0 || px >= kMapWidth || py < 0 || py >= kMapHeight) {
        return kWhite;
    }
    return m_palette[paletteIndexAt(px, py)];
}

} // namespace umlenkmagnet
