/*
 * Compares two colours by brightness: their channels are made linear and weighted into one
 * luminance each, then the lighter is divided by the darker.
 */
#include "picture/colour.h"

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

// One sRGB channel made linear, as the guidelines give the formula.
double linearChannel(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(ColourValue colour)
{
    return 0.2126 * linearChannel(redOf(colour)) + 0.7152 * linearChannel(greenOf(colour))
        + 0.0722 * linearChannel(blueOf(colour));
}

} // namespace

double contrastRatio(ColourValue a, ColourValue b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    constexpr double kFlare = 0.05;
    // Larger over smaller makes the order of arguments irrelevant, and the flare keeps black from
    // dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + kFlare) / (std::min(first, second) + kFlare);
}

} // namespace umlenkmagnet
