/*
 * Puts a spot measurement into German words in two forms: short read-out parts, which can be
 * joined with commas into one line, and full sentences built from one clause per measurement. Both
 * forms handle zero hits first, so the spot's columns and width are read only when at least one
 * particle hit.
 */
#include "words/spot_text.h"

#include <cctype>

namespace umlenkmagnet {

namespace {

// Filled during static initialisation, so code that runs before main in another source file must
// not rely on it.
const std::string kParticles = std::to_string(kParticleCount);

std::string columnRange(const SpotMeasurement& spot)
{
    if (spot.leftColumn == spot.rightColumn) {
        return "x = " + std::to_string(spot.leftColumn);
    }
    return "x = " + std::to_string(spot.leftColumn) + " bis " + std::to_string(spot.rightColumn);
}

// "Alle 5 Teilchen treffen das Target zwischen x = 368 und x = 373, Fleckbreite 6 Pixel"
std::string hitClause(const SpotMeasurement& spot)
{
    if (spot.hits == 0) {
        return "Kein Teilchen trifft das Target, alle " + kParticles + " verlassen die Zeichenfläche";
    }
    // The verb follows the number of hits: with 5 particles, 5 gives "Alle 5 Teilchen treffen", 1
    // gives "1 von 5 Teilchen trifft".
    std::string clause = spot.hits == kParticleCount ? "Alle " + kParticles + " Teilchen treffen"
                         : spot.hits == 1          ? "1 von " + kParticles + " Teilchen trifft"
                                                   : std::to_string(spot.hits) + " von " + kParticles + " Teilchen treffen";
    if (spot.leftColumn == spot.rightColumn) {
        clause += " das Target bei x = " + std::to_string(spot.leftColumn);
    } else {
        clause += " das Target zwischen x = " + std::to_string(spot.leftColumn) + " und x = "
            + std::to_string(spot.rightColumn);
    }
    clause += ", Fleckbreite " + std::to_string(spot.width()) + " Pixel";
    // With 4 hits of 5 this adds "; 1 verlässt die Zeichenfläche"; with no misses nothing follows
    // the width.
    const int misses = kParticleCount - spot.hits;
    if (misses > 0) {
        clause += "; " + std::to_string(misses) + (misses == 1 ? " verlässt" : " verlassen") + " die Zeichenfläche";
    }
    return clause;
}

} // namespace

std::vector<std::string> spotReadoutLines(const SpotMeasurement& spot)
{
    if (spot.hits == 0) {
        return {"kein Teilchen trifft das Target"};
    }
    return {std::to_string(spot.hits) + " von " + kParticles + " Teilchen", columnRange(spot),
            "Fleckbreite: " + std::to_string(spot.width()) + " px"};
}

std::string spotLine(const SpotMeasurement& spot)
{
    return spotLine(spotReadoutLines(spot));
}

std::string spotLine(const std::vector<std::string>& lines)
{
    std::string line;
    for (const std::string& part : lines) {
        // The conditional binds more loosely than +, so the comma belongs to the second branch
        // alone.
        line += line.empty() ? part : ", " + part;
    }
    return line;
}

std::string spokenSpot(const SpotMeasurement& live, const SpotMeasurement* comparison)
{
    std::string sentence = hitClause(live) + ".";
    if (comparison != nullptr) {
        std::string clause = hitClause(*comparison);
        // The clause follows a colon, so "Alle" becomes "alle"; a leading digit stays as it is.
        // The clause is never empty, and tolower needs a value in unsigned char's range.
        clause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(clause[0])));
        sentence += " Im Vergleich: " + clause + ".";
    }
    return sentence;
}

} // namespace umlenkmagnet
