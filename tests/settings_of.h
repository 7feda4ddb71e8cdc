#pragma once

#include "simulation/settings.h"

/// Settings with the stored target's left, width and height.
inline umlenkmagnet::TracerSettings settingsOf(int fieldScale, int dispersion, bool gradientOn, int targetTop)
{
    umlenkmagnet::TracerSettings settings;
    settings.fieldScalePosition = fieldScale;
    settings.dispersionPosition = dispersion;
    settings.gradientOn = gradientOn;
    settings.target.top = targetTop;
    return settings;
}
