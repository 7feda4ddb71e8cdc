#pragma once

#include <string>
#include <vector>

namespace umlenkmagnet {

// A part of a longer text as a front end shows it: a heading over short paragraphs, all
// plain UTF-8, formulas included (with ·, ², √, γ and β rather than markup).
struct TextSection {
    std::string heading;
    std::vector<std::string> paragraphs;
};

} // namespace umlenkmagnet
