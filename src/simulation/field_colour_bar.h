#pragma once

#include "simulation/field_map.h"
#include "simulation/settings.h"

namespace umlenkmagnet {

// The map's greys from its lightest to its darkest with the field each stands for in tesla,
// for the colour bar that explains the map's shades: darker is a stronger field.
struct FieldColourBar {
    int lightestGrey = 0;
    int darkestGrey = 0;
    double lightestTesla = 0.0;
    double darkestTesla = 0.0;
};

/// The bar over the greys of the map the tracer reads, for these settings' field scale and
/// gradient: with the gradient off every grey has the same field.
FieldColourBar fieldColourBar(const FieldMap& fieldMap, const TracerSettings& settings);

} // namespace umlenkmagnet
