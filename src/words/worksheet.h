#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// The worksheet that the window and the page print: one A4 sheet, upright or across, its
// blocks placed in millimetres from the sheet's top left corner, so that every front end
// prints the same sheet. Each block's text is given line by line as it is set, dark on
// white; only the picture of the drawing area keeps the tracks' colours.

inline constexpr double kSheetShortSide = 210;  // A4, in millimetres
inline constexpr double kSheetLongSide = 297;
// Printers cannot print to the paper's edge; most leave 4 to 6 mm, so 15 mm stay clear.
inline constexpr double kSheetMargin = 15;

enum class SheetOrientation { Upright, Across };

enum class WorksheetBlockKind { Title, NameAndDate, Picture, Settings, AtTarget, Legend, Diagram, Electrons, Notes, Task };

/// A rectangle on the sheet, in millimetres from its top left corner.
struct SheetBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

/// A line of a block as it is printed; a heading is set bold.
struct WorksheetLine {
    std::string text;
    bool heading = false;

    friend bool operator==(const WorksheetLine&, const WorksheetLine&) = default;
};

/// A cell of a table on the sheet: its box from the block's top left corner, and its lines,
/// which stand one below the other from the box's top in the block's font and rows, at the
/// box's right edge where the cell holds a figure, otherwise at its left.
struct WorksheetCell {
    SheetBox box;
    std::vector<WorksheetLine> lines;
    bool alignRight = false;

    friend bool operator==(const WorksheetCell&, const WorksheetCell&) = default;
};

/// One block of the sheet. Its lines stand one below the other from its top, each in a row
/// lineHeight high, centred on it, in a font fontSize high (its em, in millimetres); each
/// line fits the block's width in any ordinary sans-serif font. The notes add ruled lines to
/// write on below their heading's row, ruleSpacing apart, the first one ruleSpacing below
/// that row. The picture and the diagram have no lines: their box keeps the proportions of
/// what they show. A table has cells in place of lines: its title and the lines under it
/// are cells across its width, its headings and figures cells in columns.
struct WorksheetBlock {
    WorksheetBlockKind kind = WorksheetBlockKind::Title;
    std::string_view name;  // as the page's style sheet and scripts name the block
    SheetBox box;
    std::vector<WorksheetLine> lines;
    double fontSize = 0;
    double lineHeight = 0;
    int ruledLines = 0;
    double ruleSpacing = 0;
    std::vector<WorksheetCell> cells;
};

/// A setting as its control shows it: the caption and the value beside it.
struct ShownSetting {
    std::string caption;
    std::string value;
};

/// A table as the sheet shows it: its title over its headings, a row of cells for each of
/// its lines, and the lines under it, all texts as the front ends show them.
struct WorksheetTable {
    std::string title;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> footer;
};

/// What the sheet shows, as the front end and the model have it.
struct WorksheetContent {
    std::string title;
    std::vector<ShownSetting> settings;     // in the order of kAllSettings
    std::vector<WorksheetLine> atTarget;    // "Am Target" and, while one is held, the comparison's part
    std::vector<std::string> legend;        // none without a comparison
    bool diagram = false;                   // whether the diagram shows
    std::optional<WorksheetTable> electrons;  // while the electrons' panel shows tracks' electrons
    // The task open, under its heading: the question, the goal and the line for the code;
    // none without a task.
    std::vector<WorksheetLine> task;
};

/// The sheet: its size in millimetres, its margin on every side and its blocks in the order
/// in which they are read.
struct Worksheet {
    SheetOrientation orientation = SheetOrientation::Upright;
    double width = 0;
    double height = 0;
    double margin = kSheetMargin;
    std::vector<WorksheetBlock> blocks;

    /// The block of that kind, or none where the sheet has none.
    const WorksheetBlock* find(WorksheetBlockKind kind) const;
};

/// A setting's line on the sheet: "Magnetfeld B: 0,630".
std::string settingLine(std::string_view caption, std::string_view value);

/// The sheet that shows the content in that orientation.
Worksheet describeWorksheet(const WorksheetContent& content, SheetOrientation orientation);

} // namespace umlenkmagnet
