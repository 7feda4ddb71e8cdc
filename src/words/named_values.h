#pragma once

#include "simulation/settings.h"
#include "simulation/simulation_model.h"
#include "simulation/task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// Besides the four settings, a start may name a comparison to hold beneath the tracks, as
// "name:wert" pairs, the axis of a diagram to show, and a task (task_values.h: "frei",
// "ziel" and "frage").
inline constexpr std::string_view kComparisonName = "vergleich";
inline constexpr std::string_view kDiagramAxisName = "achse";

// One value as a user named it: the command line's "--magnetfeld 630" or the page address's
// "magnetfeld=630", without the dashes or the equals sign.
struct NamedValue {
    std::string name;
    std::string value;
};

// What a start's named values set, and a German line for each fault. Settings whose value is
// wrong keep their values at start, a wrong comparison is not held and a wrong axis names none.
// The free settings make a task, which starts at the settings taken; without them there is
// none, and a goal or a question without them is a fault. A wrong goal or question sets no
// task; a task without a goal asks for all five tracks on the target.
struct NamedValues {
    TracerSettings settings;
    bool settingsGiven = false;  // any setting was taken
    std::optional<TracerSettings> comparison;
    std::optional<Setting> diagramAxis;
    std::optional<Task> task;
    std::vector<std::string> faults;

    /// What the values ask a start to show.
    StartRequest startRequest() const { return {settings, settingsGiven, comparison, task}; }
};

/// The names the values may have, in the order their faults are reported: the four
/// settings, the comparison, the diagram's axis, and the task's free settings, goal and question.
std::vector<std::string_view> valueNames();

/// What a value of that name may be, in German, for messages and the command line's help:
/// "eine ganze Zahl von 0 bis 2000 ...", "»ein« oder »aus«". Empty for a name not among valueNames().
std::string allowedValuesOf(std::string_view name);

/// Reads the named values of one start, each name at most once, with the same tolerance for
/// every name: words in any case, numbers with a "+". The comparison is read against the
/// settings taken. Faults are listed in the order of valueNames(), whatever the order of the
/// values, and names that none of them is come last, in their order.
NamedValues readNamedValues(const std::vector<NamedValue>& values);

} // namespace umlenkmagnet
