#pragma once

#include "files/csv_format.h"
#include "simulation/electron_table.h"

#include <string>

namespace umlenkmagnet {

/// The electrons' table as CSV: header
/// "teilchen,geschwindigkeit,impuls_mev,energie_mev,ende_px,weg_px,weg_cm,flugzeit,flugzeit_ns",
/// then one row for each of electrons 1 to 5: its number, its model speed at the start, p·c
/// and T in MeV, the column where its track ended on the target (empty where it left the
/// picture), its path length in pixels and centimetres, its flight time in the model (steps
/// × dt) and in the reading in nanoseconds. The format gives the field separator and the
/// decimal separator.
std::string electronsCsv(const ElectronTable& table, const CsvFormat& format = kCommaCsv);

} // namespace umlenkmagnet
