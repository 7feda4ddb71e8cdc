#include "beam_tracer.h"

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

constexpr int kTrackPenWidth = 1;
// Particle 3 of 5 keeps the middle speed; the others differ from it by whole steps of b.
constexpr int kMiddleParticle = (kParticleCount + 1) / 2;
constexpr std::uint16_t kWhitePaletteIndex = 0;
// Steps a track takes at the default settings; reserving them spares most reallocations.
constexpr std::size_t kTypicalSteps = 2500;

bool outsideDrawingArea(Pixel p)
{
    return p.x < 1 || p.x > kMapWidth || p.y < 1 || p.y > kMapHeight;
}

} // namespace

void DrawingSurface::polyline(std::span<const Pixel> points)
{
    if (points.empty()) {
        return;
    }
    moveTo(points.front().x, points.front().y);
    for (const Pixel& p : points.subspan(1)) {
        lineTo(p.x, p.y);
    }
}

std::int32_t planeToPixelOffset(double v)
{
    // lrint rounds halves to the even neighbour in the default rounding mode, like
    // nearbyint, and compiles to a single instruction when errno is left alone.
    return static_cast<std::int32_t>(std::lrint(kPixelsPerUnit * v));
}

double initialSpeed(int n, double dispersionFraction)
{
    return (kMiddleSpeed - kMiddleParticle * dispersionFraction) + n * dispersionFraction;
}

BeamTracer::BeamTracer(const FieldMap& fieldMap)
    : m_fieldMap(&fieldMap)
    , m_fieldByPaletteIndex(fieldMap.palette().size(), 0.0)
{
    for (Track& track : m_tracks) {
        track.points.reserve(kTypicalSteps);
    }
}

const Tracks& BeamTracer::run(const TracerSettings& settings, DrawingSurface& surface)
{
    surface.refresh();
    surface.setPen(kTrackPenWidth, kTrackBlue);
    trace(settings);
    for (const Track& track : m_tracks) {
        surface.polyline(track.points);
    }
    return m_tracks;
}

const Tracks& BeamTracer::trace(const TracerSettings& settings)
{
    // Out-of-range positions could stop a particle dead and the track would never end.
    const int fieldScalePosition = std::clamp(settings.fieldScalePosition, kFieldScaleRange.min, kFieldScaleRange.max);
    const int dispersionPosition = std::clamp(settings.dispersionPosition, kDispersionRange.min, kDispersionRange.max);
    const double fieldScale = fractionOfPosition(fieldScalePosition);
    m_dispersionFraction = fractionOfPosition(dispersionPosition);
    updateFieldTable(fieldScale, settings.gradientOn);
    for (int n = 1; n <= kParticleCount; ++n) {
        traceParticle(n, settings.target, m_tracks[static_cast<std::size_t>(n - 1)]);
    }
    return m_tracks;
}

TrackOutcomes outcomesOf(const Tracks& tracks)
{
    TrackOutcomes outcomes;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!tracks[i].points.empty()) {
            outcomes[i].last = tracks[i].points.back();
        }
        outcomes[i].end = tracks[i].end;
    }
    return outcomes;
}

TrackOutcomes BeamTracer::traceOutcomes(const TracerSettings& settings)
{
    return outcomesOf(trace(settings));
}

void BeamTracer::updateFieldTable(double fieldScale, bool gradientOn)
{
    const std::vector<ColourValue>& palette = m_fieldMap->palette();
    for (std::size_t i = 1; i < palette.size(); ++i) {
        m_fieldByPaletteIndex[i] = fieldStrength(palette[i], fieldScale, gradientOn);
    }
}

void BeamTracer::traceParticle(int n, const TargetRect& target, Track& track) const
{
    // Local copies: the stores into the track could otherwise alias them and force reloads every step.
    const std::uint16_t* const paletteIndices = m_fieldMap->paletteIndices();
    const double* const fieldByPaletteIndex = m_fieldByPaletteIndex.data();
    const TargetRect targetRect = target;

    track.points.clear();
    Pixel p{kStartX, kStartY};
    track.points.push_back(p);

    double x = 0.0;
    double y = 0.0;
    double vx = initialSpeed(n, m_dispersionFraction);
    double vy = 0.0;
    // Neighbouring steps mostly land on the same colour. Keeping its field in a register
    // lets the processor predict the comparison below and go on with the next velocity
    // update while the two table reads, which each step's position feeds, are still underway.
    std::uint16_t fieldIndex = kWhitePaletteIndex;
    double field = 0.0;
    for (;;) {
        double ax = 0.0;
        double ay = 0.0;
        const std::uint16_t index = paletteIndices[FieldMap::indexOffset(p.x, p.y)];
        if (index != kWhitePaletteIndex) {
            if (index != fieldIndex) {
                fieldIndex = index;
                field = fieldByPaletteIndex[index];
            }
            ax = -vy * field;
            ay = vx * field;
        }
        vx += ax * kTimeStep;
        vy += ay * kTimeStep;
        x += vx * kTimeStep;
        y += vy * kTimeStep;
        p = {planeToPixelOffset(x) + kStartX, kStartY - planeToPixelOffset(y)};
        track.points.push_back(p);
        if (targetRect.containsStrictly(p)) {
            track.end = TrackEnd::Target;
            return;
        }
        if (outsideDrawingArea(p)) {
            track.end = TrackEnd::Edge;
            return;
        }
    }
}

} // namespace umlenkmagnet
