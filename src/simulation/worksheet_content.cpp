#include "simulation/worksheet_content.h"

#include "simulation/simulation_model.h"
#include "words/interface_texts.h"

#include <utility>

namespace umlenkmagnet {

namespace {

// The task's lines: its heading, the question where there is one, the goal, and the line on
// which the pupil writes the code, filled in where the tracks shown solve the task already.
std::vector<WorksheetLine> taskLines(const std::optional<TaskView>& view)
{
    if (!view) {
        return {};
    }
    std::vector<WorksheetLine> lines{{view->heading, true}};
    if (!view->question.empty()) {
        lines.push_back({view->question, false});
    }
    lines.push_back({view->goal, false});
    const std::string_view code = view->solved ? std::string_view(view->code) : kCodeBlankText;
    lines.push_back({std::string(kCodeText.text).append(" ").append(code), false});
    return lines;
}

} // namespace

WorksheetContent worksheetContent(const SimulationModel& model, std::string title, std::vector<ShownSetting> settings,
                                  bool diagram, std::string_view decimalSeparator)
{
    WorksheetContent content{std::move(title), std::move(settings), {}, model.legendLines(decimalSeparator), diagram, {}};
    const SpotReadout spot = model.spotReadout();
    content.atTarget.push_back({spot.heading, true});
    for (const std::string& line : spot.lines) {
        content.atTarget.push_back({line, false});
    }
    if (!spot.comparisonHeading.empty()) {
        content.atTarget.push_back({spot.comparisonHeading, true});
        for (const std::string& line : spot.comparisonLines) {
            content.atTarget.push_back({line, false});
        }
    }
    content.task = taskLines(model.taskView());
    return content;
}

} // namespace umlenkmagnet
