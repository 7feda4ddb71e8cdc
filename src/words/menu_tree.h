#pragma once

#include "words/interface_texts.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// What an item of the menus does. The window's menu bar and the page's menu button list the
// same items in the same order, and the drawing area's menu offers those of them that act on
// the drawing area; each front end binds a command to its own handler.
enum class MenuCommand {
    SavePicture,
    SaveTracks,
    SaveElectrons,
    Print,
    Quit,
    CopyPicture,
    HoldComparison,
    ClearComparison,
    OpenDiagram,
    Electrons,
    Motion,
    Probe,
    Larger,
    Smaller,
    OriginalSize,
    FullScreen,
    Info,
    Guide,
    Physics,
    Shortcuts,
    About,
    Share,
    SetTask,
    CheckCode,
};

// Which front ends offer an item: the page cannot end the program, and leaves the zoom to
// the browser, whose own zoom enlarges the page's text as well.
enum class MenuPlace { Both, WindowOnly };

enum class FrontEnd { Window, Page };

/// Whether a front end offers what is offered at that place.
constexpr bool offeredIn(MenuPlace place, FrontEnd frontEnd)
{
    return place == MenuPlace::Both || frontEnd == FrontEnd::Window;
}

// One item of the menus: what it does, its text, its keys and where it is offered.
struct MenuItem {
    MenuCommand command;
    InterfaceText text;
    // The key that chooses it while its menu is closed, in Qt's portable notation ("Ctrl+S",
    // "F11"), which the page reads too; empty where there is none.
    std::string_view keys;
    MenuPlace place = MenuPlace::Both;
    // Whether it acts on the simulation, and is therefore out of reach while "Info" covers it,
    // as the simulation's controls are.
    bool actsOnSimulation = true;
    // Whether it switches a view on and off, and so shows whether the view is on: a tick in
    // the window, aria-checked in the page.
    bool showsState = false;
    // A further key that chooses it too, in the same notation, for keyboards on which the
    // first needs Shift; the list of keys leaves it out, as it names the key on a German
    // keyboard. Empty where there is none.
    std::string_view moreKeys = {};
};

// One menu of the menu bar: its title and its items, in order.
struct Menu {
    InterfaceText title;
    std::span<const MenuItem> items;
};

/// The menus in their order: Datei, Bearbeiten, Vergleich, Aufgabe, Ansicht, Hilfe.
std::span<const Menu> menuTree();

/// The item that carries out the command; every command has one.
const MenuItem& menuItem(MenuCommand command);

// A key that is not a menu item's, with what it does, for the list of keys. The keys are
// written as keysText writes them, or in words where they stand for a group.
struct KeyUse {
    std::string_view keys;
    InterfaceText meaning;
    MenuPlace place = MenuPlace::Both;
};

/// The key that opens the window's menu bar, which the list of keys names too.
inline constexpr std::string_view kMenuBarKeys = "F10";

/// The keys that work beside the menu items' own, in the order the list of keys gives them.
std::span<const KeyUse> otherKeys();

/// Keys in Qt's portable notation as the German keyboard names them: "Ctrl+S" is "Strg+S",
/// "Shift+F10" is "Umschalt+F10".
std::string keysText(std::string_view keys);

// One line of the list of keys: the keys as a German keyboard names them, and what they do.
struct ShortcutLine {
    std::string keys;
    std::string meaning;
};

/// The list of keys of a front end: the menu items' in the menus' order, each with its text
/// without the dots that announce a dialog, then the others.
std::vector<ShortcutLine> shortcutLines(FrontEnd frontEnd);

} // namespace umlenkmagnet
