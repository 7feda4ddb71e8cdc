#pragma once

#include "simulation/settings.h"

#include <string>
#include <string_view>

namespace umlenkmagnet {

// Settings for a comparison read from text, or why they could not be: the reason names
// the piece that is wrong, and allowed says what would be right (both German).
struct ComparisonParse {
    bool ok = false;
    TracerSettings settings;
    std::string reason;
    std::string allowed;
};

/// Reads a comparison as the command line and the page's address give it: "name:wert"
/// pairs joined by commas, such as "gradient:aus,magnetfeld:600", with the settings'
/// names and values, both in any case. Settings not named are taken from base.
ComparisonParse parseComparison(std::string_view text, const TracerSettings& base);

/// What parseComparison takes, in German, for messages about a missing comparison.
std::string comparisonAllowed();

/// All four settings in the form parseComparison reads, such as
/// "magnetfeld:630,dispersion:239,gradient:ein,target:650".
std::string comparisonText(const TracerSettings& settings);

} // namespace umlenkmagnet
