/*
 * Writes tracks as CSV text, one row per point, counting particles from 1 and steps from 0; a
 * track without points adds no row, and an empty list gives the header alone.
 */
#include "track_csv.h"

namespace umlenkmagnet {

namespace {
constexpr char kHeader[] = "teilchen,schritt,px,py\n";
}

QByteArray tracksCsv(const Tracks& tracks)
{
    QByteArray csv(kHeader);
    for (std::size_t particle = 0; particle < tracks.size(); ++particle) {
        const std::vector<Pixel>& points = tracks[particle].points;
        for (std::size_t step = 0; step < points.size(); ++step) {
            csv += QByteArray::number(static_cast<qulonglong>(particle) + 1) + ','
                + QByteArray::number(static_cast<qulonglong>(step)) + ',' + QByteArray::number(points[step].x) + ','
                + QByteArray::number(points[step].y) + '\n';
        }
    }
    return csv;
}

} // namespace umlenkmagnet
