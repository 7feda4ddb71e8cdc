#pragma once

#include "simulation/beam_tracer.h"

#include <vector>

namespace umlenkmagnet {

// The tracer as it was before it advanced the five particles together: each particle
// traced to its end before the next starts, every step one long chain of dependent
// operations. Kept only as the benchmarks' baseline; its tracks are the same to the bit.
class OneAtATimeTracer {
public:
    explicit OneAtATimeTracer(const FieldMap& fieldMap);

    /// Traces the five tracks, one after another.
    const Tracks& trace(const TracerSettings& settings);

private:
    void traceParticle(int n, const TargetRect& target, Track& track) const;

    const FieldMap* m_fieldMap;
    std::vector<double> m_fieldByPaletteIndex;
    double m_dispersionFraction = 0.0;
    Tracks m_tracks;
};

} // namespace umlenkmagnet
