#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/task.h"

#include <optional>
#include <string>

namespace umlenkmagnet {

// What a front end shows of an open task beside the simulation: the heading, the teacher's
// question as plain text (empty where there is none), the goal as a sentence, and after each
// run whether the tracks shown solve the task, with the pupil's code where they do.
struct TaskView {
    std::string heading;
    std::string question;
    std::string goal;
    bool solved = false;
    std::string code;    // "7K3QW-M2XPD" where solved, empty otherwise
    std::string status;  // "Geschafft! Dein Code: 7K3QW-M2XPD" or "Noch nicht geschafft."
};

/// The goal as a sentence: "Ziel: alle 5 Elektronen treffen das Target, der Fleck ist
/// höchstens 3 px breit".
std::string goalSentence(const Goal& goal);

/// The view of the task with the tracks shown, which the settings made; none shown yet is not solved.
TaskView taskView(const Task& task, const std::optional<TracerSettings>& shownSettings, const Tracks& shownTracks);

} // namespace umlenkmagnet
