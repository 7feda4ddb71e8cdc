#include "simulation/beam_tracer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace umlenkmagnet {

namespace {

// Particle 3 of 5 keeps the middle speed; the others differ from it by whole steps of b.
constexpr int kMiddleParticle = (kParticleCount + 1) / 2;
constexpr std::uint16_t kWhitePaletteIndex = 0;
// Steps a track takes at the default settings; reserving them spares most reallocations.
constexpr std::size_t kTypicalSteps = 2500;

bool outsideDrawingArea(Pixel p)
{
    return p.x < 1 || p.x > kMapWidth || p.y < 1 || p.y > kMapHeight;
}

// lrint rounds halves to the even neighbour in the default rounding mode, like nearbyint,
// and compiles to a single instruction when errno is left alone. WebAssembly has no such
// instruction: there lrint is a call into the C library, whose conversion guards against
// overflow with a branch, while nearbyint and the conversion each are one instruction. A
// pixel offset never comes near the integer's limits, so both give the same pixels.
inline std::int32_t pixelOffset(double v)
{
#if defined(__wasm__)
    return static_cast<std::int32_t>(std::nearbyint(kPixelsPerUnit * v));
#else
    return static_cast<std::int32_t>(std::lrint(kPixelsPerUnit * v));
#endif
}

// One particle on its way: where it is in the plane and on the map, how fast it moves, the
// field of the colour it last read, and which track it draws.
struct Particle {
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    Pixel p{kStartX, kStartY};
    std::uint16_t fieldIndex = kWhitePaletteIndex;
    double field = 0.0;
    std::size_t track = 0;
};

// What every step reads besides the particle itself.
struct Course {
    const std::uint16_t* paletteIndices;
    const double* fieldByPaletteIndex;
    TargetRect target;
};

// Where a particle's next point goes: in pixels, and in the plane.
struct Place {
    Pixel* pixel = nullptr;
    PlanePoint* plane = nullptr;
};

// Keeps every point of every track, for drawing and saving. The tracks grow a block of
// points at a time, which the loop then writes in place, so that a step needs no test for
// room; at the end they are cut to the points written.
class TrackRecorder {
public:
    explicit TrackRecorder(Tracks& tracks)
        : m_tracks(tracks)
    {
    }

    void start(std::size_t track, const Particle& particle)
    {
        m_tracks[track].points.clear();
        m_tracks[track].planePoints.clear();
        // Room for the steps of a typical track spares most reallocations; it is taken at the
        // first run that keeps tracks, so that a tracer that never does (a comparison never
        // held, the diagram's) takes none.
        m_tracks[track].points.reserve(kTypicalSteps);
        m_tracks[track].planePoints.reserve(kTypicalSteps);
        makeRoom(track, 1);
        put(placeOf(track), 0, particle);
        m_counts[track] = 1;
    }

    /// Makes room in each particle's track and points out[k] at particle k's next place;
    /// returns how many rounds of steps fit.
    template <std::size_t N>
    std::size_t makeRoom(const std::array<std::size_t, N>& tracks, std::array<Place, N>& out)
    {
        for (std::size_t k = 0; k < N; ++k) {
            makeRoom(tracks[k], kRoundsPerBlock);
            out[k] = placeOf(tracks[k]);
        }
        return kRoundsPerBlock;
    }

    static void put(const Place& out, std::size_t round, const Particle& particle)
    {
        out.pixel[round] = particle.p;
        out.plane[round] = {particle.x, particle.y};
    }

    /// Counts the rounds of steps just taken.
    template <std::size_t N>
    void advance(const std::array<std::size_t, N>& tracks, std::size_t rounds)
    {
        for (std::size_t track : tracks) {
            m_counts[track] += rounds;
        }
    }

    void finish()
    {
        for (std::size_t i = 0; i < m_tracks.size(); ++i) {
            m_tracks[i].points.resize(m_counts[i]);
            m_tracks[i].planePoints.resize(m_counts[i]);
        }
    }

private:
    static constexpr std::size_t kRoundsPerBlock = 256;

    Place placeOf(std::size_t track)
    {
        return {m_tracks[track].points.data() + m_counts[track], m_tracks[track].planePoints.data() + m_counts[track]};
    }

    // Kept out of the loop's function, where the code of a growing vector would cost the
    // particles their registers.
    [[gnu::noinline]] void makeRoom(std::size_t track, std::size_t points)
    {
        m_tracks[track].points.resize(m_counts[track] + points);
        m_tracks[track].planePoints.resize(m_counts[track] + points);
    }

    Tracks& m_tracks;
    std::array<std::size_t, kParticleCount> m_counts{};
};

// Keeps nothing of the way: the loop itself tells where each track ends.
struct EndRecorder {
    void start(std::size_t, const Particle&) {}

    template <std::size_t N>
    std::size_t makeRoom(const std::array<std::size_t, N>&, std::array<Place, N>&)
    {
        return std::numeric_limits<std::size_t>::max();
    }

    static void put(const Place&, std::size_t, const Particle&) {}

    template <std::size_t N>
    void advance(const std::array<std::size_t, N>&, std::size_t)
    {
    }
};

// Advances the first N particles together, one step of each in turn, until at least one
// ends, and returns how many still move, which are then the first ones.
//
// Each particle's steps form one chain of dependent operations, in which every step waits
// for the last. Taking one step of each particle in turn gives the processor N independent
// chains to work on at once. Each step's arithmetic is its own particle's alone, in the
// same order as ever, so every track stays the same to the bit. The particles are copied
// into local variables, one for each, so that the compiler can keep them in registers.
template <std::size_t N, class Recorder>
std::size_t stepTogether(Particle* moving, const Course& course, Recorder& recorder, TrackOutcomes& outcomes)
{
    std::array<Particle, N> particles;
    std::copy_n(moving, N, particles.begin());
    const std::uint16_t* const paletteIndices = course.paletteIndices;
    const double* const fieldByPaletteIndex = course.fieldByPaletteIndex;
    const TargetRect target = course.target;
    // Rows 1 to this one lie above the target's inside and on the drawing area.
    const auto rowsAboveTarget =
        static_cast<unsigned>(std::clamp(target.top - kDrawingAreaOffset, 0, kMapHeight));
    std::array<bool, N> ended{};
    bool anyEnded = false;

    const auto step = [&](Particle& q, const Place& out, std::size_t round, bool& particleEnded)
 {
        double ax = 0.0;
        double ay = 0.0;
        // The point lies on the drawing area or in the white column and row beyond it, which
        // the map holds: a track ends on the first step outside the drawing area. Unsigned
        // arithmetic spares the widening of the coordinates.
        const std::uint32_t offset = static_cast<std::uint32_t>(q.p.y) * FieldMap::kIndexRowLength
                                   + static_cast<std::uint32_t>(q.p.x);
        const std::uint16_t index = paletteIndices[offset];
        if (index != kWhitePaletteIndex) {
            // Neighbouring steps mostly land on the same colour. Keeping its field lets the
            // processor predict this comparison and go on with the velocity update while
            // the two table reads, which each step's position feeds, are still underway.
            if (index != q.fieldIndex) {
                q.fieldIndex = index;
                q.field = fieldByPaletteIndex[index];
            }
            ax = -q.vy * q.field;
            ay = q.vx * q.field;
        }
        q.vx += ax * kTimeStep;
        q.vy += ay * kTimeStep;
        q.x += q.vx * kTimeStep;
        q.y += q.vy * kTimeStep;
        q.p = {pixelOffset(q.x) + kStartX, kStartY - pixelOffset(q.y)};
        Recorder::put(out, round, q);
        // Most steps land on the drawing area above the target's rows, where no track ends.
        if (static_cast<unsigned>(q.p.y - 1) < rowsAboveTarget && static_cast<unsigned>(q.p.x - 1) < kMapWidth) {
            return;
        }
        const bool onTarget = target.containsStrictly(q.p);
        if (onTarget || outsideDrawingArea(q.p)) {
            particleEnded = true;
            anyEnded = true;
            outcomes[q.track] = {q.p, onTarget ? TrackEnd::Target : TrackEnd::Edge};
        }
    };

    // The tracks the particles draw, apart from the particles, whose address the compiler
    // then knows no store to a track can reach.
    std::array<std::size_t, N> tracks{};
    for (std::size_t k = 0; k < N; ++k) {
        tracks[k] = particles[k].track;
    }
    std::array<Place, N> out{};
    // The steps below set anyEnded through the lambda's reference, which the check cannot see.
    while (!anyEnded) {  // NOLINT(bugprone-infinite-loop)
        const std::size_t rounds = recorder.makeRoom(tracks, out);
        std::size_t round = 0;
        [&]<std::size_t... K>(std::index_sequence<K...>) {
            for (; round < rounds && !anyEnded; ++round) {
                (step(std::get<K>(particles), std::get<K>(out), round, std::get<K>(ended)), ...);
            }
        }(std::make_index_sequence<N>{});
        recorder.advance(tracks, round);
    }

    std::size_t stillMoving = 0;
    for (std::size_t k = 0; k < N; ++k) {
        if (!ended[k]) {
            moving[stillMoving++] = particles[k];
        }
    }
    return stillMoving;
}

// Advances the five particles until each has ended, in turns of as many as still move.
template <class Recorder>
TrackOutcomes traceTogether(double dispersionFraction, const Course& course, Recorder& recorder)
{
    std::array<Particle, kParticleCount> particles;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i].vx = initialSpeed(static_cast<int>(i) + 1, dispersionFraction);
        particles[i].track = i;
        recorder.start(i, particles[i]);
    }
    static_assert(kParticleCount == 5, "one turn for each number of particles still moving");
    TrackOutcomes outcomes;
    for (std::size_t moving = particles.size(); moving > 0;) {
        switch (moving) {
        case 5: moving = stepTogether<5>(particles.data(), course, recorder, outcomes); break;
        case 4: moving = stepTogether<4>(particles.data(), course, recorder, outcomes); break;
        case 3: moving = stepTogether<3>(particles.data(), course, recorder, outcomes); break;
        case 2: moving = stepTogether<2>(particles.data(), course, recorder, outcomes); break;
        default: moving = stepTogether<1>(particles.data(), course, recorder, outcomes); break;
        }
    }
    return outcomes;
}

} // namespace

std::int32_t planeToPixelOffset(double v)
{
    return pixelOffset(v);
}

double initialSpeed(int n, double dispersionFraction)
{
    return (kMiddleSpeed - kMiddleParticle * dispersionFraction) + n * dispersionFraction;
}

BeamTracer::BeamTracer(const FieldMap& fieldMap)
    : m_fieldMap(&fieldMap)
    , m_fieldByPaletteIndex(fieldMap.palette().size(), 0.0)
{
}

const Tracks& BeamTracer::trace(const TracerSettings& settings)
{
    prepare(settings);
    TrackRecorder recorder(m_tracks);
    const TrackOutcomes outcomes = traceTogether(m_dispersionFraction, Course{m_fieldMap->paletteIndices(), m_fieldByPaletteIndex.data(), settings.target}, recorder);
    recorder.finish();
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        m_tracks[i].end = outcomes[i].end;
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
    prepare(settings);
    EndRecorder recorder;
    return traceTogether(m_dispersionFraction, Course{m_fieldMap->paletteIndices(), m_fieldByPaletteIndex.data(), settings.target}, recorder);
}

void BeamTracer::prepare(const TracerSettings& settings)
{
    // Out-of-range positions could stop a particle dead and the track would never end.
    const int fieldScalePosition = std::clamp(settings.fieldScalePosition, kFieldScaleRange.min, kFieldScaleRange.max);
    const int dispersionPosition = std::clamp(settings.dispersionPosition, kDispersionRange.min, kDispersionRange.max);
    const double fieldScale = fractionOfPosition(fieldScalePosition);
    m_dispersionFraction = fractionOfPosition(dispersionPosition);
    const std::vector<ColourValue>& palette = m_fieldMap->palette();
    for (std::size_t i = 1; i < palette.size(); ++i) {
        m_fieldByPaletteIndex[i] = fieldStrength(palette[i], fieldScale, settings.gradientOn);
    }
}

} // namespace umlenkmagnet
