#include "files/diagram_csv.h"

namespace umlenkmagnet {

namespace {

// Room for one row of six short numbers, so the text grows in few steps.
constexpr std::size_t kRowBytes = 24;

void appendSpot(std::string& csv, const SpotMeasurement& spot, char separator)
{
    csv += separator;
    csv += std::to_string(spot.hits);
    csv += separator;
    if (spot.hits > 0) {
        csv += std::to_string(spot.width());
    }
}

} // namespace

std::string diagramCsv(const DiagramCurves& curves, const CsvFormat& format)
{
    const char separator = format.fieldSeparator;
    std::string csv(settingName(curves.axis));
    for (const char* column : {"wert", "treffer_gradient_ein", "fleckbreite_gradient_ein", "treffer_gradient_aus",
                               "fleckbreite_gradient_aus"}) {
        csv += separator;
        csv += column;
    }
    csv += '\n';
    csv.reserve(csv.size() + curves.points.size() * kRowBytes);
    const int first = settingRange(curves.axis).min;
    for (std::size_t i = 0; i < curves.points.size(); ++i) {
        const int position = first + static_cast<int>(i);
        csv += std::to_string(position);
        csv += separator;
        csv += diagramAxisValue(curves.axis, position, format.decimalSeparator);
        appendSpot(csv, curves.points[i].gradientOn, separator);
        appendSpot(csv, curves.points[i].gradientOff, separator);
        csv += '\n';
    }
    return csv;
}

} // namespace umlenkmagnet
