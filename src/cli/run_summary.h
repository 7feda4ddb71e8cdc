#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/held_tracks.h"

#include <QString>

namespace umlenkmagnet {

/// What a run without a window prints: the read-out, where each track ended and after how
/// many steps, and the spot on the target; with a comparison, its spot too.
QString runSummary(const QString& readout, const Tracks& tracks, const HeldTracks* comparison = nullptr);

} // namespace umlenkmagnet
