/*
 * Turns tracks into CSV text held in memory. The header comes first, and its number of columns
 * depends on whether a comparison is given. Both sets of tracks then run through the same row
 * writer, the live one before the comparison, so their rows differ only in the layer word at the
 * end. Field and decimal separators come from the format throughout.
 */
#include "files/track_csv.h"

#include "words/decimals.h"

#include <array>
#include <string_view>

namespace umlenkmagnet {

namespace {

constexpr std::array<std::string_view, 6> kColumns{"teilchen", "schritt", "px", "py", "x", "y"};
constexpr std::string_view kLayerColumn = "ebene";
constexpr char kLiveLayer[] = "aktuell";
constexpr char kComparisonLayer[] = "vergleich";
// The plane's coordinates are written to a hundredth of a pixel.
constexpr int kPlaneDecimals = 4;
// Room for one row of six numbers and a layer, so the text grows in few steps.
constexpr std::size_t kRowBytes = 48;

std::size_t pointCount(const Tracks& tracks)
{
    std::size_t count = 0;
    for (const Track& track : tracks) {
        count += track.points.size();
    }
    return count;
}

// The rows of one set of tracks; layer, when not empty, fills a column of its own.
void appendRows(std::string& csv, const Tracks& tracks, std::string_view layer, const CsvFormat& format)
{
    for (std::size_t particle = 0; particle < tracks.size(); ++particle) {
        const std::vector<Pixel>& points = tracks[particle].points;
        const auto& planePoints = tracks[particle].planePoints;
        for (std::size_t step = 0; step < points.size(); ++step) {
            // Pixels and plane points are parallel lists, one entry of each per step. With fewer
            // plane points than pixels, at() throws std::out_of_range instead of reading past the
            // end.
            const PlanePoint& plane = planePoints.at(step);
            // Particles are numbered from 1 but steps from 0, so the first row of the first track
            // begins "1,0" with commas.
            csv += std::to_string(particle + 1);
            csv += format.fieldSeparator;
            csv += std::to_string(step);
            csv += format.fieldSeparator;
            csv += std::to_string(points[step].x);
            csv += format.fieldSeparator;
            csv += std::to_string(points[step].y);
            csv += format.fieldSeparator;
            csv += fixedDecimals(plane.x, kPlaneDecimals, format.decimalSeparator);
            csv += format.fieldSeparator;
            csv += fixedDecimals(plane.y, kPlaneDecimals, format.decimalSeparator);
            if (!layer.empty()) {
                csv += format.fieldSeparator;
                csv += layer;
            }
            csv += '\n';
        }
    }
}

} // namespace

std::string tracksCsv(const Tracks& tracks, const Tracks* comparison, const CsvFormat& format)
{
    std::string csv;
    for (std::string_view column : kColumns) {
        if (!csv.empty()) {
            csv += format.fieldSeparator;
        }
        csv += column;
    }
    if (comparison != nullptr) {
        csv += format.fieldSeparator;
        csv += kLayerColumn;
    }
    csv += '\n';
    // An estimate only: longer rows make the string grow again, and the text stays the same.
    csv.reserve(csv.size() + (pointCount(tracks) + (comparison != nullptr ? pointCount(*comparison) : 0)) * kRowBytes);
    // The empty layer leaves out the separator too, which keeps these rows as wide as a header
    // without the layer column.
    appendRows(csv, tracks, comparison != nullptr ? kLiveLayer : "", format);
    if (comparison != nullptr) {
        appendRows(csv, *comparison, kComparisonLayer, format);
    }
    return csv;
}

} // namespace umlenkmagnet
