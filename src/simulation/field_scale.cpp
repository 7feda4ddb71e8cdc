#include "simulation/field_scale.h"

#include "simulation/electron_table.h"
#include "simulation/field_probe.h"

namespace umlenkmagnet {

std::vector<FieldScaleStop> mapFieldScale(const FieldMap& fieldMap, const TracerSettings& settings)
{
    if (!settings.gradientOn) {
        // Every pixel of the magnet carries the same field, whatever its grey.
        return {{kUniformMapGrey, probeField(fieldMap, kMagnetCentre, settings).fieldTesla}};
    }
    std::vector<FieldScaleStop> stops;
    for (const Pixel pixel : {kMagnetLightSide, kMagnetCentre, kMagnetDarkSide}) {
        const FieldProbe probe = probeField(fieldMap, pixel, settings);
        stops.push_back({probe.greyLevel.value_or(0), probe.fieldTesla});
    }
    return stops;
}

} // namespace umlenkmagnet
