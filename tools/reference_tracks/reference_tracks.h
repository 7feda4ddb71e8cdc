#pragma once

#include "simulation/beam_tracer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet::reference {

// The tracks of a handful of runs, kept word for word, and one digest over the tracks of
// every setting the settings sweep traces. They were made once from a tracer that was
// trusted, so that a faster tracer can prove it draws the same pixels.
//
// The text form, one item a line, lines starting with '#' are comments:
//   sweep-digest <16 hex digits>
//   run magnetfeld=<n> dispersion=<n> gradient=ein|aus target=<n>
//   track target|edge <start x> <start y> <steps> <moves>      (five after each run)
// A move is one step's change of pixel, dx and dy each -1, 0 or 1, written as the letter
// 'a' + 3 (dx + 1) + (dy + 1); a number before it repeats it.

struct ReferenceRun {
    TracerSettings settings;
    Tracks tracks;
};

struct ReferenceTracks {
    std::uint64_t sweepDigest = 0;
    std::vector<ReferenceRun> runs;
};

/// A run's settings as its line names them: "magnetfeld=630 dispersion=239 gradient=ein target=650".
std::string settingsWords(const TracerSettings& settings);

/// The text form of the reference tracks.
std::string encode(const ReferenceTracks& reference);

/// Reads the text form; throws std::invalid_argument where it is damaged.
ReferenceTracks decode(std::string_view text);

// The settings sweep: every field scale position at these dispersions and target tops,
// with the gradient off and on.
inline constexpr std::array<int, 4> kSweepDispersions{0, 1, 150, 300};
inline constexpr std::array<int, 3> kSweepTargetTops{400, 530, 660};

// A 64-bit FNV-1a digest over tracks, taken a 64-bit word at a time: per track its end and
// its number of points, then each point's x and y.
class TrackDigest {
public:
    void add(const Tracks& tracks);
    std::uint64_t value() const { return m_value; }

private:
    void addWord(std::uint64_t word);

    std::uint64_t m_value = 14695981039346656037ULL;
};

/// Calls visit(settings) for every setting of the sweep, gradient off before on, then by
/// dispersion, target top and field scale position.
template <class Visit>
void forEachSweepSetting(Visit visit)
{
    for (bool gradientOn : {false, true}) {
        for (int dispersion : kSweepDispersions) {
            for (int targetTop : kSweepTargetTops) {
                for (int field = kFieldScaleRange.min; field <= kFieldScaleRange.max; ++field) {
                    TracerSettings settings{field, dispersion, gradientOn, {}};
                    settings.target.top = targetTop;
                    visit(settings);
                }
            }
        }
    }
}

/// The digest over the tracks of every setting of the sweep, in the order above.
std::uint64_t sweepDigest(BeamTracer& tracer);

} // namespace umlenkmagnet::reference
