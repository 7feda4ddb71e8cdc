/*
 * Appends to the read-out one line per track, numbered from 1, then the spot measured over all
 * tracks and, where a comparison is given, its settings and spot. The last line ends in a newline
 * too.
 */
#include "run_summary.h"

#include "command_line_texts.h"
#include "qt_text.h"
#include "simulation/held_tracks.h"
#include "simulation/spot.h"
#include "words/spot_text.h"
#include "words/comparison_text.h"
#include "words/interface_texts.h"

namespace umlenkmagnet {

QString runSummary(const QString& readout, const Tracks& tracks, const HeldTracks* comparison)
{
    QString text = readout + QLatin1Char('\n');
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        // Every track must hold at least one point, as back() is undefined on an empty list.
        const Pixel last = track.points.back();
        text += qtText(kTrackSummary)
                    .arg(i + 1)
                    .arg(qtText(track.end == TrackEnd::Target ? kEndedOnTarget : kEndedAtEdge))
                    .arg(last.x)
                    .arg(last.y)
                    .arg(track.steps())
            + QLatin1Char('\n');
    }
    text += QStringLiteral("%1: %2\n").arg(qtText(kAtTargetText.text),
                                           QString::fromStdString(spotLine(measureSpot(tracks))));
    if (comparison != nullptr) {
        // One call fills all three places in a single pass, so a percent sign in an inserted text
        // is not taken for a place.
        text += QStringLiteral("%1 (%2): %3\n")
                    .arg(qtText(kComparisonText.text), QString::fromStdString(comparisonText(comparison->settings)),
                         QString::fromStdString(spotLine(measureSpot(comparison->tracks))));
    }
    return text;
}

} // namespace umlenkmagnet
