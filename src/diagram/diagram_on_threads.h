#pragma once

#include "diagram/diagram_curves.h"

#include <cstddef>
#include <optional>

namespace umlenkmagnet {

// The shares a diagram's computation is split into, one for each of two threads: the
// machines the program is made for have at least two cores.
inline constexpr int kDiagramShares = 2;

// How far apart in memory the data of two threads must begin so that they share no cache
// line: two lines of 64 bytes, which x86 processors fetch in pairs. The standard library's
// hardware_destructive_interference_size gives one line with GCC and is missing from the
// library that clang 14 builds against here.
inline constexpr std::size_t kThreadDataSpacing = 128;

/// A share's computation on cache lines of its own. Where the computations of two threads lie
/// side by side in memory, they share a cache line, and each thread's writes to its own
/// computation take the line from the other, so that both wait on each other's writes.
struct alignas(kThreadDataSpacing) DiagramShareSlot {
    std::optional<DiagramComputation> computation;
};

/// Both curves along the axis at once, each share of the positions on a thread of its own:
/// the same curves as computeDiagram, in about half the time on two cores.
DiagramCurves computeDiagramOnThreads(const FieldMap& fieldMap, Setting axis, const TracerSettings& settings);

} // namespace umlenkmagnet
