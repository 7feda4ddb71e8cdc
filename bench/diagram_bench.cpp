#include "colour_image.h"
#include "diagram/diagram_curves.h"
#include "diagram/diagram_on_threads.h"

#include <benchmark/benchmark.h>

using namespace umlenkmagnet;

namespace {

const FieldMap& gradientFieldMap()
{
    static const FieldMap map(toColourValues(loadPicture(QStringLiteral(":/field_map_gradient.png"))));
    return map;
}

// The whole diagram along the field scale at the example settings (dispersion 239, target
// 650): both curves, 2 x 2001 runs, in a share on each of two threads, as --diagramm and
// the window's worker compute it.
void BM_DiagramFieldCurve(benchmark::State& state)
{
    for (auto _ : state) {
        const DiagramCurves curves = computeDiagramOnThreads(gradientFieldMap(), Setting::FieldScale, exampleSettings());
        benchmark::DoNotOptimize(curves.points.data());
    }
}

// The same curves on one thread, as the page's slices compute them.
void BM_DiagramFieldCurveOneThread(benchmark::State& state)
{
    for (auto _ : state) {
        // A computation of its own each time, as a change of the settings starts one over.
        DiagramComputation computation(gradientFieldMap());
        computation.request(Setting::FieldScale, exampleSettings());
        while (computation.advance()) {
        }
        benchmark::DoNotOptimize(computation.curves().points.data());
    }
}

} // namespace

BENCHMARK(BM_DiagramFieldCurve)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DiagramFieldCurveOneThread)->Unit(benchmark::kMillisecond);
