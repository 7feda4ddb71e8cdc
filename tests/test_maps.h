#pragma once

#include "embedded_picture.h"
#include "simulation/field_map.h"

namespace umlenkmagnet::testing {

/// The committed field map with the rising field, as the tracer reads it: built in from
/// assets/ by the same step as the web edition's maps, so that the core's tests need no
/// picture decoder (field_map_files_test holds it to the file as Qt reads it).
inline const FieldMap& gradientMap()
{
    static const FieldMap map(decodePicture(kGradientFieldMap));
    return map;
}

} // namespace umlenkmagnet::testing
