#pragma once

#include "colour_image.h"
#include "field_map.h"

#include <QString>

namespace umlenkmagnet::testing {

/// Path of a committed picture in the assets folder.
inline QString assetPath(const char* name)
{
    return QStringLiteral(UMLENKMAGNET_ASSETS_DIR "/") + QLatin1String(name);
}

/// The committed field map with the rising field, as the tracer reads it.
inline const FieldMap& gradientMap()
{
    static const FieldMap map(toColourValues(loadPicture(assetPath("field_map_gradient.png"))));
    return map;
}

} // namespace umlenkmagnet::testing
