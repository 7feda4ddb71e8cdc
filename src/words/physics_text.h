#pragma once

#include "simulation/field_map.h"
#include "words/text_section.h"

#include <string_view>
#include <vector>

namespace umlenkmagnet {

/// "Die Physik dahinter" in its order, in UTF-8 with the given decimal separator: the Lorentz
/// force, the radius of the track, why the rising field focuses, why the diagram's curves are
/// jagged, and the physical reading with its two assumptions and the example's figures. The
/// figures are worked out from the physical reading, those of the magnet's centre over the
/// map the tracer reads; every section has a heading and at least one paragraph.
std::vector<TextSection> physicsSections(const FieldMap& fieldMap, std::string_view decimalSeparator);

} // namespace umlenkmagnet
