#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/settings.h"

namespace umlenkmagnet {

// Tracks held beneath a run's for comparison, with the settings they were made with.
struct HeldTracks {
    TracerSettings settings;
    Tracks tracks;
};

} // namespace umlenkmagnet
