#include "files/electron_csv.h"

#include "words/decimals.h"

#include <array>
#include <string_view>

namespace umlenkmagnet {

namespace {

constexpr std::array<std::string_view, 9> kColumns{"teilchen", "geschwindigkeit", "impuls_mev", "energie_mev", "ende_px",
                                                   "weg_px",   "weg_cm",          "flugzeit",   "flugzeit_ns"};
// The speeds are set in thousandths; energies and momenta are written to a tenth of a keV, the path to a
// hundredth of a pixel, the model's time as exactly as steps of 0.002 give it, and the real
// time to a tenth of a picosecond.
constexpr int kSpeedDecimals = 3;
constexpr int kEnergyDecimals = 4;
constexpr int kPixelDecimals = 2;
constexpr int kCentimetreDecimals = 3;
constexpr int kModelTimeDecimals = 3;
constexpr int kNanosecondDecimals = 4;

} // namespace

std::string electronsCsv(const ElectronTable& table, const CsvFormat& format)
{
    std::string csv;
    const auto field = [&](const std::string& text) {
        csv += text;
        csv += format.fieldSeparator;
    };
    const auto number = [&](double value, int decimals) { field(fixedDecimals(value, decimals, format.decimalSeparator)); };
    for (std::string_view column : kColumns) {
        field(std::string(column));
    }
    csv.back() = '\n';
    for (const ElectronRow& row : table.rows) {
        field(std::to_string(row.number));
        number(row.startSpeed, kSpeedDecimals);
        number(row.momentumMeV, kEnergyDecimals);
        number(row.kineticEnergyMeV, kEnergyDecimals);
        field(row.endColumn ? std::to_string(*row.endColumn) : std::string());
        number(row.pathPixels(), kPixelDecimals);
        number(row.pathCentimetres(), kCentimetreDecimals);
        number(row.modelFlightTime, kModelTimeDecimals);
        number(row.flightTimeNs, kNanosecondDecimals);
        csv.back() = '\n';
    }
    return csv;
}

} // namespace umlenkmagnet
