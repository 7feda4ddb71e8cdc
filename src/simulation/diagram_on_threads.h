#pragma once

#include "diagram_curves.h"

namespace umlenkmagnet {

// The shares a diagram's computation is split into, one for each of two threads: the
// machines the program is made for have at least two cores.
inline constexpr int kDiagramShares = 2;

/// Both curves along the axis at once, each share of the positions on a thread of its own:
/// the same curves as computeDiagram, in about half the time on two cores.
DiagramCurves computeDiagramOnThreads(const FieldMap& fieldMap, Setting axis, const TracerSettings& settings);

} // namespace umlenkmagnet
