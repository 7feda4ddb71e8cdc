/*
 * Steps each particle's velocity and position through the field map until it enters the target or
 * leaves the drawing area. trace() first turns the settings into a field strength per palette
 * entry and a dispersion fraction; traceParticle() reads both, so they must be set before the
 * first particle runs. The tracks belong to the tracer, and the next trace() overwrites them.
 */
#include "one_at_a_time_tracer.h"

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

constexpr std::uint16_t kWhitePaletteIndex = 0;
constexpr std::size_t kTypicalSteps = 2500;

// The rounding of planeToPixelOffset, here where the loop can inline it, as it could
// where the loop lived in the core.
std::int32_t pixelOffset(double v)
{
    return static_cast<std::int32_t>(std::lrint(kPixelsPerUnit * v));
}

bool outsideDrawingArea(Pixel p)
{
    return p.x < 1 || p.x > kMapWidth || p.y < 1 || p.y > kMapHeight;
}

} // namespace

// Keeps only a pointer, so the field map must outlive the tracer.
OneAtATimeTracer::OneAtATimeTracer(const FieldMap& fieldMap)
    : m_fieldMap(&fieldMap)
    , m_fieldByPaletteIndex(fieldMap.palette().size(), 0.0)
{
    for (Track& track : m_tracks) {
        track.points.reserve(kTypicalSteps);
    }
}

const Tracks& OneAtATimeTracer::trace(const TracerSettings& settings)
{
    const int fieldScalePosition = std::clamp(settings.fieldScalePosition, kFieldScaleRange.min, kFieldScaleRange.max);
    const int dispersionPosition = std::clamp(settings.dispersionPosition, kDispersionRange.min, kDispersionRange.max);
    const double fieldScale = fractionOfPosition(fieldScalePosition);
    m_dispersionFraction = fractionOfPosition(dispersionPosition);
    const std::vector<ColourValue>& palette = m_fieldMap->palette();
    // Starts at 1: entry 0, white, keeps its 0.0 from the constructor and is never looked up.
    for (std::size_t i = 1; i < palette.size(); ++i) {
        m_fieldByPaletteIndex[i] = fieldStrength(palette[i], fieldScale, settings.gradientOn);
    }
    for (int n = 1; n <= kParticleCount; ++n) {
        traceParticle(n, settings.target, m_tracks[static_cast<std::size_t>(n - 1)]);
    }
    return m_tracks;
}

void OneAtATimeTracer::traceParticle(int n, const TargetRect& target, Track& track) const
{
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
    // White never reaches the comparison in the loop, so the first coloured pixel always loads its
    // field.
    std::uint16_t fieldIndex = kWhitePaletteIndex;
    double field = 0.0;
    for (;;) {
        double ax = 0.0;
        double ay = 0.0;
        // After the first step p has passed the edge test below, which keeps this lookup inside
        // the drawing area.
        const std::uint16_t index = paletteIndices[FieldMap::indexOffset(p.x, p.y)];
        if (index != kWhitePaletteIndex) {
            if (index != fieldIndex) {
                fieldIndex = index;
                field = fieldByPaletteIndex[index];
            }
            ax = -vy * field;
            ay = vx * field;
        }
        // Both accelerations come from the old velocity, while the position moves with the new
        // one; reordering changes the tracks.
        vx += ax * kTimeStep;
        vy += ay * kTimeStep;
        x += vx * kTimeStep;
        y += vy * kTimeStep;
        p = {pixelOffset(x) + kStartX, kStartY - pixelOffset(y)};
        track.points.push_back(p);
        // Tested before the edge, so a point meeting both conditions counts as a hit.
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
