#include "words/electron_table_text.h"

#include "words/decimals.h"
#include "words/field_probe_text.h"
#include "words/interface_texts.h"

#include <iterator>

namespace umlenkmagnet {

namespace {

static_assert(std::size(kElectronColumnHeadings) == kElectronColumnCount, "one heading for each column");

// The speeds are set in thousandths; the path is written to a whole pixel and a millimetre,
// the model's time as its steps give it, the real time to 10 ps. Lengths on the drawing area
// are whole pixels of half a millimetre.
constexpr int kSpeedDecimals = 3;
constexpr int kCentimetreDecimals = 1;
constexpr int kModelTimeDecimals = 3;
constexpr int kNanosecondDecimals = 2;
constexpr int kMillimetreDecimals = 1;

std::string labelled(std::string_view label, const std::string& value, std::string_view unit)
{
    return std::string(label) + " " + value + " " + std::string(unit);
}

} // namespace

ElectronCells electronColumnHeadings()
{
    ElectronCells headings;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        headings[i] = std::string(kElectronColumnHeadings[i]);
    }
    return headings;
}

ElectronCells electronCells(const ElectronRow& row, std::string_view decimalSeparator)
{
    const auto number = [&](double value, int decimals) { return fixedDecimals(value, decimals, decimalSeparator); };
    return {std::to_string(row.number),
            number(row.startSpeed, kSpeedDecimals),
            number(row.momentumMeV, kElectronMomentumDecimals),
            number(row.kineticEnergyMeV, kElectronEnergyDecimals),
            row.endColumn ? std::to_string(*row.endColumn) : std::string(kLeavesPictureText),
            number(row.pathPixels(), 0),
            number(row.pathCentimetres(), kCentimetreDecimals),
            number(row.modelFlightTime, kModelTimeDecimals),
            number(row.flightTimeNs, kNanosecondDecimals)};
}

std::vector<std::string> electronTableFooter(const ElectronTable& table, std::string_view decimalSeparator)
{
    std::vector<std::string> lines{
        labelled(kCentreFieldLabel, fixedDecimals(table.centreFieldTesla, kTeslaDecimals, decimalSeparator), "T")};
    if (table.spot.hits > 0) {
        lines.push_back(
            labelled(kSpotWidthLabel, fixedDecimals(table.spotWidthMm, kMillimetreDecimals, decimalSeparator), "mm"));
    }
    lines.push_back(labelled(kTargetDepthLabel, fixedDecimals(table.targetDepthMm, kMillimetreDecimals, decimalSeparator), "mm"));
    return lines;
}

} // namespace umlenkmagnet
