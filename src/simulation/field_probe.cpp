/*
 * Reads the field at a single pixel. The pixel's colour decides everything: white returns early
 * with the defaults, a grey means the magnet, and other colours mean the arrow. The field then
 * follows from the colour and settings, and the radius from the field; the radius conversions pass
 * a missing value through.
 */
#include "simulation/field_probe.h"

#include "simulation/physical_reading.h"

namespace umlenkmagnet {

namespace {

std::optional<int> greyLevelOf(ColourValue c)
{
    if (c == kWhite || redOf(c) != greenOf(c) || greenOf(c) != blueOf(c)) {
        return std::nullopt;
    }
    return redOf(c);
}

std::optional<double> scaled(const std::optional<double>& value, double factor)
{
    if (!value) {
        return std::nullopt;
    }
    return *value * factor;
}

} // namespace

std::optional<double> FieldProbe::middleRadiusPixels() const
{
    return scaled(middleRadiusUnits, kPixelsPerUnit);
}

std::optional<double> FieldProbe::middleRadiusCentimetres() const
{
    return scaled(middleRadiusUnits, kCentimetresPerUnit);
}

FieldProbe probeField(const FieldMap& fieldMap, Pixel p, const TracerSettings& settings)
{
    FieldProbe probe;
    probe.pixel = p;
    probe.gradientOn = settings.gradientOn;
    const ColourValue c = fieldMap.colourAt(p.x, p.y);
    if (c == kWhite) {
        return probe;
    }
    probe.greyLevel = greyLevelOf(c);
    probe.place = probe.greyLevel ? ProbePlace::Magnet : ProbePlace::Arrow;
    probe.field = fieldStrength(c, fieldScaleOf(settings), settings.gradientOn);
    probe.fieldTesla = fieldInTesla(probe.field);
    // With a field scale of 0 even a magnet pixel has field 0; the radius then stays empty instead
    // of becoming infinite, though hasField() is true.
    if (probe.field > 0.0) {
        probe.middleRadiusUnits = kMiddleSpeed / probe.field;
    }
    return probe;
}

} // namespace umlenkmagnet
