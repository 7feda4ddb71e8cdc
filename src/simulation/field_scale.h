#pragma once

#include "simulation/field_map.h"
#include "simulation/settings.h"

#include <vector>

namespace umlenkmagnet {

// The map with gradient falls from its light lower-left side through the centre to its dark
// upper-right side; these pixels lie just inside the two sides, on the fill's greys.
inline constexpr Pixel kMagnetLightSide{354, 270};
inline constexpr Pixel kMagnetDarkSide{604, 100};

// The uniform grey that the map without gradient shows inside the magnet.
inline constexpr int kUniformMapGrey = 154;

// One grey of the map shown with the field it stands for.
struct FieldScaleStop {
    int grey = 0;
    double tesla = 0.0;
};

/// The greys of the map that the settings show, with their field in tesla at the settings'
/// field scale, lightest first: with the gradient on, the light side, the centre and the dark
/// side of the map the tracer reads; with it off, the one uniform grey with its field.
std::vector<FieldScaleStop> mapFieldScale(const FieldMap& fieldMap, const TracerSettings& settings);

} // namespace umlenkmagnet
