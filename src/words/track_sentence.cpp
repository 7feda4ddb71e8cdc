#include "words/track_sentence.h"

#include "simulation/spot.h"
#include "words/spot_text.h"

namespace umlenkmagnet {

std::string trackSentence(const SimulationModel& model)
{
    const SpotMeasurement live = measureSpot(model.shownTracks());
    if (!model.comparisonSettings()) {
        return spokenSpot(live);
    }
    const SpotMeasurement comparison = measureSpot(model.comparisonTracks());
    return spokenSpot(live, &comparison);
}

} // namespace umlenkmagnet
