/*
 * Gathers the figures of a finished run for display. The start speeds are worked out again from
 * the settings, so these must be the ones the tracks were traced with. Each track and its speed
 * become one row, and the field at the magnet's centre, the spot and the target's depth are added
 * for the whole run.
 */
#include "simulation/electron_table.h"

#include "simulation/physical_reading.h"
#include "simulation/track_length.h"

namespace umlenkmagnet {

namespace {

ElectronRow rowOf(int number, const Track& track, double speed)
{
    ElectronRow row;
    row.number = number;
    row.startSpeed = speed;
    row.momentumMeV = momentumMeV(speed);
    row.kineticEnergyMeV = kineticEnergyMeV(speed);
    if (track.end == TrackEnd::Target && !track.points.empty()) {
        row.endColumn = track.points.back().x;
    }
    row.pathUnits = pathLength(track);
    row.steps = track.steps();
    row.modelFlightTime = static_cast<double>(row.steps) * kTimeStep;
    // The reading's time comes from path length over real speed, independently of the step count
    // behind modelFlightTime.
    row.flightTimeNs = row.pathUnits / planeUnitsPerNanosecond(speed);
    return row;
}

} // namespace

double ElectronRow::pathCentimetres() const
{
    return centimetresOfUnits(pathUnits);
}

int targetDepthPixels(const TargetRect& target)
{
    return target.top - kDrawingAreaOffset - kStartY;
}

ElectronTable electronTable(const Tracks& tracks, const TracerSettings& settings, const FieldMap& fieldMap)
{
    ElectronTable table;
    const std::array<double, kParticleCount> speeds = startSpeeds(settings);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        table.rows[i] = rowOf(static_cast<int>(i) + 1, tracks[i], speeds[i]);
    }
    // fieldStrength does not treat white as free of field, so kMagnetCentre has to lie on the
    // magnet.
    table.centreFieldTesla = fieldInTesla(
        fieldStrength(fieldMap.colourAt(kMagnetCentre.x, kMagnetCentre.y), fieldScaleOf(settings), settings.gradientOn));
    table.spot = measureSpot(tracks);
    table.spotWidthMm = millimetresOfPixels(table.spot.width());
    table.targetDepthMm = millimetresOfPixels(targetDepthPixels(settings.target));
    return table;
}

} // namespace umlenkmagnet
