/*
 * Turns the dispersion slider's position and fraction into German text, where position 0 alone
 * decides on "monoenergetisch", whatever the fraction.
 */
#include "dispersion_readout.h"

namespace umlenkmagnet {

namespace {
constexpr double kMiddleSpeed = 3.0;
constexpr double kPercent = 100.0;
const QString kMonoenergetic = QStringLiteral("monoenergetisch");
}

QString dispersionValue(int dispersionPosition, double dispersionFraction, const QLocale& locale)
{
    if (dispersionPosition == 0) {
        return kMonoenergetic;
    }
    QLocale numbers = locale;
    // Keeps the caller's other number options and only drops the thousands separator.
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    // A fraction of 0.24 gives 100 * 0.24 / 3 = 8 percent.
    const double stepPercent = kPercent * dispersionFraction / kMiddleSpeed;
    return QStringLiteral("%1 %").arg(numbers.toString(stepPercent, 'f', 1));
}

QString dispersionReadout(int dispersionPosition, double dispersionFraction, const QLocale& locale)
{
    const QString value = dispersionValue(dispersionPosition, dispersionFraction, locale);
    return dispersionPosition == 0 ? value : QStringLiteral("Geschwindigkeitsdispersion: %1").arg(value);
}

} // namespace umlenkmagnet
