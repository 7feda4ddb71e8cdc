#include "run_summary.h"

#include "comparison.h"
#include "interface_texts.h"
#include "spot.h"

namespace umlenkmagnet {

QString runSummary(const QString& readout, const Tracks& tracks, const HeldTracks* comparison)
{
    QString text = readout + QLatin1Char('\n');
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        const Pixel last = track.points.back();
        text += QStringLiteral("Teilchen %1: %2 bei (%3, %4) nach %5 Schritten\n")
                    .arg(i + 1)
                    .arg(track.end == TrackEnd::Target ? QStringLiteral("Target") : QStringLiteral("Rand"))
                    .arg(last.x)
                    .arg(last.y)
                    .arg(track.steps());
    }
    text += QStringLiteral("%1: %2\n").arg(QString::fromUtf8(kAtTargetText.text),
                                           QString::fromStdString(spotLine(measureSpot(tracks))));
    if (comparison != nullptr) {
        text += QStringLiteral("%1 (%2): %3\n")
                    .arg(QString::fromUtf8(kComparisonText.text), QString::fromStdString(comparisonText(comparison->settings)),
                         QString::fromStdString(spotLine(measureSpot(comparison->tracks))));
    }
    return text;
}

} // namespace umlenkmagnet
