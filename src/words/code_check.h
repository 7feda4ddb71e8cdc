#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/task.h"

#include <string>
#include <string_view>

namespace umlenkmagnet {

// A pupil's code checked for a task: whether it stands for a solution, its settings, and
// the verdict in one German line.
struct CodeCheck {
    bool valid = false;
    TracerSettings settings;  // where valid: the task's locked settings and the code's free ones
    std::string verdict;      // "7K3QW-M2XPD: gültig, magnetfeld 0,603" or "...: ungültig, <reason>"
};

/// Checks a code for the task: its characters and its task (readCode), and then that a run
/// of its settings solves the task, since a code made by hand could pass the check
/// characters. The verdict names the code as typed and the free settings as the screen
/// writes them, with the given decimal separator (UTF-8). The tracer is the one to run on.
CodeCheck checkCode(const Task& task, std::string_view code, BeamTracer& tracer, std::string_view decimalSeparator);

} // namespace umlenkmagnet
