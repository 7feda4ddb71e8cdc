// The functions the web page calls. They take the controls' values as plain numbers,
// and hand back pointers into the module's memory, which the page reads in place.

#include "web_edition.h"

#include <emscripten/emscripten.h>

#include <cstdint>

using namespace umlenkmagnet;

namespace {

static_assert(sizeof(Pixel) == 2 * sizeof(std::int32_t), "the page reads track points as pairs of 32-bit integers");
static_assert(sizeof(ChangedRect) == 4 * sizeof(std::int32_t), "the page reads a changed rectangle as four integers");

WebEdition& edition()
{
    static WebEdition instance;
    return instance;
}

TracerSettings settingsOf(int fieldScalePosition, int dispersionPosition, int gradientOn, int targetTop)
{
    TracerSettings settings;
    settings.fieldScalePosition = fieldScalePosition;
    settings.dispersionPosition = dispersionPosition;
    settings.gradientOn = gradientOn != 0;
    settings.target.top = targetTop;
    return settings;
}

} // namespace

extern "C" {

/// A run with these settings; returns the rectangle of the picture that changed.
EMSCRIPTEN_KEEPALIVE const ChangedRect* um_run(int fieldScalePosition, int dispersionPosition, int gradientOn,
                                               int targetTop)
{
    return &edition().run(settingsOf(fieldScalePosition, dispersionPosition, gradientOn, targetTop));
}

/// The map and target of these settings without tracks; returns the rectangle that changed.
EMSCRIPTEN_KEEPALIVE const ChangedRect* um_show_without_tracks(int gradientOn, int targetTop)
{
    TracerSettings settings;
    settings.gradientOn = gradientOn != 0;
    settings.target.top = targetTop;
    return &edition().showWithoutTracks(settings);
}

/// The drawing area's pixels, 720 x 680, four bytes each in ImageData's order.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* um_picture()
{
    return edition().picture().pixels();
}

/// Traces without drawing; returns the number of steps of all five tracks.
EMSCRIPTEN_KEEPALIVE int um_trace(int fieldScalePosition, int dispersionPosition, int gradientOn, int targetTop)
{
    const Tracks& tracks = edition().trace(settingsOf(fieldScalePosition, dispersionPosition, gradientOn, targetTop));
    std::size_t steps = 0;
    for (const Track& track : tracks) {
        steps += track.steps();
    }
    return static_cast<int>(steps);
}

/// Number of points of track n (1 to 5) of the last run or trace.
EMSCRIPTEN_KEEPALIVE int um_track_length(int n)
{
    return static_cast<int>(edition().tracer().tracks().at(static_cast<std::size_t>(n - 1)).points.size());
}

/// The points of track n (1 to 5), x and y one after the other.
EMSCRIPTEN_KEEPALIVE const Pixel* um_track_points(int n)
{
    return edition().tracer().tracks().at(static_cast<std::size_t>(n - 1)).points.data();
}

/// Whether track n (1 to 5) ended on the target.
EMSCRIPTEN_KEEPALIVE int um_track_hits_target(int n)
{
    return edition().tracer().tracks().at(static_cast<std::size_t>(n - 1)).end == TrackEnd::Target ? 1 : 0;
}

/// The dispersion fraction b of the last run.
EMSCRIPTEN_KEEPALIVE double um_dispersion_fraction()
{
    return edition().tracer().dispersionFraction();
}

} // extern "C"
