#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/settings.h"
#include "simulation/spot.h"

#include <optional>
#include <string>
#include <vector>

namespace umlenkmagnet {

// The widest spot a track can make on the target: its ends lie strictly inside the target,
// so in one of the columns between its left and right edges.
inline constexpr int kWidestSpot = TargetRect{}.width - 1;

// What counts as solved: at least so many of the five tracks end on the target, and,
// where a width is set, the spot of those that do is at most that wide.
struct Goal {
    int minimumHits = kParticleCount;
    std::optional<int> widestSpot;

    friend bool operator==(const Goal&, const Goal&) = default;
};

// A task a teacher sets: the settings at start, the ones a pupil may change (every other one
// stays at its start value), the goal and the teacher's question as plain text.
struct Task {
    TracerSettings start;
    std::vector<Setting> free;  // in the order of kAllSettings, each once
    Goal goal;
    std::string question;

    friend bool operator==(const Task&, const Task&) = default;
};

/// Whether a pupil may change the setting in the task.
bool isFree(const Task& task, Setting setting);

/// The settings with the task's locked settings at their start values and the free ones as given.
TracerSettings withLockedSettings(const Task& task, const TracerSettings& settings);

/// Whether the tracks that ended so meet the goal.
bool goalMet(const Goal& goal, const SpotMeasurement& spot);

/// Whether a run of the given settings, whose tracks these are, solves the task: its locked
/// settings are at their start values and the tracks meet the goal.
bool solves(const Task& task, const TracerSettings& settings, const Tracks& tracks);

} // namespace umlenkmagnet
