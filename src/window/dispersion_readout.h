#pragma once

#include <QLocale>
#include <QString>

namespace umlenkmagnet {

/// The dispersion as a value: "monoenergetisch" at position 0, otherwise the step between
/// neighbouring speeds, 100 b / 3, in percent with one decimal in the locale's form ("8,0 %").
QString dispersionValue(int dispersionPosition, double dispersionFraction, const QLocale& locale = QLocale());

/// The dispersion read-out: "monoenergetisch" at position 0, otherwise
/// "Geschwindigkeitsdispersion: " and the value.
QString dispersionReadout(int dispersionPosition, double dispersionFraction, const QLocale& locale = QLocale());

} // namespace umlenkmagnet
