#pragma once

#include "simulation/task.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace umlenkmagnet {

// A pupil's code for a solved task: ten symbols of Crockford's base 32, shown as two groups
// of five joined by a hyphen ("7K3QW-M2XPD"), which a shell takes as one word. Its 50 bits:
//   8 symbols, 40 bits: digest * (values of the free settings) + the free settings' values,
//     each counted from its least, in the order of kAllSettings (mixed radix); the digest is
//     the task's, reduced modulo the digests that fit beside the values;
//   2 symbols, 10 bits: Reed-Solomon check symbols over GF(32) (symbol_check.h), which catch
//     every change of one or two symbols.
// All four settings free take 2001 * 301 * 2 * 261 values, under 2^28.3, which leaves 3497
// digests; magnetfeld alone leaves 549 481 073 (taskDigestCount).
inline constexpr std::size_t kCodeGroupLength = 5;
inline constexpr char kCodeGroupSeparator = '-';

/// The code of a solution of the task: the values of its free settings, which must lie in
/// their ranges. The locked settings are the task's and are not written.
std::string makeCode(const Task& task, const TracerSettings& solution);

// A code read for a task: the settings it stands for, or why it is refused.
struct CodeReading {
    bool ok = false;
    TracerSettings settings;  // the task's start values with the code's free settings
    std::string fault;        // one German line
    std::string reason;       // the fault's reason alone, to follow the code in a verdict
};

/// Reads a code for the task: symbols in either case, I and L as 1, O as 0, one space or
/// hyphen between the groups or none, spaces around it. A code with a wrong check is refused,
/// and so is a code made for another task, unless its digest happens to be this task's: the
/// chance of that is 1 in taskDigestCount(task).
CodeReading readCode(const Task& task, std::string_view text);

/// How many digests a code of the task can tell apart beside its free settings' values.
std::uint64_t taskDigestCount(const Task& task);

} // namespace umlenkmagnet
