/*
 * Builds the sections of the physics explanation by joining fixed German paragraphs with figures
 * worked out on each call. Three sections are constant text, while the radius and reading sections
 * fill numbered placeholders from the simulation's constants and functions. The caller's decimal
 * separator is handed down to those two, and the field map only to the reading section. No state
 * is kept between calls.
 */
#include "words/physics_text.h"

#include "simulation/electron_table.h"
#include "simulation/field_probe.h"
#include "simulation/physical_reading.h"
#include "simulation/settings.h"
#include "words/decimals.h"
#include "words/electron_table_text.h"
#include "words/field_probe_text.h"
#include "words/message_texts.h"
#include "words/physics_texts.h"
#include "words/readout.h"

#include <string>

namespace umlenkmagnet {

namespace {

// The rest energy to the keV that the textbooks give, γ to one decimal, β to the thousandth
// that tells the speeds apart, the tesla of one model unit to the digits that the field's
// three decimals need; the scale and the middle electron's speed and energy as the
// assumptions state them.
constexpr int kRestEnergyDecimals = 3;
constexpr int kGammaDecimals = 1;
constexpr int kBetaDecimals = 3;
constexpr int kTeslaPerUnitDecimals = 4;
constexpr int kScaleDecimals = 1;

TextSection lorentzForce()
{
    // The texts are string views, which do not convert to std::string implicitly, so each is
    // constructed explicitly.
    return {std::string(kLorentzForceHeading), {std::string(kLorentzForceText), std::string(kCircleText)}};
}

TextSection radius(std::string_view separator)
{
    const auto number = [separator](double value, int decimals) { return fixedDecimals(value, decimals, separator); };
    // Total energy over rest energy, both in MeV, so the ratio has no unit. The paragraph shows it
    // twice as %3, but it is passed once.
    const std::string gamma = number(totalEnergyMeV(kMiddleSpeed) / kElectronRestEnergyMeV, kGammaDecimals);
    // The figures must stay in the order of %1 to %4 in kFastRadiusText; swapping two would still
    // compile and put them in the wrong places.
    return {std::string(kRadiusHeading),
            {std::string(kSlowRadiusText),
             fillIn(kFastRadiusText, {number(kMiddleKineticEnergyMeV, 0),
                                      number(kElectronRestEnergyMeV, kRestEnergyDecimals), gamma,
                                      number(speedFraction(kMiddleSpeed), kBetaDecimals)})}};
}

TextSection focusing()
{
    return {std::string(kFocusingHeading), {std::string(kFanningText), std::string(kFocusingText)}};
}

TextSection jaggedCurves()
{
    return {std::string(kJaggedHeading), {std::string(kPixelsText), std::string(kStepsText)}};
}

// The speeds that the dispersion's end position gives the slowest and the fastest electron.
TracerSettings widestDispersion()
{
    TracerSettings settings;
    // Only the dispersion leaves its default; the position comes from the setting's own range, so
    // a changed range carries through to the text.
    settings.dispersionPosition = settingRange(Setting::Dispersion).max;
    return settings;
}

TextSection reading(const FieldMap& fieldMap, std::string_view separator)
{
    const auto number = [separator](double value, int decimals) { return fixedDecimals(value, decimals, separator); };
    // Stands for %1 in the momentum paragraph, both as the model speed and as the divisor in p =
    // p₀·v / %1.
    const std::string middleSpeed = number(kMiddleSpeed, 0);
    const TracerSettings widest = widestDispersion();

    const TracerSettings example = exampleSettings();
    TracerSettings uniform = example;
    // The gradient is the only difference from the example, so the two probes at the magnet's
    // centre compare the fields at the same field scale.
    uniform.gradientOn = false;
    const FieldProbe centre = probeField(fieldMap, kMagnetCentre, example);
    const FieldProbe uniformCentre = probeField(fieldMap, kMagnetCentre, uniform);
    // A probe may carry no grey level; the placeholder is then filled with an empty string.
    const std::string greyLevel = centre.greyLevel ? std::to_string(*centre.greyLevel) : std::string();

    // Electrons are numbered from 1 to kParticleCount, and these two ends supply the lower and
    // upper figures of both ranges. The speed range uses the widest dispersion, the energy range
    // the example's.
    return {std::string(kReadingHeading),
            {std::string(kReadingText),
             fillIn(kScaleAssumptionText, {number(kMillimetresPerPixel, kScaleDecimals), number(kPixelsPerUnit, 0),
                                           number(kCentimetresPerUnit, 0)}),
             fillIn(kMomentumAssumptionText, {middleSpeed, number(kMiddleKineticEnergyMeV, 0),
                                              number(middleMomentumMeV(), kElectronMomentumDecimals)}),
             fillIn(kConsequencesText, {number(speedFraction(startSpeed(1, widest)), kBetaDecimals),
                                        number(speedFraction(startSpeed(kParticleCount, widest)), kBetaDecimals),
                                        number(teslaPerFieldUnit(), kTeslaPerUnitDecimals)}),
             fillIn(kExampleFiguresText,
                    {scrollBarValueText(Setting::FieldScale, example.fieldScalePosition, separator),
                     scrollBarValueText(Setting::Dispersion, example.dispersionPosition, separator), greyLevel,
                     number(centre.fieldTesla, kTeslaDecimals), number(uniformCentre.fieldTesla, kTeslaDecimals),
                     number(kineticEnergyMeV(startSpeed(1, example)), kElectronEnergyDecimals),
                     number(kineticEnergyMeV(startSpeed(kParticleCount, example)), kElectronEnergyDecimals)})}};
}

} // namespace

std::vector<TextSection> physicsSections(const FieldMap& fieldMap, std::string_view decimalSeparator)
{
    // The list order is the reading order: the radius section introduces the momentum that the
    // last section's second assumption relies on.
    return {lorentzForce(), radius(decimalSeparator), focusing(), jaggedCurves(), reading(fieldMap, decimalSeparator)};
}

} // namespace umlenkmagnet
