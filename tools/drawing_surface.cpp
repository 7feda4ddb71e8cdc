/*
 * Draws tracks by wiping the surface and setting the pen once, then sending each track's points
 * through the overridable polyline.
 */
#include "drawing_surface.h"

namespace umlenkmagnet::art {

namespace {
constexpr int kTrackPenWidth = 1;
}

void DrawingSurface::polyline(std::span<const Pixel> points)
{
    // front() and subspan(1) both need at least one point.
    if (points.empty()) {
        return;
    }
    moveTo(points.front().x, points.front().y);
    for (const Pixel& p : points.subspan(1)) {
        lineTo(p.x, p.y);
    }
}

void drawTracks(const Tracks& tracks, DrawingSurface& surface)
{
    surface.refresh();
    surface.setPen(kTrackPenWidth, kTrackBlue);
    for (const Track& track : tracks) {
        surface.polyline(track.points);
    }
}

} // namespace umlenkmagnet::art
