#include "track_csv.h"

#include <string_view>

namespace umlenkmagnet {

namespace {

constexpr char kHeader[] = "teilchen,schritt,px,py";
constexpr char kLayerColumn[] = ",ebene";
constexpr char kLiveLayer[] = "aktuell";
constexpr char kComparisonLayer[] = "vergleich";
// Room for one row of four numbers and a layer, so the text grows in few steps.
constexpr std::size_t kRowBytes = 24;

std::size_t pointCount(const Tracks& tracks)
{
    std::size_t count = 0;
    for (const Track& track : tracks) {
        count += track.points.size();
    }
    return count;
}

// The rows of one set of tracks; layer, when not empty, fills a column of its own.
void appendRows(std::string& csv, const Tracks& tracks, std::string_view layer)
{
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
            if (!layer.empty()) {
                csv += ',';
                csv += layer;
            }
            csv += '\n';
        }
    }
}

} // namespace

std::string tracksCsv(const Tracks& tracks, const Tracks* comparison)
{
    std::string csv(kHeader);
    csv += comparison != nullptr ? std::string(kLayerColumn) + "\n" : std::string("\n");
    csv.reserve(csv.size() + (pointCount(tracks) + (comparison != nullptr ? pointCount(*comparison) : 0)) * kRowBytes);
    appendRows(csv, tracks, comparison != nullptr ? kLiveLayer : "");
    if (comparison != nullptr) {
        appendRows(csv, *comparison, kComparisonLayer);
    }
    return csv;
}

} // namespace umlenkmagnet
