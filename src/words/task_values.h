#pragma once

#include "simulation/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// A start may set a task with three more names: the settings a pupil may change, the goal
// as conditions, and the teacher's question. Without the free settings there is no task.
inline constexpr std::string_view kFreeSettingsName = "frei";
inline constexpr std::string_view kGoalName = "ziel";
inline constexpr std::string_view kQuestionName = "frage";

// The goal's conditions: "treffer:N", at least N tracks end on the target, and "fleck:N",
// their spot is at most N px wide.
inline constexpr std::string_view kHitsCondition = "treffer";
inline constexpr std::string_view kSpotCondition = "fleck";

// One of a task's values read from text, or why it could not be: the reason names what is
// wrong and allowed says what would be right (both German), as a named value's fault takes them.
template <typename Value>
struct TaskValue {
    bool ok = false;
    Value value{};
    std::string reason;
    std::string allowed;
};

/// Reads the free settings: the settings' names joined by commas, in any case, each once, as
/// "magnetfeld,dispersion". They come back in the order of kAllSettings.
TaskValue<std::vector<Setting>> readFreeSettings(std::string_view text);

/// Reads the goal: conditions "treffer:N" (1 to 5) and "fleck:N" (1 to kWidestSpot) joined by
/// commas, each at most once, names in any case, numbers with a "+" too. A spot width needs
/// all five tracks on the target unless "treffer" asks for fewer.
TaskValue<Goal> readGoal(std::string_view text);

/// Reads the question: UTF-8 text without control characters, short enough for a link.
/// Whether the whole link stays short enough only the link can tell (taskLink).
TaskValue<std::string> readQuestion(std::string_view text);

/// What each of the three takes, in German, for messages and the command line's help.
std::string freeSettingsAllowed();
std::string goalAllowed();
std::string questionAllowed();

/// The free settings as readFreeSettings reads them: "magnetfeld,dispersion".
std::string freeSettingsText(const std::vector<Setting>& free);

/// The goal as readGoal reads it, shortest: "treffer:3", "fleck:6", "treffer:4,fleck:6".
std::string goalText(const Goal& goal);

} // namespace umlenkmagnet
