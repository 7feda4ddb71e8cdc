/*
 * Puts a task into the words a pupil sees: the goal becomes a sentence, and the settings and
 * tracks shown are tested against the task to choose between the two status lines.
 */
#include "words/task_view.h"

#include "words/interface_texts.h"
#include "words/message_texts.h"
#include "words/solution_code.h"

namespace umlenkmagnet {

std::string goalSentence(const Goal& goal)
{
    const std::string all = std::to_string(kParticleCount);
    std::string sentence = goal.minimumHits == kParticleCount
                               ? fillIn(kGoalAllHitsSentence, {all})
                               : fillIn(kGoalSomeHitsSentence, {std::to_string(goal.minimumHits), all});
    if (goal.widestSpot) {
        sentence += fillIn(kGoalSpotClause, {std::to_string(*goal.widestSpot)});
    }
    return sentence + '.';
}

TaskView taskView(const Task& task, const std::optional<TracerSettings>& shownSettings, const Tracks& shownTracks)
{
    TaskView view{std::string(kTaskText.text), task.question, goalSentence(task.goal), false, {},
                  std::string(kNotSolvedSentence)};
    // The order matters: the settings may be dereferenced only once they are known to be there,
    // and a code is made only after solves has accepted them.
    if (shownSettings && solves(task, *shownSettings, shownTracks)) {
        view.solved = true;
        view.code = makeCode(task, *shownSettings);
        view.status = fillIn(kSolvedSentence, {view.code});
    }
    return view;
}

} // namespace umlenkmagnet
