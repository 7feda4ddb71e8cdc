#include "words/worksheet.h"

#include "diagram/diagram_drawing.h"
#include "simulation/field_map.h"
#include "words/interface_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace umlenkmagnet {

namespace {

// Where a block stands: at the head of the sheet across its width, as the picture of the
// drawing area, in the column of texts beside the picture (across) or the two columns below
// it (upright), as a table that needs more room than one of those columns (across the sheet
// below the two columns upright, beneath the picture across), or as the notes in whatever
// room is left.
enum class Region { Head, Picture, Column, Wide, Notes };

struct TextStyle {
    double fontSize;
    double lineHeight;
};

// Sizes in millimetres. The texts are as large as a printed page's: 10 pt for the body,
// which pupils read at arm's length, 18 pt for the title.
constexpr TextStyle kTitleStyle{6.4, 9.0};
constexpr TextStyle kNameStyle{4.2, 7.0};
constexpr TextStyle kTextStyle{3.6, 5.2};
// A table's text is a little smaller, 9 pt, as a printed table's is, and smaller still where
// its columns would not fit the block otherwise.
constexpr TextStyle kTableStyle{3.2, 4.4};
constexpr double kCellGap = 2;
constexpr double kBlockGap = 4;
// Across, the texts take a column of this width right of the picture.
constexpr double kColumnWidth = 100;
// Handwriting needs about 8 mm a line; the notes get at least three lines.
constexpr double kRuleSpacing = 8;
constexpr int kLeastRuledLines = 3;
// An ordinary sans-serif font's characters are narrower than this on average, in ems (DejaVu
// Sans about 0.5, Verdana, the widest of the page's fonts, about 0.58); the lines are broken
// by it, so that every front end's font fits the width.
constexpr double kCharacterWidth = 0.58;
// A table's short words, its bold headings and its figures, whose digits are wider than the
// average character, take more: up to about 0.67 em in DejaVu Sans Bold ("(MeV)").
constexpr double kTableCharacterWidth = 0.68;
constexpr std::string_view kSettingSeparator = ": ";

std::vector<WorksheetLine> titleLines(const WorksheetContent& content)
{
    return {{content.title, true}};
}

std::vector<WorksheetLine> nameLines(const WorksheetContent& /*content*/)
{
    return {{std::string(kNameAndDateText), false}};
}

std::vector<WorksheetLine> taskLines(const WorksheetContent& content)
{
    return content.task;
}

std::vector<WorksheetLine> settingsLines(const WorksheetContent& content)
{
    std::vector<WorksheetLine> lines;
    for (const ShownSetting& setting : content.settings) {
        lines.push_back({settingLine(setting.caption, setting.value), false});
    }
    return lines;
}

std::vector<WorksheetLine> atTargetLines(const WorksheetContent& content)
{
    return content.atTarget;
}

std::vector<WorksheetLine> legendLines(const WorksheetContent& content)
{
    std::vector<WorksheetLine> lines;
    for (const std::string& line : content.legend) {
        lines.push_back({line, false});
    }
    return lines;
}

std::vector<WorksheetLine> notesLines(const WorksheetContent& /*content*/)
{
    return {{std::string(kNotesText), true}};
}

bool always(const WorksheetContent& /*content*/)
{
    return true;
}

bool diagramShown(const WorksheetContent& content)
{
    return content.diagram;
}

bool electronsShown(const WorksheetContent& content)
{
    return content.electrons.has_value();
}

// One row for each block, in the order in which the sheet is read. A text block whose lines
// are none is left out; a picture (a height for each unit of width) and a table are shown
// where they say.
struct BlockRow {
    WorksheetBlockKind kind;
    Region region;
    std::string_view name;
    TextStyle style;
    std::vector<WorksheetLine> (*lines)(const WorksheetContent&);
    double aspect = 0;
    bool (*shown)(const WorksheetContent&) = always;
    std::optional<WorksheetTable> WorksheetContent::*table = nullptr;
};

constexpr double kPictureAspect = static_cast<double>(kMapHeight) / kMapWidth;
constexpr double kDiagramAspect = static_cast<double>(kDiagramHeight) / kDiagramWidth;

const BlockRow kBlockRows[] = {
    {WorksheetBlockKind::Title, Region::Head, "title", kTitleStyle, titleLines},
    {WorksheetBlockKind::NameAndDate, Region::Head, "nameAndDate", kNameStyle, nameLines},
    // A task's question stands across the sheet's head, where pupils read it first.
    {WorksheetBlockKind::Task, Region::Head, "task", kTextStyle, taskLines},
    {WorksheetBlockKind::Picture, Region::Picture, "picture", kTextStyle, nullptr, kPictureAspect},
    {WorksheetBlockKind::Settings, Region::Column, "settings", kTextStyle, settingsLines},
    {WorksheetBlockKind::AtTarget, Region::Column, "atTarget", kTextStyle, atTargetLines},
    {WorksheetBlockKind::Legend, Region::Column, "legend", kTextStyle, legendLines},
    {WorksheetBlockKind::Diagram, Region::Column, "diagram", kTextStyle, nullptr, kDiagramAspect, diagramShown},
    {WorksheetBlockKind::Electrons, Region::Wide, "electrons", kTableStyle, nullptr, 0, electronsShown,
     &WorksheetContent::electrons},
    {WorksheetBlockKind::Notes, Region::Notes, "notes", kTextStyle, notesLines},
};

// The characters of UTF-8 text: every byte but those that continue a character.
std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The characters of the longest word.
std::size_t longestWord(std::string_view text)
{
    std::size_t longest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        longest = std::max(longest, characterCount(text.substr(start, space - start)));
        start = space + 1;
    }
    return longest;
}

// The line broken between words into lines that fit the width; a word longer than the width
// stands on a line of its own.
std::vector<WorksheetLine> brokenToWidth(const WorksheetLine& line, double width, double fontSize,
                                         double characterWidth = kCharacterWidth)
{
    // A width made for a number of characters holds them, whatever its rounding.
    constexpr double kSlack = 1e-6;
    const auto fitting =
        static_cast<std::size_t>(std::max(1.0, std::floor(width / (characterWidth * fontSize) + kSlack)));
    std::vector<WorksheetLine> lines;
    std::string current;
    std::size_t start = 0;
    while (start <= line.text.size()) {
        const std::size_t space = std::min(line.text.find(' ', start), line.text.size());
        const std::string_view word = std::string_view(line.text).substr(start, space - start);
        if (!current.empty() && characterCount(current) + 1 + characterCount(word) > fitting) {
            lines.push_back({current, line.heading});
            current.clear();
        }
        current += current.empty() ? std::string(word) : " " + std::string(word);
        start = space + 1;
    }
    lines.push_back({current, line.heading});
    return lines;
}

// A text block of the row with its lines broken to the width, its height that of its lines.
WorksheetBlock textBlock(const BlockRow& row, const std::vector<WorksheetLine>& lines, double width)
{
    WorksheetBlock block{row.kind, row.name, {0, 0, width, 0}, {}, row.style.fontSize, row.style.lineHeight, 0, 0, {}};
    for (const WorksheetLine& line : lines) {
        const std::vector<WorksheetLine> broken = brokenToWidth(line, width, row.style.fontSize);
        block.lines.insert(block.lines.end(), broken.begin(), broken.end());
    }
    block.box.height = row.style.lineHeight * static_cast<double>(block.lines.size());
    return block;
}

// What a table's column holds, in characters: its longest word and its longest text, over
// its heading and its cells.
struct ColumnSpan {
    std::size_t least = 0;
    std::size_t longest = 0;
};

std::vector<ColumnSpan> columnSpans(const WorksheetTable& table)
{
    std::vector<ColumnSpan> spans(table.headings.size());
    for (std::size_t column = 0; column < spans.size(); ++column) {
        std::vector<std::string_view> texts{table.headings[column]};
        for (const std::vector<std::string>& row : table.rows) {
            texts.emplace_back(row.at(column));
        }
        for (const std::string_view text : texts) {
            spans[column].least = std::max(spans[column].least, longestWord(text));
            spans[column].longest = std::max(spans[column].longest, characterCount(text));
        }
    }
    return spans;
}

// The widths of a table's columns, in millimetres, at the font size: each column at least as
// wide as its longest word and at most as its longest text. The room beyond the least widths
// goes to the columns in equal shares, each up to its longest text, and what they leave to
// all of them alike, so that the table fills the width.
std::vector<double> columnWidths(const std::vector<ColumnSpan>& spans, double width, double fontSize)
{
    const std::size_t count = spans.size();
    std::vector<double> widths(count, 0);
    std::vector<double> longest(count, 0);
    const double character = kTableCharacterWidth * fontSize;
    for (std::size_t column = 0; column < count; ++column) {
        widths[column] = static_cast<double>(spans[column].least) * character;
        longest[column] = static_cast<double>(spans[column].longest) * character;
    }
    double room = width - kCellGap * static_cast<double>(count - 1);
    for (const double least : widths) {
        room -= least;
    }
    constexpr double kEnough = 1e-9;
    for (std::size_t open = count; open > 0 && room > kEnough;) {
        const double share = room / static_cast<double>(open);
        open = 0;
        for (std::size_t column = 0; column < count; ++column) {
            const double more = std::min(share, longest[column] - widths[column]);
            widths[column] += more;
            room -= more;
            open += longest[column] - widths[column] > kEnough ? 1 : 0;
        }
    }
    for (double& column : widths) {
        column += std::max(0.0, room) / static_cast<double>(count);
    }
    return widths;
}

// A table at the width: its title in bold, the headings in bold over one row for each line,
// the figures at their columns' right edges, and the lines under it. Its font gives way
// where the columns' least widths would not fit at the table's own.
WorksheetBlock tableBlock(const BlockRow& row, const WorksheetTable& table, double width)
{
    const std::vector<ColumnSpan> spans = columnSpans(table);
    std::size_t leastCharacters = 0;
    for (const ColumnSpan& span : spans) {
        leastCharacters += span.least;
    }
    const double columnsRoom = width - kCellGap * static_cast<double>(spans.size() - 1);
    const double fontSize =
        std::min(row.style.fontSize, columnsRoom / (kTableCharacterWidth * static_cast<double>(leastCharacters)));
    const double lineHeight = row.style.lineHeight * fontSize / row.style.fontSize;
    WorksheetBlock block{row.kind, row.name, {0, 0, width, 0}, {}, fontSize, lineHeight, 0, 0, {}};
    double top = 0;
    const auto across = [&](const WorksheetLine& line) {
        const std::vector<WorksheetLine> lines = brokenToWidth(line, width, fontSize);
        const double height = lineHeight * static_cast<double>(lines.size());
        block.cells.push_back({{0, top, width, height}, lines, false});
        top += height;
    };
    const std::vector<double> widths = columnWidths(spans, width, fontSize);
    const auto cellsRow = [&](const std::vector<std::string>& texts, bool heading) {
        double left = 0;
        std::size_t rowLines = 1;
        const std::size_t first = block.cells.size();
        for (std::size_t column = 0; column < widths.size(); ++column) {
            std::vector<WorksheetLine> lines =
                brokenToWidth({texts.at(column), heading}, widths[column], fontSize, kTableCharacterWidth);
            rowLines = std::max(rowLines, lines.size());
            block.cells.push_back({{left, top, widths[column], 0}, std::move(lines), true});
            left += widths[column] + kCellGap;
        }
        const double height = lineHeight * static_cast<double>(rowLines);
        for (std::size_t cell = first; cell < block.cells.size(); ++cell) {
            block.cells[cell].box.height = height;
        }
        top += height;
    };
    across({table.title, true});
    cellsRow(table.headings, true);
    for (const std::vector<std::string>& cells : table.rows) {
        cellsRow(cells, false);
    }
    for (const std::string& line : table.footer) {
        across({line, false});
    }
    block.box.height = top;
    return block;
}

// The block of the row at that width: a picture keeps its proportions.
WorksheetBlock blockOf(const BlockRow& row, const WorksheetContent& content, double width)
{
    if (row.table != nullptr) {
        return tableBlock(row, *(content.*row.table), width);
    }
    if (row.lines == nullptr) {
        return {row.kind, row.name, {0, 0, width, width * row.aspect}, {}, 0, 0, 0, 0, {}};
    }
    return textBlock(row, row.lines(content), width);
}

bool present(const BlockRow& row, const WorksheetContent& content)
{
    return row.shown(content) && (row.lines == nullptr || !row.lines(content).empty());
}

// Stacks the blocks from the top, each in place, and returns the bottom of the last.
double stack(std::vector<WorksheetBlock>& blocks, double left, double top)
{
    double y = top;
    for (WorksheetBlock& block : blocks) {
        block.box.left = left;
        block.box.top = y;
        y = block.box.bottom() + kBlockGap;
    }
    return blocks.empty() ? top : y - kBlockGap;
}

double stackedHeight(const std::vector<WorksheetBlock>& blocks)
{
    double height = 0;
    for (const WorksheetBlock& block : blocks) {
        height += block.box.height + kBlockGap;
    }
    return blocks.empty() ? 0 : height - kBlockGap;
}

// The notes in the box: their heading, and as many ruled lines as its height holds.
WorksheetBlock notesIn(const BlockRow& row, const WorksheetContent& content, const SheetBox& box)
{
    WorksheetBlock notes = blockOf(row, content, box.width);
    notes.box = box;
    notes.ruleSpacing = kRuleSpacing;
    // A rounding error in the height must not cost a line that fits exactly.
    constexpr double kSlack = 1e-6;
    notes.ruledLines = static_cast<int>(std::floor((box.height - row.style.lineHeight) / kRuleSpacing + kSlack));
    return notes;
}

// The least height of the notes: their heading and the least number of ruled lines.
double leastNotesHeight(const BlockRow& row)
{
    return row.style.lineHeight + kLeastRuledLines * kRuleSpacing;
}

// The blocks of one region, in the order of their rows, made at that width.
std::vector<WorksheetBlock> blocksOf(Region region, const WorksheetContent& content, double width)
{
    std::vector<WorksheetBlock> blocks;
    for (const BlockRow& row : kBlockRows) {
        if (row.region == region && present(row, content)) {
            blocks.push_back(blockOf(row, content, width));
        }
    }
    return blocks;
}

// Where the row of the block's kind stands in the table, which is the order of reading.
std::ptrdiff_t readingPlace(const WorksheetBlock& block)
{
    const auto* row =
        std::find_if(std::begin(kBlockRows), std::end(kBlockRows), [&](const BlockRow& each) { return each.kind == block.kind; });
    return row - std::begin(kBlockRows);
}

const BlockRow& rowOf(Region region)
{
    return *std::find_if(std::begin(kBlockRows), std::end(kBlockRows), [&](const BlockRow& row) { return row.region == region; });
}

// A picture's block has neither lines nor cells.
bool isPicture(const WorksheetBlock& block)
{
    return block.lines.empty() && block.cells.empty();
}

// Where the blocks of a column are higher than the room, its pictures give way, each by its
// share of their heights, keeping their proportions; the texts keep their size.
void shrinkPicturesToFit(std::vector<WorksheetBlock>& column, double room)
{
    const double excess = stackedHeight(column) - room;
    double picturesHeight = 0;
    for (const WorksheetBlock& block : column) {
        picturesHeight += isPicture(block) ? block.box.height : 0;
    }
    if (excess <= 0 || picturesHeight <= excess) {
        return;
    }
    const double scale = (picturesHeight - excess) / picturesHeight;
    for (WorksheetBlock& block : column) {
        if (isPicture(block)) {
            block.box.width *= scale;
            block.box.height *= scale;
        }
    }
}

// Upright: the picture across the sheet's width, as large as the texts below it leave room
// for, and below it two columns of blocks, each block in the one that is shorter so far,
// and a table across the sheet beneath both. The notes take the rest of the sheet beneath
// them all, or beneath the shorter column where there is no table and that leaves the
// picture larger.
void arrangeUpright(Worksheet& sheet, const WorksheetContent& content, const SheetBox& body)
{
    const double columnWidth = (body.width - kBlockGap) / 2;
    std::array<std::vector<WorksheetBlock>, 2> columns;
    for (WorksheetBlock& block : blocksOf(Region::Column, content, columnWidth)) {
        std::vector<WorksheetBlock>& shorter = stackedHeight(columns[0]) <= stackedHeight(columns[1]) ? columns[0] : columns[1];
        shorter.push_back(std::move(block));
    }
    const std::size_t shorter = stackedHeight(columns[0]) <= stackedHeight(columns[1]) ? 0 : 1;
    const double longest = stackedHeight(columns[1 - shorter]);
    const double shortest = stackedHeight(columns[shorter]);
    std::vector<WorksheetBlock> wide = blocksOf(Region::Wide, content, body.width);
    const double wideHeight = wide.empty() ? 0 : stackedHeight(wide) + kBlockGap;
    const BlockRow& notesRow = rowOf(Region::Notes);
    const double leastNotes = leastNotesHeight(notesRow) + kBlockGap;
    const double widest = body.width * kPictureAspect;
    const double besideAll = std::min(widest, body.height - kBlockGap - longest - wideHeight - leastNotes);
    const double beneathShorter = std::min(widest, body.height - kBlockGap - std::max(longest, shortest + leastNotes));
    const bool notesAcross = !wide.empty() || besideAll >= beneathShorter;
    const double pictureHeight = notesAcross ? besideAll : beneathShorter;
    const double pictureWidth = pictureHeight / kPictureAspect;
    WorksheetBlock picture = blockOf(rowOf(Region::Picture), content, pictureWidth);
    picture.box.left = body.left + (body.width - pictureWidth) / 2;
    picture.box.top = body.top;
    sheet.blocks.push_back(picture);

    const double columnsTop = picture.box.bottom() + kBlockGap;
    std::array<double, 2> bottoms{};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        bottoms.at(i) = stack(columns.at(i), body.left + static_cast<double>(i) * (columnWidth + kBlockGap), columnsTop);
        sheet.blocks.insert(sheet.blocks.end(), columns.at(i).begin(), columns.at(i).end());
    }
    double below = std::max(bottoms[0], bottoms[1]);
    if (!wide.empty()) {
        below = stack(wide, body.left, below + kBlockGap);
        sheet.blocks.insert(sheet.blocks.end(), wide.begin(), wide.end());
    }
    const double notesTop = (notesAcross ? below : bottoms.at(shorter)) + kBlockGap;
    const SheetBox notes = notesAcross
        ? SheetBox{body.left, notesTop, body.width, body.bottom() - notesTop}
        : SheetBox{body.left + static_cast<double>(shorter) * (columnWidth + kBlockGap), notesTop, columnWidth,
                   body.bottom() - notesTop};
    sheet.blocks.push_back(notesIn(notesRow, content, notes));
}

// Across: the picture at the left as high as the sheet allows, the texts in a column at its
// right, and a table beneath the picture across its room, for which the picture gives way.
// The notes follow the texts in the column where they have room, otherwise they stand
// beneath the picture and the table, and the picture gives way for them too.
void arrangeAcross(Worksheet& sheet, const WorksheetContent& content, const SheetBox& body)
{
    const double pictureRoom = body.width - kColumnWidth - kBlockGap;
    const double columnLeft = body.right() - kColumnWidth;
    std::vector<WorksheetBlock> column = blocksOf(Region::Column, content, kColumnWidth);
    std::vector<WorksheetBlock> wide = blocksOf(Region::Wide, content, pictureRoom);
    const double wideHeight = wide.empty() ? 0 : stackedHeight(wide) + kBlockGap;
    shrinkPicturesToFit(column, body.height);
    const double columnBottom = stack(column, columnLeft, body.top);
    const BlockRow& notesRow = rowOf(Region::Notes);
    const double leastNotes = leastNotesHeight(notesRow);
    const bool notesInColumn = body.bottom() - columnBottom - kBlockGap >= leastNotes;
    const double pictureHeight = std::min(pictureRoom * kPictureAspect,
                                          (notesInColumn ? body.height : body.height - leastNotes - kBlockGap) - wideHeight);
    WorksheetBlock picture = blockOf(rowOf(Region::Picture), content, pictureHeight / kPictureAspect);
    picture.box.left = body.left;
    picture.box.top = body.top;
    sheet.blocks.push_back(picture);
    sheet.blocks.insert(sheet.blocks.end(), column.begin(), column.end());
    double beneath = picture.box.bottom();
    if (!wide.empty()) {
        beneath = stack(wide, body.left, beneath + kBlockGap);
        sheet.blocks.insert(sheet.blocks.end(), wide.begin(), wide.end());
    }
    const SheetBox notes = notesInColumn
        ? SheetBox{columnLeft, columnBottom + kBlockGap, kColumnWidth, body.bottom() - columnBottom - kBlockGap}
        : SheetBox{body.left, beneath + kBlockGap, pictureRoom, body.bottom() - beneath - kBlockGap};
    sheet.blocks.push_back(notesIn(notesRow, content, notes));
}

} // namespace

const WorksheetBlock* Worksheet::find(WorksheetBlockKind kind) const
{
    const auto found = std::find_if(blocks.begin(), blocks.end(), [&](const WorksheetBlock& block) { return block.kind == kind; });
    return found == blocks.end() ? nullptr : &*found;
}

std::string settingLine(std::string_view caption, std::string_view value)
{
    return std::string(caption).append(kSettingSeparator).append(value);
}

Worksheet describeWorksheet(const WorksheetContent& content, SheetOrientation orientation)
{
    Worksheet sheet;
    sheet.orientation = orientation;
    const bool upright = orientation == SheetOrientation::Upright;
    sheet.width = upright ? kSheetShortSide : kSheetLongSide;
    sheet.height = upright ? kSheetLongSide : kSheetShortSide;
    const SheetBox inside{sheet.margin, sheet.margin, sheet.width - 2 * sheet.margin, sheet.height - 2 * sheet.margin};

    std::vector<WorksheetBlock> head = blocksOf(Region::Head, content, inside.width);
    const double headBottom = stack(head, inside.left, inside.top);
    sheet.blocks = std::move(head);
    const SheetBox body{inside.left, headBottom + kBlockGap, inside.width, inside.bottom() - headBottom - kBlockGap};
    if (upright) {
        arrangeUpright(sheet, content, body);
    } else {
        arrangeAcross(sheet, content, body);
    }
    std::stable_sort(sheet.blocks.begin(), sheet.blocks.end(),
                     [](const WorksheetBlock& a, const WorksheetBlock& b) { return readingPlace(a) < readingPlace(b); });
    return sheet;
}

} // namespace umlenkmagnet
