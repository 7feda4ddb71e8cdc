#pragma once

#include "simulation/field_probe.h"

#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// The probe's figures are written to these decimals: the model's field to a thousandth as
// the field scale is, tesla to a hundredth, the radius to a whole pixel and a millimetre.
inline constexpr int kProbeFieldDecimals = 3;
inline constexpr int kTeslaDecimals = 2;
inline constexpr int kProbeRadiusCentimetreDecimals = 1;

/// A field in tesla to the probe's decimals, "0,41 T", as the probe and the map's colour bar write it.
std::string teslaText(double tesla, std::string_view decimalSeparator);

/// The probe's lines, in UTF-8 with the given decimal separator. On a white pixel the one
/// line "kein Feld". Otherwise what lies there ("Grauwert 135" on the magnet with the
/// gradient on, "gleichförmiges Feld" with it off, the arrow's own line on the arrow and its
/// halo), the field ("B = 2,837 (Modell) = 0,41 T") and the middle electron's radius there
/// ("r = 106 px = 5,3 cm (Elektron 3)", or "keine Ablenkung" where the field is 0).
std::vector<std::string> fieldProbeLines(const FieldProbe& probe, std::string_view decimalSeparator);

} // namespace umlenkmagnet
