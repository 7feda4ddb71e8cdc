#pragma once

#include "simulation/field_map.h"
#include "simulation/settings.h"

#include <optional>

namespace umlenkmagnet {

// What lies at a pixel of the field map: nothing (pure white, no field), the magnet (its
// pure greys, the smoothed edge included) or the entry arrow with its faint halo, whose
// blue and near-white pixels carry a field as every pixel that is not pure white does.
enum class ProbePlace { Free, Magnet, Arrow };

// The field at one pixel of the drawing area, as the tracer would find it there.
struct FieldProbe {
    Pixel pixel;
    ProbePlace place = ProbePlace::Free;
    bool gradientOn = true;        // whether the grey level sets the field
    std::optional<int> greyLevel;  // the map's grey level; none for white and the arrow's colours
    double field = 0.0;            // B in model units, by the field strength rule; 0 on white
    double fieldTesla = 0.0;
    // r = v / B of the middle electron (speed 3) in plane units; none where there is no field.
    std::optional<double> middleRadiusUnits;

    bool hasField() const { return place != ProbePlace::Free; }
    std::optional<double> middleRadiusPixels() const;
    std::optional<double> middleRadiusCentimetres() const;
};

/// The probe at drawing-area pixel p over the map the tracer reads, for these settings'
/// field scale and gradient. A pixel beyond the map is white, as the map's lookup says.
FieldProbe probeField(const FieldMap& fieldMap, Pixel p, const TracerSettings& settings);

} // namespace umlenkmagnet
