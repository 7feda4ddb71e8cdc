/*
 * Puts a field probe's reading into German lines for display. fieldProbeLines answers a spot
 * without a field with a single line and otherwise joins three: the place, the field and the
 * radius. The numbers go through fixedDecimals, so they share the caller's separator.
 */
#include "words/field_probe_text.h"

#include "words/decimals.h"
#include "words/interface_texts.h"

namespace umlenkmagnet {

namespace {

std::string placeLine(const FieldProbe& probe)
{
    // The arrow is tested first, so its own line wins over grey level and gradient.
    if (probe.place == ProbePlace::Arrow) {
        return std::string(kProbeArrowText);
    }
    // Also guards the dereference below: with the gradient on but no grey level, the field is
    // named uniform.
    if (!probe.gradientOn || !probe.greyLevel) {
        return std::string(kProbeUniformText);
    }
    return std::string(kProbeGreyLevelText) + " " + std::to_string(*probe.greyLevel);
}

std::string fieldLine(const FieldProbe& probe, std::string_view decimalSeparator)
{
    return "B = " + fixedDecimals(probe.field, kProbeFieldDecimals, decimalSeparator) + " ("
         + std::string(kProbeModelUnitsText) + ") = " + teslaText(probe.fieldTesla, decimalSeparator);
}

std::string radiusLine(const FieldProbe& probe, std::string_view decimalSeparator)
{
    const std::optional<double> pixels = probe.middleRadiusPixels();
    const std::optional<double> centimetres = probe.middleRadiusCentimetres();
    // Both radii are optional and are read below, so either one missing gives the line for a
    // straight path.
    if (!pixels || !centimetres) {
        return std::string(kProbeStraightText);
    }
    return "r = " + fixedDecimals(*pixels, 0, decimalSeparator) + " px = "
         + fixedDecimals(*centimetres, kProbeRadiusCentimetreDecimals, decimalSeparator) + " cm ("
         + std::string(kProbeMiddleElectronText) + ")";
}

} // namespace

std::string teslaText(double tesla, std::string_view decimalSeparator)
{
    return fixedDecimals(tesla, kTeslaDecimals, decimalSeparator) + " T";
}

std::vector<std::string> fieldProbeLines(const FieldProbe& probe, std::string_view decimalSeparator)
{
    if (!probe.hasField()) {
        return {std::string(kProbeNoFieldText)};
    }
    return {placeLine(probe), fieldLine(probe, decimalSeparator), radiusLine(probe, decimalSeparator)};
}

} // namespace umlenkmagnet
