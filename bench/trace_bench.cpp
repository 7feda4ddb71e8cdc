#include "beam_tracer.h"
#include "colour_image.h"

#include <benchmark/benchmark.h>

using namespace umlenkmagnet;

namespace {

const FieldMap& gradientMap()
{
    static const FieldMap map(toColourValues(loadPicture(QStringLiteral(":/field_map_gradient.png"))));
    return map;
}

void traceRun(benchmark::State& state, TracerSettings settings)
{
    BeamTracer tracer(gradientMap());
    std::size_t steps = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the state loop's variable is unused by design.
    for (auto _ : state) {
        const Tracks& tracks = tracer.trace(settings);
        benchmark::DoNotOptimize(tracks.data());
        for (const Track& track : tracks) {
            steps += track.steps();
        }
    }
    state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK_CAPTURE(traceRun, default, TracerSettings{})->Name("BM_Trace/default")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(traceRun, example, TracerSettings{630, 239, true, {}})->Name("BM_Trace/example")->Unit(benchmark::kMicrosecond);
