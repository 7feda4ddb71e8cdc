#include "track_csv.h"

namespace umlenkmagnet {

namespace {
constexpr char kHeader[] = "teilchen,schritt,px,py\n";
// Room for one row of four numbers, so the text grows in few steps.
constexpr std::size_t kRowBytes = 16;
}

std::string tracksCsv(const Tracks& tracks)
{
    std::size_t pointCount = 0;
    for (const Track& track : tracks) {
        pointCount += track.points.size();
    }
    std::string csv(kHeader);
    csv.reserve(csv.size() + pointCount * kRowBytes);
    for (std::size_t particle = 0; particle < tracks.size(); ++particle) {
        const std::vector<Pixel>& points = tracks[particle].points;
        for (std::size_t step = 0; step < points.size(); ++step) {
            csv += std::to_string(particle + 1);
            csv += ',';
            csv += std::to_string(step);
            csv += ',';
            csv += std::to_string(points[step].x);
            csv += ',';
            csv += std::to_string(points[step].y);
            csv += '\n';
        }
    }
    return csv;
}

} // namespace umlenkmagnet
