#pragma once

#include "simulation/colour_value.h"
#include "simulation/field_map.h"
#include "simulation/settings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace umlenkmagnet {

inline constexpr int kParticleCount = 5;
inline constexpr double kTimeStep = 0.002;
inline constexpr double kPixelsPerUnit = 100.0;
inline constexpr int kStartX = 41;
inline constexpr int kStartY = 360;

enum class TrackEnd { Target, Edge };

// A point in the plane in the tracer's units (a hundred pixels), from the entry point,
// x to the right and y upwards. PlanePoint{} is the entry point.
struct PlanePoint {
    double x;
    double y;
    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

// Allocates as std::allocator does, but leaves the elements that a resize adds as they
// are: the tracer writes every one of them right after, and zeroing them first would cost
// a tenth of a run.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    using std::allocator<T>::allocator;

    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }

    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

struct Track {
    std::vector<Pixel> points;  // start point first, then one point per step
    // The same points in the plane, as the tracer computed them.
    std::vector<PlanePoint, UninitialisedAllocator<PlanePoint>> planePoints;
    TrackEnd end = TrackEnd::Edge;

    /// Number of integration steps the track took.
    std::size_t steps() const { return points.empty() ? 0 : points.size() - 1; }
};

using Tracks = std::array<Track, kParticleCount>;

// Where one track ends, without the way there: all that a spot measurement needs.
struct TrackOutcome {
    Pixel last{kStartX, kStartY};
    TrackEnd end = TrackEnd::Edge;
};

using TrackOutcomes = std::array<TrackOutcome, kParticleCount>;

/// Where each of the tracks ends.
TrackOutcomes outcomesOf(const Tracks& tracks);

/// Plane coordinate to pixel offset: round(100 v), halves to the even neighbour.
std::int32_t planeToPixelOffset(double v);

/// Speed of particle n (1 to 5) entering the magnet, for dispersion fraction b.
double initialSpeed(int n, double dispersionFraction);

// Integrates the five particles through the field map. The object outlives a run
// and keeps the last run's dispersion fraction and tracks.
class BeamTracer {
public:
    explicit BeamTracer(const FieldMap& fieldMap);

    /// Traces the five tracks without drawing them.
    const Tracks& trace(const TracerSettings& settings);

    /// Traces the five tracks as trace() does and tells only where each ends. A curve over
    /// thousands of settings needs no more than this.
    TrackOutcomes traceOutcomes(const TracerSettings& settings);

    /// Dispersion fraction b of the last run (0 before the first).
    double dispersionFraction() const { return m_dispersionFraction; }

    /// Tracks of the last run.
    const Tracks& tracks() const { return m_tracks; }

private:
    // Clamps the positions and works out the dispersion fraction and each colour's field.
    void prepare(const TracerSettings& settings);

    const FieldMap* m_fieldMap;
    std::vector<double> m_fieldByPaletteIndex;
    double m_dispersionFraction = 0.0;
    Tracks m_tracks;
};

} // namespace umlenkmagnet
