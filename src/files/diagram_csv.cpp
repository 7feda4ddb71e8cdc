#include "files/diagram_csv.h"

#include "words/decimals.h"

namespace umlenkmagnet {

namespace {

// Room for one row of six short numbers, so the text grows in few steps.
constexpr std::size_t kRowBytes = 24;
// How far below one the step times a power of ten may come out in binary arithmetic and
// still count as one unit of the last digit: a thousandth times a thousand need not be 1.
constexpr double kRoundingSlack = 1e-9;

// The fewest decimals that write the values of neighbouring positions apart: with one unit
// of the last digit no larger than the step between them, no two round to the same text,
// and a spreadsheet's chart sets every row at its own place. The curves have a point at
// every position, so the step is the quantity of one position: a thousandth of the field
// scale (three decimals, as its labels have), a thirtieth of a percent of the dispersion
// (two, where its labels have one).
int decimalsApart(Setting axis)
{
    const int first = settingRange(axis).min;
    const double step = diagramAxisQuantity(axis, first + 1) - diagramAxisQuantity(axis, first);
    int decimals = 0;
    for (double unitsPerStep = step; unitsPerStep < 1.0 - kRoundingSlack && decimals < kMostDecimals;
         unitsPerStep *= 10.0) {
        ++decimals;
    }
    return decimals;
}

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
    const int decimals = decimalsApart(curves.axis);
    for (std::size_t i = 0; i < curves.points.size(); ++i) {
        const int position = first + static_cast<int>(i);
        csv += std::to_string(position);
        csv += separator;
        csv += fixedDecimals(diagramAxisQuantity(curves.axis, position), decimals, format.decimalSeparator);
        appendSpot(csv, curves.points[i].gradientOn, separator);
        appendSpot(csv, curves.points[i].gradientOff, separator);
        csv += '\n';
    }
    return csv;
}

} // namespace umlenkmagnet
