/*
 * Converts model speeds and fields into physical units. Momentum is the root of the speed
 * conversions: it scales linearly with model speed, total energy follows from it, and kinetic
 * energy and the fraction of light speed follow from both. The field factor rests on the middle
 * electron alone. The functions at the end take field scale and start speeds from the settings,
 * for callers that need the tracer's values.
 */
#include "simulation/physical_reading.h"

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

// The radius in metres of the middle electron in a field of one model unit: its model
// radius, speed 3 over field 1, in plane units of the reading.
constexpr double kMiddleRadiusAtUnitField = kMiddleSpeed * kMetresPerUnit;

} // namespace

double middleMomentumMeV()
{
    const double total = kMiddleKineticEnergyMeV + kElectronRestEnergyMeV;
    return std::sqrt(total * total - kElectronRestEnergyMeV * kElectronRestEnergyMeV);
}

double momentumMeV(double modelSpeed)
{
    // Model speed 3.6 gives 6.491 · 3.6 / 3 = 7.789 MeV.
    return middleMomentumMeV() * modelSpeed / kMiddleSpeed;
}

double totalEnergyMeV(double modelSpeed)
{
    return std::hypot(momentumMeV(modelSpeed), kElectronRestEnergyMeV);
}

double kineticEnergyMeV(double modelSpeed)
{
    return totalEnergyMeV(modelSpeed) - kElectronRestEnergyMeV;
}

double speedFraction(double modelSpeed)
{
    return momentumMeV(modelSpeed) / totalEnergyMeV(modelSpeed);
}

double planeUnitsPerNanosecond(double modelSpeed)
{
    // For the middle electron this is 0.9969 · 0.2998 / 0.05, about 5.98 units per nanosecond.
    return speedFraction(modelSpeed) * kLightMetresPerNanosecond / kMetresPerUnit;
}

double teslaPerFieldUnit()
{
    return middleMomentumMeV() / kLightMegavoltsPerTeslaMetre / kMiddleRadiusAtUnitField;
}

double fieldInTesla(double modelField)
{
    return modelField * teslaPerFieldUnit();
}

double fieldScaleOf(const TracerSettings& settings)
{
    const SettingRange& range = settingRange(Setting::FieldScale);
    // The clamp works on the control's position, so it has to come before the conversion to a
    // fraction.
    return fractionOfPosition(std::clamp(settings.fieldScalePosition, range.min, range.max));
}

double startSpeed(int n, const TracerSettings& settings)
{
    const SettingRange& range = settingRange(Setting::Dispersion);
    return initialSpeed(n, fractionOfPosition(std::clamp(settings.dispersionPosition, range.min, range.max)));
}

std::array<double, kParticleCount> startSpeeds(const TracerSettings& settings)
{
    std::array<double, kParticleCount> speeds{};
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        // Electrons count from 1, array places from 0.
        speeds[i] = startSpeed(static_cast<int>(i) + 1, settings);
    }
    return speeds;
}

} // namespace umlenkmagnet
