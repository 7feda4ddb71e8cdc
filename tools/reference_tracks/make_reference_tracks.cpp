// Writes the reference tracks that the tests hold every tracer to: the full tracks of a
// handful of runs and the digest over the settings sweep. Run it on purpose only, with a
// tracer that is trusted; the build never runs it.
#include "colour_image.h"
#include "reference_tracks.h"
#include "simulation/field_map.h"

#include <QString>

#include <cstdio>
#include <fstream>

using namespace umlenkmagnet;
using namespace umlenkmagnet::reference;

namespace {

TracerSettings withTargetTop(TracerSettings settings, int targetTop)
{
    settings.target.top = targetTop;
    return settings;
}

// The start values, the example with and without gradient, no field, the strongest field
// with the target at the top, and a run in which some tracks miss the target and leave
// the drawing area while the others hit it.
const TracerSettings kRuns[] = {
    TracerSettings{},
    exampleSettings(),
    TracerSettings{kExampleFieldScale, kExampleDispersion, false, {}},
    TracerSettings{0, 150, true, {}},
    withTargetTop(TracerSettings{2000, 300, true, {}}, kTargetTopRange.min),
    TracerSettings{400, 300, true, {}},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_reference_tracks OUTPUT.txt\n");
        return 2;
    }
    const FieldMap map(toColourValues(loadPicture(QStringLiteral(":/field_map_gradient.png"))));
    BeamTracer tracer(map);
    ReferenceTracks reference;
    for (const TracerSettings& settings : kRuns) {
        reference.runs.push_back({settings, tracer.trace(settings)});
    }
    reference.sweepDigest = sweepDigest(tracer);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << encode(reference);
    if (!out.flush()) {
        std::fprintf(stderr, "make_reference_tracks: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
