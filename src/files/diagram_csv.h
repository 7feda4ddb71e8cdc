#pragma once

#include "diagram/diagram_curves.h"
#include "files/csv_format.h"

#include <string>

namespace umlenkmagnet {

/// The curves as CSV, one row per position of the axis's scroll bar: the position, the
/// value as the axis's labels write it, then hits and spot width with the gradient on and
/// off. The width is left empty where no track hits the target.
std::string diagramCsv(const DiagramCurves& curves, const CsvFormat& format);

} // namespace umlenkmagnet
