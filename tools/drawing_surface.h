#pragma once

#include "picture/colour.h"
#include "simulation/beam_tracer.h"

#include <span>

namespace umlenkmagnet::art {

// What the tracks are drawn on one line after another, as the program drew them once: the
// icon's path in make_icon, the per-segment baseline of the benchmarks, or a recorder in
// the tests. The program itself shows the model's pixels and draws no lines.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    /// Wipes earlier tracks so that only the picture beneath shows.
    virtual void refresh() = 0;
    /// Sets the pen for the following lines.
    virtual void setPen(int width, ColourValue colour) = 0;
    /// Sets the current point.
    virtual void moveTo(int x, int y) = 0;
    /// Draws from the current point to (x, y) and makes (x, y) the current point.
    virtual void lineTo(int x, int y) = 0;
    /// Moves to the first point and draws on through the others, one lineTo after another.
    virtual void polyline(std::span<const Pixel> points);
};

/// Refreshes the surface and draws each track in the tracks' blue with a one-pixel pen,
/// from its start point through every point in turn.
void drawTracks(const Tracks& tracks, DrawingSurface& surface);

} // namespace umlenkmagnet::art
