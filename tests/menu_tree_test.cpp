// The menus that the window's menu bar and the page's menu button both list, the list of
// keys that both front ends show from them, the lesson's steps of their "Anleitung" and what
// "Über Umlenkmagnet" says.
#include "words/about.h"
#include "words/guide.h"
#include "words/menu_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace umlenkmagnet;

namespace {

TEST(MenuTree, ListsTheMenusInTheirOrderAndEachCommandOnce)
{
    std::vector<std::string_view> titles;
    std::map<MenuCommand, int> seen;
    for (const Menu& menu : menuTree()) {
        titles.push_back(menu.title.text);
        EXPECT_FALSE(menu.items.empty()) << menu.title.text;
        for (const MenuItem& item : menu.items) {
            ++seen[item.command];
            EXPECT_EQ(&menuItem(item.command), &item);
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string_view>{"Datei", "Bearbeiten", "Vergleich", "Aufgabe", "Ansicht", "Hilfe"}));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(MenuCommand::CheckCode) + 1);
    for (const auto& [command, count] : seen) {
        EXPECT_EQ(count, 1) << static_cast<int>(command);
    }
    EXPECT_EQ(menuTree().front().items.front().text.text, "Bild speichern …");
    EXPECT_EQ(menuItem(MenuCommand::About).text.text, "Über Umlenkmagnet");
}

TEST(MenuTree, KeepsWhatActsOnTheWindowInReachOfInfo)
{
    struct Case {
        MenuCommand command;
        bool actsOnSimulation;
        MenuPlace place;
    };
    const Case cases[] = {
        {MenuCommand::SavePicture, true, MenuPlace::Both},     {MenuCommand::HoldComparison, true, MenuPlace::Both},
        {MenuCommand::OpenDiagram, true, MenuPlace::Both},     {MenuCommand::Info, true, MenuPlace::Both},
        {MenuCommand::Quit, false, MenuPlace::WindowOnly},     {MenuCommand::Larger, false, MenuPlace::WindowOnly},
        {MenuCommand::FullScreen, false, MenuPlace::Both},     {MenuCommand::Guide, false, MenuPlace::Both},
        {MenuCommand::Shortcuts, false, MenuPlace::Both},      {MenuCommand::About, false, MenuPlace::Both},
    };
    for (const Case& c : cases) {
        const MenuItem& item = menuItem(c.command);
        EXPECT_EQ(item.actsOnSimulation, c.actsOnSimulation) << item.text.text;
        EXPECT_EQ(item.place, c.place) << item.text.text;
    }
}

// The physics' items stand among the others in their menus' order.
TEST(MenuTree, ListsThePhysicsItemsInTheirPlaces)
{
    const std::map<std::string_view, std::vector<std::string_view>> expected{
        {"Datei", {"Bild speichern …", "Bahnen speichern …", "Elektronen speichern …", "Teilen …", "Drucken …", "Beenden"}},
        {"Ansicht",
         {"Diagramm …", "Elektronen", "Bewegung", "Feldsonde", "Größer", "Kleiner", "Originalgröße", "Vollbild"}},
        {"Hilfe", {"Info", "Anleitung", "Die Physik dahinter", "Tastenkürzel", "Über Umlenkmagnet"}},
    };
    std::size_t checked = 0;
    for (const Menu& menu : menuTree()) {
        const auto found = expected.find(menu.title.text);
        if (found == expected.end()) {
            continue;
        }
        std::vector<std::string_view> texts;
        for (const MenuItem& item : menu.items) {
            texts.push_back(item.text.text);
        }
        EXPECT_EQ(texts, found->second) << menu.title.text;
        ++checked;
    }
    EXPECT_EQ(checked, expected.size());
}

// The three views that are switched on and off show their state, and only they; they show
// the simulation, so "Info" puts them out of reach, as it does the save of the electrons'
// table, while "Die Physik dahinter" is help and stays.
TEST(MenuTree, MarksThePhysicsViewsAsSwitchedOnAndOff)
{
    struct Case {
        MenuCommand command;
        bool showsState;
        bool actsOnSimulation;
        std::string_view action;
    };
    const Case cases[] = {
        {MenuCommand::Electrons, true, true, "electrons"},
        {MenuCommand::Motion, true, true, "motion"},
        {MenuCommand::Probe, true, true, "probe"},
        {MenuCommand::SaveElectrons, false, true, "saveElectrons"},
        {MenuCommand::Physics, false, false, "physics"},
        {MenuCommand::OpenDiagram, false, true, "openDiagram"},
        {MenuCommand::FullScreen, false, false, "fullScreen"},
    };
    for (const Case& c : cases) {
        const MenuItem& item = menuItem(c.command);
        EXPECT_EQ(item.showsState, c.showsState) << item.text.text;
        EXPECT_EQ(item.actsOnSimulation, c.actsOnSimulation) << item.text.text;
        EXPECT_EQ(item.place, MenuPlace::Both) << item.text.text;
        EXPECT_EQ(item.text.name, c.action) << item.text.text;
    }
    int switched = 0;
    for (const Menu& menu : menuTree()) {
        switched += static_cast<int>(std::count_if(menu.items.begin(), menu.items.end(),
                                                   [](const MenuItem& item) { return item.showsState; }));
    }
    EXPECT_EQ(switched, 3);
}

TEST(MenuTree, NamesKeysAsAGermanKeyboardDoes)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Ctrl+S", "Strg+S"}, {"Ctrl++", "Strg++"}, {"Ctrl+-", "Strg+-"},   {"F11", "F11"},
        {"Escape", "Esc"},    {"Shift+F10", "Umschalt+F10"}, {"Ctrl+Shift+P", "Strg+Umschalt+P"}, {"", ""},
    };
    for (const auto& [keys, text] : cases) {
        EXPECT_EQ(keysText(keys), text) << keys;
    }
}

TEST(MenuTree, ListsEachFrontEndsKeysFromTheOneTable)
{
    const std::vector<ShortcutLine> window = shortcutLines(FrontEnd::Window);
    const std::vector<ShortcutLine> page = shortcutLines(FrontEnd::Page);
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(window.front().keys, "Strg+S");
    EXPECT_EQ(window.front().meaning, "Bild speichern");
    std::set<std::string> windowKeys;
    std::set<std::string> pageKeys;
    for (const ShortcutLine& line : window) {
        EXPECT_TRUE(windowKeys.insert(line.keys).second) << line.keys << " twice";
    }
    for (const ShortcutLine& line : page) {
        EXPECT_TRUE(pageKeys.insert(line.keys).second) << line.keys << " twice";
    }
    // The page has every key of the window but those of what the window alone offers.
    for (const std::string& keys : {"Strg+Q", "Strg++", "Strg+-", "Strg+0", "F10"}) {
        EXPECT_TRUE(windowKeys.contains(keys)) << keys;
        EXPECT_FALSE(pageKeys.contains(keys)) << keys;
    }
    for (const std::string& keys : pageKeys) {
        EXPECT_TRUE(windowKeys.contains(keys)) << keys;
    }
    EXPECT_EQ(window.size(), page.size() + 5);
}

} // namespace

namespace {

// "Anleitung" shows the guide's lesson steps as plain text, in the guide's order.
TEST(Guide, GivesTheLessonsStepsAsPlainText)
{
    EXPECT_EQ(guideLessonHeading(), "Die Stunde Schritt für Schritt");
    const std::span<const std::string_view> steps = guideLessonSteps();
    ASSERT_GE(steps.size(), 4u);
    const std::string_view firstWords[] = {"Beispiel.", "Vergleich festhalten.", "Gradient aus.", "Diagramm."};
    for (std::size_t i = 0; i < std::size(firstWords); ++i) {
        EXPECT_TRUE(steps[i].starts_with(firstWords[i])) << steps[i];
    }
    for (const std::string_view step : steps) {
        EXPECT_EQ(step.find("**"), std::string_view::npos) << step;
        EXPECT_EQ(step.find('`'), std::string_view::npos) << step;
        EXPECT_EQ(step.find("!["), std::string_view::npos) << step;
        EXPECT_EQ(step.find("  "), std::string_view::npos) << step;
    }
}

// The steps are the guide's numbered items alone; what follows the list comes after them.
TEST(Guide, KeepsTheClosingNotesApartFromTheSteps)
{
    EXPECT_EQ(guideLessonSteps().size(), 5u);
    EXPECT_TRUE(guideLessonSteps().back().starts_with("Selbst probieren.")) << guideLessonSteps().back();
    const std::span<const std::string_view> notes = guideLessonNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes.front().starts_with("Ende beendet das Programm")) << notes.front();
}

// The window binds each item's further key beside its own; the list of keys names the first.
TEST(MenuTree, ListsAnItemsFirstKeyAlone)
{
    EXPECT_EQ(menuItem(MenuCommand::Larger).moreKeys, "Ctrl+=");
    for (const ShortcutLine& line : shortcutLines(FrontEnd::Window)) {
        EXPECT_EQ(line.keys.find('='), std::string::npos) << line.keys;
    }
}

} // namespace

namespace {

// "Über Umlenkmagnet" names the version the build was made as and the licence.
TEST(About, NamesVersionAndLicence)
{
    const std::vector<std::string> lines = aboutLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::string("Umlenkmagnet ") + UMLENKMAGNET_TEST_VERSION);
    EXPECT_NE(lines[2].find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_NE(lines[4].find("qrcode-generator"), std::string::npos);
    EXPECT_NE(lines[4].find("MIT"), std::string::npos);
}

} // namespace
