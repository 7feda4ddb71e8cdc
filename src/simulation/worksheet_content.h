#pragma once

#include "words/worksheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

class SimulationModel;

/// The panels beside the layout that the worksheet shows too, while they show on the screen.
struct ShownPanels {
    bool diagram = false;
    bool electrons = false;
};

/// What the worksheet shows of the model now: the title and the settings as the front end's
/// controls show them, "Am Target", the legend and the electrons' table as the model reads
/// them, and the diagram and the table while their panels show.
WorksheetContent worksheetContent(const SimulationModel& model, std::string title, std::vector<ShownSetting> settings,
                                  ShownPanels panels, std::string_view decimalSeparator);

} // namespace umlenkmagnet
