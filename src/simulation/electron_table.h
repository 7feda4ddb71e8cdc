#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"
#include "simulation/settings.h"
#include "simulation/spot.h"

#include <array>
#include <cstddef>
#include <optional>

namespace umlenkmagnet {

// The magnet's centre on the field map, where its grey is 135 and the table reads the field.
inline constexpr Pixel kMagnetCentre{507, 212};

// One electron of a run in the model's figures and in the physical reading's.
struct ElectronRow {
    int number = 0;              // 1 to 5, slowest first
    double startSpeed = 0.0;     // model speed at the start
    double momentumMeV = 0.0;    // p·c
    double kineticEnergyMeV = 0.0;
    std::optional<int> endColumn;  // the column where the track ended on the target; none where it left the picture
    double pathUnits = 0.0;      // path length in plane units
    std::size_t steps = 0;
    double modelFlightTime = 0.0;  // steps × dt, in the model's time
    double flightTimeNs = 0.0;     // path length / (β·c), in the reading

    double pathPixels() const { return pathUnits * kPixelsPerUnit; }
    double pathCentimetres() const;
};

// The electrons of a run with what stands under their table.
struct ElectronTable {
    std::array<ElectronRow, kParticleCount> rows;
    double centreFieldTesla = 0.0;  // at kMagnetCentre, with the gradient as set
    SpotMeasurement spot;
    double spotWidthMm = 0.0;       // 0 where no track hits the target
    double targetDepthMm = 0.0;     // from the entry line (row 360) down to the target's top edge
};

/// The target's top edge in drawing-area pixels below the entry line, row 360.
int targetDepthPixels(const TargetRect& target);

/// The table of a run: its tracks and the settings they were traced with, over the map
/// the tracer read.
ElectronTable electronTable(const Tracks& tracks, const TracerSettings& settings, const FieldMap& fieldMap);

} // namespace umlenkmagnet
