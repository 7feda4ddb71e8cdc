#pragma once

#include <string>
#include <string_view>

namespace umlenkmagnet {

// A speed at which the motion can be played: how much faster than "1×" and how its choice names it.
struct MotionSpeed {
    double factor;
    std::string_view text;
};

// The motion's speeds, the slowest first; "1×" plays the longest track in
// ElectronMotion::playingSeconds(1).
inline constexpr MotionSpeed kMotionSpeeds[] = {{0.25, "¼×"}, {0.5, "½×"}, {1.0, "1×"}};

// The time of the motion is written to a hundredth of a nanosecond, so that each "Schritt"
// of 0.02 ns shows.
inline constexpr int kMotionTimeDecimals = 2;

/// The time of the motion in nanoseconds of the reading, "1,24 ns", with the given decimal separator.
std::string motionTimeText(double nanoseconds, std::string_view decimalSeparator);

} // namespace umlenkmagnet
