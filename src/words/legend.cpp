/*
 * Joins a run's label, its settings and its measured spot into one line of text.
 */
#include "words/legend.h"

#include "words/interface_texts.h"
#include "words/readout.h"

namespace umlenkmagnet {

std::string legendLine(std::string_view label, const TracerSettings& settings, const SpotMeasurement& spot,
                       std::string_view decimalSeparator)
{
    std::string line = std::string(label) + ": ";
    for (const Setting setting : kAllSettings) {
        line += settingPhrase(settings, setting, decimalSeparator);
        // The separator follows the last setting too, so the spot's part can be appended directly.
        line += kPhraseSeparator;
    }
    return line + (spot.hits == 0 ? "kein Treffer" : "Fleckbreite " + std::to_string(spot.width()) + " px");
}

} // namespace umlenkmagnet
