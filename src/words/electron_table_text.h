#pragma once

#include "simulation/electron_table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

inline constexpr std::size_t kElectronColumnCount = 9;

// p·c follows the speeds, which are set in thousandths, to a keV; T is read to 10 keV, as
// the figures that name the electrons are.
inline constexpr int kElectronMomentumDecimals = 3;
inline constexpr int kElectronEnergyDecimals = 2;

using ElectronCells = std::array<std::string, kElectronColumnCount>;

/// The table's headings, in the order of the cells.
ElectronCells electronColumnHeadings();

/// The cells of one electron's row, in UTF-8 with the given decimal separator: its number,
/// its model speed ("2,522"), p·c ("5,457") and T ("4,97") in MeV, the end column ("373" or
/// "verlässt das Bild"), the path in px ("1229") and cm ("61,4"), the flight time in the
/// model ("4,844") and in ns ("2,06").
ElectronCells electronCells(const ElectronRow& row, std::string_view decimalSeparator);

/// The lines under the table: the field at the magnet's centre ("Feld in der Magnetmitte:
/// 0,41 T"), the spot's width ("Fleckbreite: 3,0 mm", left out where no track hits the
/// target) and the target's distance below the entry line ("Target unter der
/// Eintrittslinie: 141,0 mm").
std::vector<std::string> electronTableFooter(const ElectronTable& table, std::string_view decimalSeparator);

} // namespace umlenkmagnet
