/*
 * Finds the lightest and darkest grey in the map's palette and converts both to tesla by the field
 * strength rule.
 */
#include "simulation/field_colour_bar.h"

#include "simulation/physical_reading.h"

#include <algorithm>

namespace umlenkmagnet {

FieldColourBar fieldColourBar(const FieldMap& fieldMap, const TracerSettings& settings)
{
    // Both ends start at the opposite extreme, so the first grey replaces both; greys 60 and 200
    // end as lightest 200 and darkest 60.
    FieldColourBar bar{0, 255, 0.0, 0.0};
    for (const ColourValue c : fieldMap.palette()) {
        const bool grey = c != kWhite && redOf(c) == greenOf(c) && greenOf(c) == blueOf(c);
        if (grey) {
            bar.lightestGrey = std::max(bar.lightestGrey, redOf(c));
            bar.darkestGrey = std::min(bar.darkestGrey, redOf(c));
        }
    }
    const auto teslaOf = [&settings](int grey) {
        return fieldInTesla(fieldStrength(colourValue(grey, grey, grey), fieldScaleOf(settings), settings.gradientOn));
    };
    bar.lightestTesla = teslaOf(bar.lightestGrey);
    bar.darkestTesla = teslaOf(bar.darkestGrey);
    return bar;
}

} // namespace umlenkmagnet
