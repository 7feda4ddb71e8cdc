#pragma once

#include "simulation/simulation_model.h"

#include <string>

namespace umlenkmagnet {

/// German sentences for a screen reader on where the model's live tracks end, and where the
/// comparison's end while one is held, as spokenSpot says them; what a front end's live
/// region says once the controls are still.
std::string trackSentence(const SimulationModel& model);

} // namespace umlenkmagnet
