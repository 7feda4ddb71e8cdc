#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/settings.h"

#include <array>

namespace umlenkmagnet {

// The model computes in plane units (a hundred pixels), in its own unit of time and in its
// own unit of field. The program reads it as a real 270° magnet of a medical linear
// accelerator, on two assumptions:
//
//  1. The drawing area's scale is 1 px = 0.5 mm, so that one plane unit is 5 cm.
//  2. The middle electron (speed 3) has the momentum of an electron of kinetic energy
//     6 MeV, p0·c = sqrt((6 + 0.511)² − 0.511²) MeV = 6.491 MeV, and each electron's
//     speed v in the model stands for its momentum, p = p0 · v / 3.
//
// Everything else follows. An electron of momentum p has the total energy
// E = sqrt((p·c)² + (me·c²)²), the kinetic energy T = E − me·c² and the speed β·c with
// β = p·c / E: between 0.995 and 0.998 for the speeds the controls allow, so that the
// five electrons move nearly equally fast in the reading although their model speeds
// run from 2.4 to 3.6.
//
// The field follows from the tracer's equations of motion: it turns the velocity by
// a = B · (−vy, vx), at right angles to it and in proportion to the speed, so a particle
// of speed v runs on a circle of radius r = v / B plane units. A real electron of
// momentum p in a field of B tesla runs on r = p / (e·B). With the assumptions above a
// model radius of v / B plane units is 0.05 m · v / B, and its momentum is p0 · v / 3:
//
//     B_T = p / (e · r) = (p0 · v / 3) / (e · 0.05 m · v / B) = B · p0 / (e · 0.15 m).
//
// The speed cancels, as it must for one field that bends every electron; 0.15 m is the
// radius of the middle electron (speed 3) in a field of one model unit, three plane units
// of 5 cm. With p0 / e = 6.491 MV / c = 0.021652 T·m, one model unit of field is
// 0.1443 T. At the example (field scale 0.630, gradient on) the magnet's centre, grey
// 135, has B = 0.630 · 40 000 000 / (65793 · 135) = 2.837 units = 0.41 T, and the uniform
// field at the same scale 6.504 · 0.630 = 4.098 units = 0.59 T.
//
// The electron's rest energy is the measured one, 0.51099895 MeV. Rounded to 0.511 MeV it
// gives the same figures to six digits, since the electrons' energies are ten times it.

/// Millimetres of the reading per drawing-area pixel.
inline constexpr double kMillimetresPerPixel = 0.5;
/// Centimetres of the reading per plane unit: a hundred pixels of half a millimetre.
inline constexpr double kCentimetresPerUnit = kPixelsPerUnit * kMillimetresPerPixel / 10.0;
/// Metres of the reading per plane unit.
inline constexpr double kMetresPerUnit = kCentimetresPerUnit / 100.0;
/// The electron's rest energy me·c² in MeV.
inline constexpr double kElectronRestEnergyMeV = 0.51099895;
/// The kinetic energy in MeV that the middle electron (model speed 3) stands for.
inline constexpr double kMiddleKineticEnergyMeV = 6.0;
/// The speed of light in metres per nanosecond.
inline constexpr double kLightMetresPerNanosecond = 0.299792458;
/// The speed of light in megavolts per tesla-metre: p·c in MeV over c gives p / e in T·m.
inline constexpr double kLightMegavoltsPerTeslaMetre = 299.792458;

/// p0·c in MeV: the momentum that the middle electron's model speed stands for.
double middleMomentumMeV();

/// p·c in MeV of an electron of the given model speed: p0·c · v / 3.
double momentumMeV(double modelSpeed);

/// The total energy E = sqrt((p·c)² + (me·c²)²) in MeV for that model speed.
double totalEnergyMeV(double modelSpeed);

/// The kinetic energy T = E − me·c² in MeV for that model speed.
double kineticEnergyMeV(double modelSpeed);

/// The real speed as a fraction of the speed of light, β = p·c / E, for that model speed.
double speedFraction(double modelSpeed);

/// The real speed β·c in plane units per nanosecond for that model speed.
double planeUnitsPerNanosecond(double modelSpeed);

/// Tesla per model unit of field, p0 / (e · 0.15 m).
double teslaPerFieldUnit();

/// A field of the model in tesla.
double fieldInTesla(double modelField);

/// Pixels of the drawing area as millimetres.
constexpr double millimetresOfPixels(double pixels) { return pixels * kMillimetresPerPixel; }

/// Plane units as centimetres.
constexpr double centimetresOfUnits(double units) { return units * kCentimetresPerUnit; }

/// The field scale s that the tracer reads from these settings, the position clamped to its
/// range as the tracer clamps it.
double fieldScaleOf(const TracerSettings& settings);

/// The model speed of electron n (1 to 5) at the start, as the tracer sets it for these
/// settings (with the dispersion position clamped to its range as the tracer clamps it).
double startSpeed(int n, const TracerSettings& settings);

/// The five electrons' model speeds at the start, electron 1 first.
std::array<double, kParticleCount> startSpeeds(const TracerSettings& settings);

} // namespace umlenkmagnet
