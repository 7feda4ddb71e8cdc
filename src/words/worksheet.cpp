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
// it (upright), or as the notes in whatever room is left.
enum class Region { Head, Picture, Column, Notes };

struct TextStyle {
    double fontSize;
    double lineHeight;
};

// Sizes in millimetres. The texts are as large as a printed page's: 10 pt for the body,
// which pupils read at arm's length, 18 pt for the title.
constexpr TextStyle kTitleStyle{6.4, 9.0};
constexpr TextStyle kNameStyle{4.2, 7.0};
constexpr TextStyle kTextStyle{3.6, 5.2};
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

// One row for each block, in the order in which the sheet is read. A text block whose lines
// are none is left out; a picture (a height for each unit of width) is shown where it says.
struct BlockRow {
    WorksheetBlockKind kind;
    Region region;
    std::string_view name;
    TextStyle style;
    std::vector<WorksheetLine> (*lines)(const WorksheetContent&);
    double aspect = 0;
    bool (*shown)(const WorksheetContent&) = always;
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
    {WorksheetBlockKind::Notes, Region::Notes, "notes", kTextStyle, notesLines},
};

// The characters of UTF-8 text: every byte but those that continue a character.
std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The line broken between words into lines that fit the width; a word longer than the width
// stands on a line of its own.
std::vector<WorksheetLine> brokenToWidth(const WorksheetLine& line, double width, double fontSize)
{
    const auto fitting = static_cast<std::size_t>(std::max(1.0, std::floor(width / (kCharacterWidth * fontSize))));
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
    WorksheetBlock block{row.kind, row.name, {0, 0, width, 0}, {}, row.style.fontSize, row.style.lineHeight, 0, 0};
    for (const WorksheetLine& line : lines) {
        const std::vector<WorksheetLine> broken = brokenToWidth(line, width, row.style.fontSize);
        block.lines.insert(block.lines.end(), broken.begin(), broken.end());
    }
    block.box.height = row.style.lineHeight * static_cast<double>(block.lines.size());
    return block;
}

// The block of the row at that width: a picture keeps its proportions.
WorksheetBlock blockOf(const BlockRow& row, const WorksheetContent& content, double width)
{
    if (row.lines == nullptr) {
        return {row.kind, row.name, {0, 0, width, width * row.aspect}, {}, 0, 0, 0, 0};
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

// Where the blocks of a column are higher than the room, its pictures give way, each by its
// share of their heights, keeping their proportions; the texts keep their size.
void shrinkPicturesToFit(std::vector<WorksheetBlock>& column, double room)
{
    const double excess = stackedHeight(column) - room;
    double picturesHeight = 0;
    for (const WorksheetBlock& block : column) {
        picturesHeight += block.lines.empty() ? block.box.height : 0;
    }
    if (excess <= 0 || picturesHeight <= excess) {
        return;
    }
    const double scale = (picturesHeight - excess) / picturesHeight;
    for (WorksheetBlock& block : column) {
        if (block.lines.empty()) {
            block.box.width *= scale;
            block.box.height *= scale;
        }
    }
}

// Upright: the picture across the sheet's width, as large as the texts below it leave room
// for, and below it two columns of blocks, each block in the one that is shorter so far.
// The notes take the rest of the sheet beneath both columns, or beneath the shorter one
// where that leaves the picture larger.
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
    const BlockRow& notesRow = rowOf(Region::Notes);
    const double leastNotes = leastNotesHeight(notesRow) + kBlockGap;
    const double widest = body.width * kPictureAspect;
    const double besideAll = std::min(widest, body.height - kBlockGap - longest - leastNotes);
    const double beneathShorter = std::min(widest, body.height - kBlockGap - std::max(longest, shortest + leastNotes));
    const bool notesAcross = besideAll >= beneathShorter;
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
    const double notesTop = (notesAcross ? std::max(bottoms[0], bottoms[1]) : bottoms.at(shorter)) + kBlockGap;
    const SheetBox notes = notesAcross
        ? SheetBox{body.left, notesTop, body.width, body.bottom() - notesTop}
        : SheetBox{body.left + static_cast<double>(shorter) * (columnWidth + kBlockGap), notesTop, columnWidth,
                   body.bottom() - notesTop};
    sheet.blocks.push_back(notesIn(notesRow, content, notes));
}

// Across: the picture at the left as high as the sheet allows, the texts in a column at its
// right. The notes follow the texts in the column where they have room, otherwise they
// stand beneath the picture, which then gives way.
void arrangeAcross(Worksheet& sheet, const WorksheetContent& content, const SheetBox& body)
{
    const double pictureRoom = body.width - kColumnWidth - kBlockGap;
    const double columnLeft = body.right() - kColumnWidth;
    std::vector<WorksheetBlock> column = blocksOf(Region::Column, content, kColumnWidth);
    shrinkPicturesToFit(column, body.height);
    const double columnBottom = stack(column, columnLeft, body.top);
    const BlockRow& notesRow = rowOf(Region::Notes);
    const double leastNotes = leastNotesHeight(notesRow);
    const bool notesInColumn = body.bottom() - columnBottom - kBlockGap >= leastNotes;
    const double pictureHeight =
        std::min(pictureRoom * kPictureAspect, notesInColumn ? body.height : body.height - leastNotes - kBlockGap);
    WorksheetBlock picture = blockOf(rowOf(Region::Picture), content, pictureHeight / kPictureAspect);
    picture.box.left = body.left;
    picture.box.top = body.top;
    sheet.blocks.push_back(picture);
    sheet.blocks.insert(sheet.blocks.end(), column.begin(), column.end());
    const SheetBox notes = notesInColumn
        ? SheetBox{columnLeft, columnBottom + kBlockGap, kColumnWidth, body.bottom() - columnBottom - kBlockGap}
        : SheetBox{body.left, picture.box.bottom() + kBlockGap, pictureRoom, body.bottom() - picture.box.bottom() - kBlockGap};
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
