#include "colour_image.h"
#include "diagram_curves.h"

#include <benchmark/benchmark.h>

using namespace umlenkmagnet;

namespace {

// The whole diagram along the field scale at the example settings (dispersion 239, target
// 650): both curves, 2 x 2001 runs, on one thread, as a front end's worker computes it.
void BM_DiagramFieldCurve(benchmark::State& state)
{
    static const FieldMap map(toColourValues(loadPicture(QStringLiteral(":/field_map_gradient.png"))));
    for (auto _ : state) {
        // A computation of its own each time, as a change of the settings starts one over.
        DiagramComputation computation(map);
        computation.request(Setting::FieldScale, exampleSettings());
        while (computation.advance()) {
        }
        benchmark::DoNotOptimize(computation.curves().points.data());
    }
}

} // namespace

BENCHMARK(BM_DiagramFieldCurve)->Unit(benchmark::kMillisecond);
