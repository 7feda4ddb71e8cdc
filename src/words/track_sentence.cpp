/*
 * Turns the model's tracks and a finished read-out into text to be spoken; the tracks are measured
 * here, while the read-out's lines are only joined.
 */
#include "words/track_sentence.h"

#include "simulation/spot.h"
#include "words/spot_text.h"

namespace umlenkmagnet {

namespace {

std::string headedLine(const std::string& heading, const std::vector<std::string>& lines)
{
    return lines.empty() ? heading : heading + ": " + spotLine(lines);
}

} // namespace

std::string trackSentence(const SimulationModel& model)
{
    const SpotMeasurement live = measureSpot(model.shownTracks());
    if (!model.comparisonSettings()) {
        return spokenSpot(live);
    }
    // Held in a local variable because spokenSpot takes a pointer to it, which must stay valid
    // during the call.
    const SpotMeasurement comparison = measureSpot(model.comparisonTracks());
    return spokenSpot(live, &comparison);
}

std::string spokenReadout(const SpotReadout& readout)
{
    std::string line = headedLine(readout.heading, readout.lines);
    if (!readout.comparisonHeading.empty()) {
        line += ". " + headedLine(readout.comparisonHeading, readout.comparisonLines);
    }
    return line;
}

} // namespace umlenkmagnet
