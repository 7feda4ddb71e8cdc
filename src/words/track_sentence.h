#pragma once

#include "simulation/simulation_model.h"

#include <string>

namespace umlenkmagnet {

/// German sentences for a screen reader on where the model's live tracks end, and where the
/// comparison's end while one is held, as spokenSpot says them; what a front end's live
/// region says once the controls are still.
std::string trackSentence(const SimulationModel& model);

// A front end says what the tracks show once the controls have been still this long, so
// that a drag or held key is not read out at every step.
inline constexpr int kTrackSentenceDelayMilliseconds = 500;

/// The read-out "Am Target" in one line, as a screen reader reads the label that shows it:
/// each part with its heading, "Am Target: 5 von 5 Teilchen, x = 368 bis 373, Fleckbreite:
/// 6 px", and the comparison's after it while one is held. Before the first run, the heading alone.
std::string spokenReadout(const SpotReadout& readout);

} // namespace umlenkmagnet
