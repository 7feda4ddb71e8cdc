/*
 * Converts reference tracks to text and back, and condenses tracks into a digest. Encoding writes
 * the digest, then each run's settings followed by its tracks, with the pixel path reduced to a
 * start point and run-length coded moves. Decoding takes the lines in order, rebuilds each path by
 * adding up the moves and throws as soon as a line does not fit. The digest is computed separately
 * from a live tracer and depends on the order in which tracks are added.
 */
#include "reference_tracks.h"

#include "words/setting_value.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace umlenkmagnet::reference {

namespace {

constexpr std::string_view kDigestKey = "sweep-digest";
constexpr std::string_view kRunKey = "run";
constexpr std::string_view kTrackKey = "track";
constexpr std::string_view kTargetEnd = "target";
constexpr std::string_view kEdgeEnd = "edge";
constexpr char kFirstMove = 'a';
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// Maps the nine possible moves to 'a' to 'i'. For example dx = 0 and dy = 1 give 3 * 1 + 2 = 5,
// the letter 'f'. A longer step has no letter of its own, so it throws instead of colliding with
// another move.
char moveLetter(Pixel from, Pixel to)
{
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) {
        throw std::invalid_argument("a step moves more than one pixel");
    }
    return static_cast<char>(kFirstMove + 3 * (dx + 1) + (dy + 1));
}

// Joins equal neighbouring moves, so the moves f, f, f, a become "3fa". A track of one point gives
// an empty string, which readTrack accepts as no moves.
std::string moves(const Track& track)
{
    std::string text;
    for (std::size_t i = 1; i < track.points.size();) {
        const char letter = moveLetter(track.points[i - 1], track.points[i]);
        std::size_t repeats = 1;
        while (i + repeats < track.points.size()
               && moveLetter(track.points[i + repeats - 1], track.points[i + repeats]) == letter) {
            ++repeats;
        }
        if (repeats > 1) {
            text += std::to_string(repeats);
        }
        text += letter;
        i += repeats;
    }
    return text;
}

void fail(const std::string& what)
{
    throw std::invalid_argument("reference tracks: " + what);
}

int number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached as well, since from_chars stops quietly at the first foreign
    // character and would read "12x" as 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        fail("not a number: " + std::string(text));
    }
    return value;
}

// One "name=value" word of a run line, as the command line names the setting.
void readSetting(TracerSettings& settings, std::string_view word)
{
    for (Setting setting : kAllSettings) {
        const std::string_view name = settingName(setting);
        // The length test comes first so that the index of '=' stays inside the word; the '='
        // keeps a name from matching the beginning of a longer one.
        if (word.size() > name.size() && word.substr(0, name.size()) == name && word[name.size()] == '=') {
            const SettingValue value = parseSettingValue(setting, word.substr(name.size() + 1));
            if (!value.ok) {
                fail(value.reason);
            }
            assignSetting(settings, setting, value.value);
            return;
        }
    }
    fail("unknown setting " + std::string(word));
}

Track readTrack(std::istringstream& line)
{
    std::string end;
    std::string startX;
    std::string startY;
    std::string steps;
    std::string letters;
    line >> end >> startX >> startY >> steps >> letters;
    if (end != kTargetEnd && end != kEdgeEnd) {
        fail("a track ends on the target or at the edge, not " + end);
    }
    Track track;
    track.end = end == kTargetEnd ? TrackEnd::Target : TrackEnd::Edge;
    Pixel p{number(startX), number(startY)};
    track.points.push_back(p);
    int repeats = 0;
    for (char c : letters) {
        if (c >= '0' && c <= '9') {
            // Digits build the count from left to right, so "12f" gives 1, then 12, before the
            // letter uses it.
            repeats = 10 * repeats + (c - '0');
            continue;
        }
        const int move = c - kFirstMove;
        if (move < 0 || move >= 9) {
            fail(std::string("not a move: ") + c);
        }
        for (int i = 0; i < (repeats == 0 ? 1 : repeats); ++i) {
            // Undoes moveLetter: 'f' is 5, so dx = 5 / 3 - 1 = 0 and dy = 5 % 3 - 1 = 1.
            p = {p.x + move / 3 - 1, p.y + move % 3 - 1};
            track.points.push_back(p);
        }
        // Without the reset the next letter would inherit this count.
        repeats = 0;
    }
    // The stored step count repeats what the moves already say, so a lost or altered repeat count
    // shows up here.
    if (track.steps() != static_cast<std::size_t>(number(steps))) {
        fail("a track has " + std::to_string(track.steps()) + " steps, not " + steps);
    }
    return track;
}

} // namespace

std::string settingsWords(const TracerSettings& settings)
{
    std::string words;
    for (Setting setting : kAllSettings) {
        words += (words.empty() ? "" : " ") + std::string(settingName(setting)) + '=' + settingText(settings, setting);
    }
    return words;
}

std::string encode(const ReferenceTracks& reference)
{
    std::string text = "# The tracer's tracks, made once by make_reference_tracks and compared by the tests.\n"
                       "# Do not regenerate it to make a test pass: a difference means the tracks moved.\n";
    // Sixteen hex digits and the terminating zero.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(reference.sweepDigest));
    text += std::string(kDigestKey) + ' ' + digest + '\n';
    for (const ReferenceRun& run : reference.runs) {
        text += std::string(kRunKey) + ' ' + settingsWords(run.settings) + '\n';
        for (const Track& track : run.tracks) {
            // Needs at least one point in the track.
            const Pixel start = track.points.front();
            text += std::string(kTrackKey) + ' ' + std::string(track.end == TrackEnd::Target ? kTargetEnd : kEdgeEnd)
                  + ' ' + std::to_string(start.x) + ' ' + std::to_string(start.y) + ' '
                  + std::to_string(track.steps()) + ' ' + moves(track) + '\n';
        }
    }
    return text;
}

ReferenceTracks decode(std::string_view text)
{
    ReferenceTracks reference;
    bool digestRead = false;
    // Starts as if a run had just been completed, so the first run line passes the check below,
    // and a track line before any run is rejected before it reaches runs.back().
    std::size_t tracksRead = kParticleCount;
    std::istringstream lines{std::string(text)};
    for (std::string lineText; std::getline(lines, lineText);) {
        if (lineText.empty() || lineText.front() == '#') {
            continue;
        }
        std::istringstream line(lineText);
        std::string key;
        line >> key;
        if (key == kDigestKey) {
            std::string hex;
            line >> hex;
            const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), reference.sweepDigest, 16);
            // Demands exactly 16 digits, all of them consumed, which is why encode pads with
            // leading zeros.
            digestRead = error == std::errc() && end == hex.data() + hex.size() && hex.size() == 16;
        } else if (key == kRunKey) {
            if (tracksRead != kParticleCount) {
                fail("a run has fewer than five tracks");
            }
            // A setting the line leaves out keeps the default of a new TracerSettings.
            ReferenceRun& run = reference.runs.emplace_back();
            for (std::string word; line >> word;) {
                readSetting(run.settings, word);
            }
            tracksRead = 0;
        } else if (key == kTrackKey && tracksRead < kParticleCount) {
            reference.runs.back().tracks[tracksRead++] = readTrack(line);
        } else {
            fail("unexpected line " + lineText.substr(0, 40));
        }
    }
    // The last run has no run line after it to check its tracks, so that happens here.
    if (!digestRead || tracksRead != kParticleCount) {
        fail("the digest or a track is missing");
    }
    return reference;
}

void TrackDigest::addWord(std::uint64_t word)
{
    m_value = (m_value ^ word) * kFnvPrime;
}

void TrackDigest::add(const Tracks& tracks)
{
    for (const Track& track : tracks) {
        addWord(track.end == TrackEnd::Target ? 1 : 0);
        // Putting the count before the points makes the boundaries between tracks part of the
        // digest.
        addWord(track.points.size());
        for (const Pixel& p : track.points) {
            // Going through 32 bits first stops a negative y from spreading its sign over x: -1
            // fills only the lower half.
            addWord((static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32)
                    | static_cast<std::uint32_t>(p.y));
        }
    }
}

std::uint64_t sweepDigest(BeamTracer& tracer)
{
    TrackDigest digest;
    forEachSweepSetting([&](const TracerSettings& settings) { digest.add(tracer.trace(settings)); });
    return digest.value();
}

} // namespace umlenkmagnet::reference
