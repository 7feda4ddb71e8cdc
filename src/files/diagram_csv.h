#pragma once

#include "diagram/diagram_curves.h"
#include "files/csv_format.h"

#include <string>

namespace umlenkmagnet {

/// The curves as CSV, one row per position of the axis's scroll bar: the position, the
/// value in the unit of the axis's title with as many decimals as keep every row's apart
/// ("0.630" for the field scale, "7.97" for the dispersion in percent), then hits and spot
/// width with the gradient on and off. The width is left empty where no track hits the target.
std::string diagramCsv(const DiagramCurves& curves, const CsvFormat& format);

} // namespace umlenkmagnet
