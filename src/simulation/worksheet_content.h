#pragma once

#include "words/worksheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

class SimulationModel;

/// What the worksheet shows of the model now: the title and the settings as the front end's
/// controls show them, "Am Target" and the legend as the model reads them, and whether the
/// diagram shows.
WorksheetContent worksheetContent(const SimulationModel& model, std::string title, std::vector<ShownSetting> settings,
                                  bool diagram, std::string_view decimalSeparator);

} // namespace umlenkmagnet
