/*
 * Judges a run by rebuilding its settings from the task's start values and holding its spot
 * against the goal.
 */
#include "simulation/task.h"

#include <algorithm>

namespace umlenkmagnet {

bool isFree(const Task& task, Setting setting)
{
    return std::find(task.free.begin(), task.free.end(), setting) != task.free.end();
}

TracerSettings withLockedSettings(const Task& task, const TracerSettings& settings)
{
    TracerSettings kept = task.start;
    for (const Setting setting : task.free) {
        assignSetting(kept, setting, settingValue(settings, setting));
    }
    return kept;
}

bool goalMet(const Goal& goal, const SpotMeasurement& spot)
{
    // Without hits the width is 0, which meets a limit of 0 or more, so minimumHits has to reject
    // such a run.
    return spot.hits >= goal.minimumHits && (!goal.widestSpot || spot.width() <= *goal.widestSpot);
}

bool solves(const Task& task, const TracerSettings& settings, const Tracks& tracks)
{
    // A changed locked setting makes the two differ, and the tracks are not measured.
    return withLockedSettings(task, settings) == settings && goalMet(task.goal, measureSpot(tracks));
}

} // namespace umlenkmagnet
