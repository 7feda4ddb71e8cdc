#include "dispersion_readout.h"

namespace umlenkmagnet {

namespace {
constexpr double kMiddleSpeed = 3.0;
constexpr double kPercent = 100.0;
}

QString dispersionReadout(int dispersionPosition, double dispersionFraction, const QLocale& locale)
{
    if (dispersionPosition == 0) {
        return QStringLiteral("monoenergetisch");
    }
    QLocale numbers = locale;
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    const double stepPercent = kPercent * dispersionFraction / kMiddleSpeed;
    return QStringLiteral("Geschwindigkeitsdispersion: %1 %").arg(numbers.toString(stepPercent, 'f', 1));
}

} // namespace umlenkmagnet
