#include "simulation/worksheet_content.h"

#include "simulation/simulation_model.h"

#include <utility>

namespace umlenkmagnet {

WorksheetContent worksheetContent(const SimulationModel& model, std::string title, std::vector<ShownSetting> settings,
                                  bool diagram, std::string_view decimalSeparator)
{
    WorksheetContent content{std::move(title), std::move(settings), {}, model.legendLines(decimalSeparator), diagram};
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
    return content;
}

} // namespace umlenkmagnet
