// What the web page sees of the worksheet, bound with embind: the sheet that the core
// describes for the model and the controls as the page shows them, as a plain JavaScript
// object of millimetres and texts, which the page's print style sets in place. Each function
// here only converts; the work is done by the core's worksheet.

#include "simulation/simulation_model.h"
#include "simulation/worksheet_content.h"
#include "words/worksheet.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

using namespace umlenkmagnet;
using emscripten::val;

namespace {

val boxOf(const SheetBox& box)
{
    val result = val::object();
    result.set("left", box.left);
    result.set("top", box.top);
    result.set("width", box.width);
    result.set("height", box.height);
    return result;
}

val linesOf(const std::vector<WorksheetLine>& lines)
{
    val result = val::array();
    for (const WorksheetLine& line : lines) {
        val item = val::object();
        item.set("text", line.text);
        item.set("heading", line.heading);
        result.call<void>("push", item);
    }
    return result;
}

val blockOf(const WorksheetBlock& block)
{
    val result = val::object();
    result.set("name", std::string(block.name));
    result.set("box", boxOf(block.box));
    result.set("fontSize", block.fontSize);
    result.set("lineHeight", block.lineHeight);
    result.set("lines", linesOf(block.lines));
    result.set("ruledLines", block.ruledLines);
    result.set("ruleSpacing", block.ruleSpacing);
    val cells = val::array();
    for (const WorksheetCell& cell : block.cells) {
        val item = val::object();
        item.set("box", boxOf(cell.box));
        item.set("lines", linesOf(cell.lines));
        item.set("alignRight", cell.alignRight);
        cells.call<void>("push", item);
    }
    result.set("cells", cells);
    return result;
}

/// The sheet for what the page shows, {title, settings: [{caption, value}], diagram,
/// electrons, decimalSeparator, across}: {width, height, margin, blocks: [{name, box: {left,
/// top, width, height}, fontSize, lineHeight, lines: [{text, heading}], ruledLines,
/// ruleSpacing, cells: [{box, lines, alignRight}]}]}, in millimetres, the blocks in the order
/// of reading, each cell's box from its block's corner.
val worksheet(const SimulationModel& edition, const val& shown)
{
    std::vector<ShownSetting> settings;
    const val shownSettings = shown["settings"];
    for (unsigned i = 0; i < shownSettings["length"].as<unsigned>(); ++i) {
        settings.push_back({shownSettings[i]["caption"].as<std::string>(), shownSettings[i]["value"].as<std::string>()});
    }
    const ShownPanels panels{shown["diagram"].as<bool>(), shown["electrons"].as<bool>()};
    const WorksheetContent content = worksheetContent(edition, shown["title"].as<std::string>(), settings, panels,
                                                      shown["decimalSeparator"].as<std::string>());
    const Worksheet sheet =
        describeWorksheet(content, shown["across"].as<bool>() ? SheetOrientation::Across : SheetOrientation::Upright);
    val result = val::object();
    result.set("width", sheet.width);
    result.set("height", sheet.height);
    result.set("margin", sheet.margin);
    val blocks = val::array();
    for (const WorksheetBlock& block : sheet.blocks) {
        blocks.call<void>("push", blockOf(block));
    }
    result.set("blocks", blocks);
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(umlenkmagnet_worksheet)
{
    emscripten::function("worksheet", &worksheet);
}
