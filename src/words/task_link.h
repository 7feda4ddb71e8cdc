#pragma once

#include "simulation/task.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace umlenkmagnet {

/// The query of a task's link, in the names the page's address reads: the four settings at
/// their start values, as the address writes them, then the free settings, the goal and the
/// question where there is one, each percent-encoded (queryComponent): "?magnetfeld=630&...
/// &frei=magnetfeld&ziel=fleck:3&frage=Bei%20welchem%20Feld%3F".
std::string taskQuery(const Task& task);

// A task's link, or why it cannot be made.
struct TaskLink {
    bool ok = false;
    std::string link;
    std::size_t bytes = 0;  // the link's length, also where it is too long
    std::string fault;      // one German line
};

/// The link that opens the task on the page published at the base address (readBaseAddress),
/// at most kMaxLinkBytes long.
TaskLink taskLink(std::string_view base, const Task& task);

// What an address shows again when it is opened: the settings, the comparison held, the
// diagram's axis while it is open, and the task while one is open.
struct AddressView {
    TracerSettings settings;
    std::optional<TracerSettings> comparison;
    std::optional<Setting> diagramAxis;
    std::optional<Task> task;
};

/// The query of an address that shows the view again: the settings as the address writes
/// them, then the comparison and the axis. While a task is open its query stands for the
/// settings, so that the address keeps opening the task at its start, whatever the pupil
/// has changed since.
std::string addressQuery(const AddressView& view);

/// The link that "Teilen …" gives: the base address (readBaseAddress) with the view's query,
/// at most kMaxLinkBytes long.
TaskLink sharedLink(std::string_view base, const AddressView& view);

} // namespace umlenkmagnet
