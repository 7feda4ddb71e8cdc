// The worksheet that the window and the page print: on A4 upright and across, with and
// without a comparison and the diagram, every block inside the margins, none over another,
// the pictures in their proportions, every line in its block, and the sheet well filled.
#include "embedded_picture.h"
#include "simulation/simulation_model.h"
#include "simulation/worksheet_content.h"
#include "words/electron_table_text.h"
#include "words/solution_code.h"
#include "words/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

using namespace umlenkmagnet;

namespace {

// Slack for rounding, in the sheet's unit of millimetres (A4 is 210 by 297): an edge computed to
// lie exactly on a margin may miss it by a last binary digit and still pass.
constexpr double kTolerance = 1e-9;

// The settings as the window's controls show the example's, with the gradient off.
const std::vector<ShownSetting> kShownSettings{
    {"Magnetfeld B", "0,630"},
    {"Dispersion der Geschwindigkeiten", "8,0 %"},
    {"Magnetfeldgradient", "aus"},
    {"Position des Targets", "650"},
};

// Gives the one model that most tests here share. Its state outlives each test, so a test that
// needs a certain run or none has to reset the model first, as contentOf does.
SimulationModel& model()
{
    // Built at the first call and kept for the process, so the gradient field map is decoded once.
    // The uniform map is handed over as a function, not as a decoded picture.
    static SimulationModel shown(decodePicture(kGradientFieldMap), [] { return decodePicture(kUniformFieldMap); });
    return shown;
}

// What the sheet shows after the example's run without gradient, with the example held
// beneath it where asked.
WorksheetContent contentOf(bool comparison, bool diagram, bool electrons = false)
{
    SimulationModel& shown = model();
    // Clears what the previous caller left in the shared model. A comparison held for one case
    // would otherwise show up as a legend in a case that expects none.
    shown.reset();
    TracerSettings settings = exampleSettings();
    if (comparison) {
        // Must come before the gradient is switched off below: the comparison is held with the
        // example's settings unchanged, the live run differs from it in the gradient.
        shown.holdComparison(settings);
    }
    settings.gradientOn = false;
    shown.run(settings);
    // The model keeps this run after the return, so a test can read the expected figures from
    // model() as long as nothing calls contentOf or reset in between.
    return worksheetContent(shown, "Umlenkmagnet mit steigendem Gradienten", kShownSettings, {diagram, electrons}, ",");
}

// The area two boxes share, 0 where they are apart or only touch: a box from 0 to 10 and one from
// 10 to 15 give a width of min(10, 15) - max(0, 10) = 0.
double overlap(const SheetBox& a, const SheetBox& b)
{
    const double width = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const double height = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    // Both lengths are tested before they are multiplied, since boxes apart in both directions
    // have two negative ones: -2 times -3 would pass for an overlap of 6.
    return width > 0 && height > 0 ? width * height : 0;
}

// The texts of a block's lines in order. A block that is not on the sheet gives an empty list, so
// a comparison with expected texts fails instead of reading through null.
std::vector<std::string> textsOf(const WorksheetBlock* block)
{
    std::vector<std::string> texts;
    if (block != nullptr) {
        for (const WorksheetLine& line : block->lines) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

// The parameters are the orientation, whether a comparison is held and whether the diagram is
// shown, in the order in which the test unpacks them.
class WorksheetLayout : public testing::TestWithParam<std::tuple<SheetOrientation, bool, bool>> {};

TEST_P(WorksheetLayout, FillsTheSheetInsideItsMarginsWithNoBlockOverAnother)
{
    const auto [orientation, comparison, diagram] = GetParam();
    const Worksheet sheet = describeWorksheet(contentOf(comparison, diagram), orientation);
    const bool upright = orientation == SheetOrientation::Upright;
    EXPECT_EQ(sheet.width, upright ? 210 : 297);
    EXPECT_EQ(sheet.height, upright ? 297 : 210);
    EXPECT_GE(sheet.margin, 10);

    // Starts at the far corner, so that the first box replaces both left and top. The right and
    // bottom edges are gathered in variables of their own, because a box stores its width and
    // height, not those edges.
    SheetBox covered{sheet.width, sheet.height, 0, 0};
    double right = 0;
    double bottom = 0;
    double blocksArea = 0;
    for (std::size_t i = 0; i < sheet.blocks.size(); ++i) {
        const WorksheetBlock& block = sheet.blocks[i];
        const SheetBox& box = block.box;
        EXPECT_GT(box.width, 0) << block.name;
        EXPECT_GT(box.height, 0) << block.name;
        EXPECT_GE(box.left, sheet.margin - kTolerance) << block.name;
        EXPECT_GE(box.top, sheet.margin - kTolerance) << block.name;
        EXPECT_LE(box.right(), sheet.width - sheet.margin + kTolerance) << block.name;
        EXPECT_LE(box.bottom(), sheet.height - sheet.margin + kTolerance) << block.name;
        // Lines are stacked at lineHeight from the top of the box, so their count times that
        // height must fit. A block without lines, such as the picture, passes with 0.
        EXPECT_LE(static_cast<double>(block.lines.size()) * block.lineHeight, box.height + kTolerance) << block.name;
        EXPECT_LE(block.fontSize, block.lineHeight) << block.name;
        // Starting after i takes each pair once, which is enough as overlap gives the same for
        // either order. There is no slack here: even an overlap of rounding size fails.
        for (std::size_t j = i + 1; j < sheet.blocks.size(); ++j) {
            EXPECT_EQ(overlap(box, sheet.blocks[j].box), 0) << block.name << " over " << sheet.blocks[j].name;
        }
        covered.left = std::min(covered.left, box.left);
        covered.top = std::min(covered.top, box.top);
        right = std::max(right, box.right());
        bottom = std::max(bottom, box.bottom());
        // A plain sum is right only because the blocks do not overlap; shared area would be
        // counted twice and make the sheet look fuller than it is.
        blocksArea += box.width * box.height;
    }
    const double sheetArea = sheet.width * sheet.height;
    // With margins of at least 10 the outline can reach at most 190 x 277 = 52630 of the sheet's
    // 62370, about 84 %, so 70 % leaves little room for an empty strip.
    EXPECT_GE((right - covered.left) * (bottom - covered.top), 0.7 * sheetArea);
    // The blocks themselves, not only their outline, take most of the sheet.
    EXPECT_GE(blocksArea, 0.6 * sheetArea);

    const WorksheetBlock* picture = sheet.find(WorksheetBlockKind::Picture);
    // An assertion, not an expectation: the lines after it read through the pointer, so the test
    // has to end here if the block is absent.
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->box.height / picture->box.width, 680.0 / 720.0, kTolerance);
    EXPECT_TRUE(picture->lines.empty());
    // The picture is the sheet's largest part: at least half its width upright, more across.
    EXPECT_GE(picture->box.width, upright ? 120 : 130);
    const WorksheetBlock* shownDiagram = sheet.find(WorksheetBlockKind::Diagram);
    // Checks both directions: a diagram that was asked for must be there, and one that was not
    // must be absent.
    EXPECT_EQ(shownDiagram != nullptr, diagram);
    if (shownDiagram != nullptr) {
        // The diagram keeps 400 to 640, so the least width accepted below, 80, means a height of
        // 50.
        EXPECT_NEAR(shownDiagram->box.height / shownDiagram->box.width, 400.0 / 640.0, kTolerance);
        EXPECT_GE(shownDiagram->box.width, 80);
    }
    EXPECT_EQ(sheet.find(WorksheetBlockKind::Legend) != nullptr, comparison);

    const WorksheetBlock* notes = sheet.find(WorksheetBlockKind::Notes);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(textsOf(notes), std::vector<std::string>{"Notizen"});
    EXPECT_GE(notes->ruledLines, 3);
    EXPECT_GE(notes->ruleSpacing, 7);
    // The heading takes one line and the ruled lines follow beneath it. The least accepted, 3
    // lines at 7 apart, needs 21 besides the heading.
    EXPECT_LE(notes->lineHeight + notes->ruledLines * notes->ruleSpacing, notes->box.height + kTolerance);
    EXPECT_GE(notes->box.width, 80);
}

// Two orientations, with and without comparison, with and without diagram: 2 x 2 x 2 = 8 cases.
INSTANTIATE_TEST_SUITE_P(BothOrientationsWithAndWithoutComparisonAndDiagram, WorksheetLayout,
                         testing::Combine(testing::Values(SheetOrientation::Upright, SheetOrientation::Across),
                                          testing::Bool(), testing::Bool()));

TEST(Worksheet, ShowsItsBlocksInTheOrderOfReadingWithTheirTexts)
{
    for (const SheetOrientation orientation : {SheetOrientation::Upright, SheetOrientation::Across}) {
        const Worksheet sheet = describeWorksheet(contentOf(true, true), orientation);
        std::vector<WorksheetBlockKind> kinds;
        for (const WorksheetBlock& block : sheet.blocks) {
            kinds.push_back(block.kind);
        }
        // The order of the list is the order of reading and is the same for both orientations,
        // whatever place on the sheet each block gets.
        EXPECT_EQ(kinds, (std::vector<WorksheetBlockKind>{
                             WorksheetBlockKind::Title, WorksheetBlockKind::NameAndDate, WorksheetBlockKind::Picture,
                             WorksheetBlockKind::Settings, WorksheetBlockKind::AtTarget, WorksheetBlockKind::Legend,
                             WorksheetBlockKind::Diagram, WorksheetBlockKind::Notes}));
        EXPECT_EQ(textsOf(sheet.find(WorksheetBlockKind::Title)),
                  std::vector<std::string>{"Umlenkmagnet mit steigendem Gradienten"});
        EXPECT_TRUE(sheet.find(WorksheetBlockKind::Title)->lines.front().heading);
        const std::vector<std::string> name = textsOf(sheet.find(WorksheetBlockKind::NameAndDate));
        ASSERT_EQ(name.size(), 1U);
        // rfind with position 0 can match only at the very start, so this asks whether the line
        // begins with the text.
        EXPECT_EQ(name.front().rfind("Name: ___", 0), 0U) << name.front();
        EXPECT_NE(name.front().find("Datum: ___"), std::string::npos) << name.front();
        EXPECT_EQ(textsOf(sheet.find(WorksheetBlockKind::Settings)),
                  (std::vector<std::string>{"Magnetfeld B: 0,630", "Dispersion der Geschwindigkeiten: 8,0 %",
                                            "Magnetfeldgradient: aus", "Position des Targets: 650"}));
        // "Am Target" of the live tracks, then the comparison's, each part under its heading.
        const WorksheetBlock* atTarget = sheet.find(WorksheetBlockKind::AtTarget);
        // Read from the shared model after contentOf has run it, so these are the figures of the
        // very run the sheet was made from.
        const SpotReadout spot = model().spotReadout();
        std::vector<WorksheetLine> expected{{"Am Target", true}};
        for (const std::string& line : spot.lines) {
            expected.push_back({line, false});
        }
        expected.push_back({"Vergleich", true});
        for (const std::string& line : spot.comparisonLines) {
            expected.push_back({line, false});
        }
        EXPECT_EQ(atTarget->lines, expected);
        // Two headings and six lines of readout. Without this count the comparison above would
        // also pass if the model gave no lines at all.
        EXPECT_EQ(expected.size(), 8U);
    }
}

// A long line is broken between words into lines that fit the block, and all its words stay.
TEST(Worksheet, BreaksTheLegendsLinesBetweenWordsToTheColumnsWidth)
{
    const WorksheetContent content = contentOf(true, false);
    // Both entries are read by index at the end, so the test must stop here if there are not two.
    ASSERT_EQ(content.legend.size(), 2U);
    for (const SheetOrientation orientation : {SheetOrientation::Upright, SheetOrientation::Across}) {
        const Worksheet sheet = describeWorksheet(content, orientation);
        const WorksheetBlock* legend = sheet.find(WorksheetBlockKind::Legend);
        ASSERT_NE(legend, nullptr);
        // More lines than entries means that at least one entry was really broken; otherwise the
        // checks below would say nothing about breaking.
        EXPECT_GT(legend->lines.size(), content.legend.size());
        std::string joined;
        for (const WorksheetLine& line : legend->lines) {
            EXPECT_FALSE(line.text.empty());
            EXPECT_NE(line.text.front(), ' ');
            // Reckons half the font size for each byte: 40 bytes at size 3 come to 60. An umlaut
            // in UTF-8 counts as two bytes, which errs towards the wider.
            EXPECT_LE(line.text.size() * 0.5 * legend->fontSize, legend->box.width) << line.text;
            joined += joined.empty() ? line.text : " " + line.text;
        }
        // Joining with single spaces restores the original only if each break replaced one space.
        // A word lost, repeated or cut in two would show as a difference.
        EXPECT_EQ(joined, content.legend[0] + " " + content.legend[1]);
    }
}

// The electrons' table while its panel shows: in the sheet's reading order before the notes,
// its title, headings, rows and lines under it the core's own, every cell inside the block
// and beside or beneath the others, each line within its cell, at no less than 7 pt. The
// picture gives way but stays the sheet's largest part. The diagram's panel takes the
// electrons' place on the screen, so the sheet shows one of them.
class WorksheetElectrons : public testing::TestWithParam<std::tuple<SheetOrientation, bool>> {};

TEST_P(WorksheetElectrons, SetsTheCoresTableInColumnsOnTheSheet)
{
    const auto [orientation, comparison] = GetParam();
    const Worksheet sheet = describeWorksheet(contentOf(comparison, false, true), orientation);
    // Only valid because contentOf above has just run the model; before a run there is no table to
    // dereference.
    const ElectronTable table = *model().shownElectronTable();
    std::vector<WorksheetBlockKind> kinds;
    for (const WorksheetBlock& block : sheet.blocks) {
        kinds.push_back(block.kind);
        EXPECT_LE(block.box.bottom(), sheet.height - sheet.margin + kTolerance) << block.name;
        EXPECT_LE(block.box.right(), sheet.width - sheet.margin + kTolerance) << block.name;
        for (const WorksheetBlock& other : sheet.blocks) {
            // The inner loop visits all blocks, so the block itself is left out by its address; it
            // would overlap itself fully.
            EXPECT_TRUE(&other == &block || overlap(block.box, other.box) == 0) << block.name << " over " << other.name;
        }
    }
    // The second from the end: the table stands directly before the notes.
    EXPECT_EQ(kinds.end()[-2], WorksheetBlockKind::Electrons);
    EXPECT_EQ(kinds.back(), WorksheetBlockKind::Notes);
    const WorksheetBlock* electrons = sheet.find(WorksheetBlockKind::Electrons);
    ASSERT_NE(electrons, nullptr);
    EXPECT_EQ(electrons->name, "electrons");
    // The table's texts are held in its cells, so the block's own list of lines stays empty.
    EXPECT_TRUE(electrons->lines.empty());
    // Turns 7 pt into millimetres, at 72 points to the inch of 25.4: about 2.47.
    EXPECT_GE(electrons->fontSize, 7 * 25.4 / 72);
    EXPECT_LE(electrons->fontSize, electrons->lineHeight);
    EXPECT_GE(sheet.find(WorksheetBlockKind::Picture)->box.width, 100);
    EXPECT_GE(sheet.find(WorksheetBlockKind::Notes)->ruledLines, 3);

    // The cells' texts in reading order, each cell's lines joined again.
    std::vector<std::string> texts;
    for (const WorksheetCell& cell : electrons->cells) {
        std::string joined;
        for (const WorksheetLine& line : cell.lines) {
            joined += joined.empty() ? line.text : " " + line.text;
            EXPECT_LE(static_cast<double>(line.text.size()) * 0.5 * electrons->fontSize, cell.box.width + kTolerance)
                << line.text;
        }
        texts.push_back(joined);
        EXPECT_LE(static_cast<double>(cell.lines.size()) * electrons->lineHeight, cell.box.height + kTolerance) << joined;
        // Cell boxes count from the block's own corner, not from the sheet's, hence the bounds 0
        // and the block's width and height.
        EXPECT_GE(cell.box.left, -kTolerance) << joined;
        EXPECT_LE(cell.box.right(), electrons->box.width + kTolerance) << joined;
        EXPECT_LE(cell.box.bottom(), electrons->box.height + kTolerance) << joined;
        for (const WorksheetCell& other : electrons->cells) {
            EXPECT_TRUE(&other == &cell || overlap(cell.box, other.box) == 0) << joined;
        }
    }
    // Built in the order the cells are expected in: title, column headings, the rows one after
    // another, then the footer's lines.
    std::vector<std::string> expected{"Elektronen"};
    const ElectronCells headings = electronColumnHeadings();
    expected.insert(expected.end(), headings.begin(), headings.end());
    for (const ElectronRow& row : table.rows) {
        const ElectronCells cells = electronCells(row, ",");
        expected.insert(expected.end(), cells.begin(), cells.end());
    }
    const std::vector<std::string> footer = electronTableFooter(table, ",");
    expected.insert(expected.end(), footer.begin(), footer.end());
    EXPECT_EQ(texts, expected);
    // The title and the headings bold, the figures at their columns' right edges, and each
    // row's cells side by side at one height.
    EXPECT_TRUE(electrons->cells.front().lines.front().heading);
    EXPECT_FALSE(electrons->cells.front().alignRight);
    // Row 0 is the headings and the electrons follow from 1, so the loop runs up to and including
    // the number of rows.
    for (std::size_t row = 0; row <= table.rows.size(); ++row) {
        // Cell 0 is the title, which shifts everything by one: the headings begin at 1, the first
        // electron's cells at 1 + kElectronColumnCount.
        const std::size_t first = 1 + row * kElectronColumnCount;
        for (std::size_t column = 0; column < kElectronColumnCount; ++column) {
            const WorksheetCell& cell = electrons->cells.at(first + column);
            EXPECT_TRUE(cell.alignRight);
            EXPECT_EQ(cell.lines.front().heading, row == 0);
            EXPECT_EQ(cell.box.top, electrons->cells.at(first).box.top);
            if (column > 0) {
                // Strictly greater, so neighbouring columns need a gap between them and may not
                // merely touch.
                EXPECT_GT(cell.box.left, electrons->cells.at(first + column - 1).box.right());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientationsWithAndWithoutComparison, WorksheetElectrons,
                         testing::Combine(testing::Values(SheetOrientation::Upright, SheetOrientation::Across),
                                          testing::Bool()));

// Before the first run there are no electrons to show, and the sheet has no table.
TEST(Worksheet, ShowsNoTableBeforeTheFirstRun)
{
    SimulationModel& shown = model();
    shown.reset();
    // The table is asked for here, so its absence comes from the missing run. The last check is
    // the reverse: there has been a run, but the table is not asked for.
    const WorksheetContent content = worksheetContent(shown, "Umlenkmagnet", kShownSettings, {false, true}, ",");
    EXPECT_FALSE(content.electrons.has_value());
    EXPECT_EQ(describeWorksheet(content, SheetOrientation::Upright).find(WorksheetBlockKind::Electrons), nullptr);
    EXPECT_EQ(describeWorksheet(contentOf(false, false, false), SheetOrientation::Across).find(WorksheetBlockKind::Electrons),
              nullptr);
}

// A task opened at start stands across the sheet's head, beneath the name, with the line for
// the code, which a solved run fills in; the picture still takes most of the width.
TEST(Worksheet, CarriesTheOpenTaskWithALineForTheCode)
{
    // A model of its own, so that the task does not stay in the shared one, which the end of this
    // test expects to be without a task.
    SimulationModel tasked(decodePicture(kGradientFieldMap), [] { return decodePicture(kUniformFieldMap); });
    const Task task{exampleSettings(), {Setting::FieldScale}, Goal{5, 3}, "Bei welchem Feld treffen alle 5 Elektronen?"};
    tasked.start({task.start, true, std::nullopt, task});
    TracerSettings solution = task.start;
    // A field position that meets the goal; the code appears on the sheet only after such a run.
    solution.fieldScalePosition = 603;
    const std::string goal = "Ziel: alle 5 Elektronen treffen das Target, der Fleck ist höchstens 3 px breit.";
    // The order matters, as the model keeps its last run: the blank line is checked before
    // anything has run, the filled one after the solution.
    const std::pair<std::optional<TracerSettings>, std::string> runs[] = {
        {std::nullopt, "Code: ____________"}, {solution, "Code: " + makeCode(task, solution)}};
    for (const auto& [run, codeLine] : runs) {
        if (run) {
            tasked.run(*run);
        }
        const WorksheetContent content = worksheetContent(tasked, "Umlenkmagnet", kShownSettings, {false, false}, ",");
        EXPECT_EQ(content.task, (std::vector<WorksheetLine>{
                                    {"Aufgabe", true}, {task.question, false}, {goal, false}, {codeLine, false}}));
        for (const SheetOrientation orientation : {SheetOrientation::Upright, SheetOrientation::Across}) {
            const Worksheet sheet = describeWorksheet(content, orientation);
            const WorksheetBlock* shown = sheet.find(WorksheetBlockKind::Task);
            ASSERT_NE(shown, nullptr);
            // The question and the goal may be broken into several lines, so the code's line is
            // looked for at the end and not at a fixed index.
            EXPECT_EQ(textsOf(shown).back(), codeLine);
            // The full width between the margins: with a margin of 10 that is 190 upright and 277
            // across.
            EXPECT_EQ(shown->box.width, sheet.width - 2 * sheet.margin);
            EXPECT_GT(shown->box.top, sheet.find(WorksheetBlockKind::NameAndDate)->box.top);
            EXPECT_LE(shown->box.bottom(), sheet.find(WorksheetBlockKind::Picture)->box.top);
            EXPECT_GE(sheet.find(WorksheetBlockKind::Picture)->box.width, 120);
            for (const WorksheetBlock& other : sheet.blocks) {
                EXPECT_TRUE(&other == shown || overlap(other.box, shown->box) == 0) << other.name;
                EXPECT_LE(other.box.bottom(), sheet.height - sheet.margin + kTolerance) << other.name;
            }
        }
    }
    EXPECT_TRUE(worksheetContent(model(), "Umlenkmagnet", kShownSettings, {false, false}, ",").task.empty());
}

// The same form, caption, colon, space and value, that the sheet's settings block is expected to
// show.
TEST(Worksheet, NamesASettingByItsCaptionBeforeItsValue)
{
    EXPECT_EQ(settingLine("Magnetfeld B", "0,630"), "Magnetfeld B: 0,630");
    EXPECT_EQ(settingLine("Position des Targets", "400"), "Position des Targets: 400");
}

} // namespace
