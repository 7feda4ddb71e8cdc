#include "simulation/worksheet_content.h"

#include "simulation/simulation_model.h"
#include "words/electron_table_text.h"
#include "words/interface_texts.h"

#include <utility>

namespace umlenkmagnet {

namespace {

std::vector<std::string> cellsOf(const ElectronCells& cells)
{
    return {cells.begin(), cells.end()};
}

// The table of the electrons as their panel shows it, none before the first run.
std::optional<WorksheetTable> electronsTable(const SimulationModel& model, std::string_view decimalSeparator)
{
    const std::optional<ElectronTable> table = model.shownElectronTable();
    if (!table) {
        return std::nullopt;
    }
    WorksheetTable shown{std::string(kElectronsText.text), cellsOf(electronColumnHeadings()), {},
                         electronTableFooter(*table, decimalSeparator)};
    for (const ElectronRow& row : table->rows) {
        shown.rows.push_back(cellsOf(electronCells(row, decimalSeparator)));
    }
    return shown;
}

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
                                  ShownPanels panels, std::string_view decimalSeparator)
{
    WorksheetContent content{std::move(title), std::move(settings), {}, model.legendLines(decimalSeparator), panels.diagram,
                             std::nullopt, {}};
    if (panels.electrons) {
        content.electrons = electronsTable(model, decimalSeparator);
    }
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
