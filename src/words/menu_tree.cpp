/*
 * Holds the menus and the further keys as constant tables and derives the list of keys from them.
 * Each menu views one of the item arrays, and menuItem searches the same arrays by command, so an
 * item's text, keys and place are written down once. shortcutLines walks the menus and then the
 * other keys, drops what the front end does not offer, and passes the rest through keysText.
 * Nothing here changes at run time, so the functions need no order of calls.
 */
#include "words/menu_tree.h"

#include "words/physics_texts.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace umlenkmagnet {

namespace {

// The last two values of Quit are its place and actsOnSimulation: the page leaves it out, and it
// stays in reach while "Info" shows.
constexpr MenuItem kFileItems[] = {
    {MenuCommand::SavePicture, kSavePictureText, "Ctrl+S"},
    {MenuCommand::SaveTracks, kSaveTracksText, ""},
    {MenuCommand::SaveElectrons, kSaveElectronsText, ""},
    {MenuCommand::Share, kShareText, ""},
    {MenuCommand::Print, kPrintMenuText, "Ctrl+P"},
    {MenuCommand::Quit, kQuitText, "Ctrl+Q", MenuPlace::WindowOnly, false},
};

constexpr MenuItem kEditItems[] = {
    {MenuCommand::CopyPicture, kCopyPictureText, "Ctrl+C"},
};

constexpr MenuItem kComparisonItems[] = {
    {MenuCommand::HoldComparison, kHoldComparisonText, ""},
    {MenuCommand::ClearComparison, kClearComparisonText, ""},
};

constexpr MenuItem kTaskItems[] = {
    {MenuCommand::SetTask, kSetTaskText, ""},
    {MenuCommand::CheckCode, kCheckCodeText, ""},
};

// The zoom acts on the window, not on the simulation, and so does the full screen; both stay
// in reach while "Info" shows, which they enlarge too. The electrons' panel, the motion and
// the probe show the simulation's tracks and field, and are out of reach with them.
constexpr MenuItem kViewItems[] = {
    {MenuCommand::OpenDiagram, kOpenDiagramText, "Ctrl+D"},
    {.command = MenuCommand::Electrons, .text = kElectronsText, .keys = "", .showsState = true},
    {.command = MenuCommand::Motion, .text = kMotionText, .keys = "", .showsState = true},
    {.command = MenuCommand::Probe, .text = kProbeText, .keys = "", .showsState = true},
    {.command = MenuCommand::Larger,
     .text = kLargerText,
     .keys = "Ctrl++",
     .place = MenuPlace::WindowOnly,
     .actsOnSimulation = false,
     .moreKeys = "Ctrl+="},
    {MenuCommand::Smaller, kSmallerText, "Ctrl+-", MenuPlace::WindowOnly, false},
    {MenuCommand::OriginalSize, kOriginalSizeText, "Ctrl+0", MenuPlace::WindowOnly, false},
    {MenuCommand::FullScreen, kFullScreenText, "F11", MenuPlace::Both, false},
};

constexpr MenuItem kHelpItems[] = {
    {MenuCommand::Info, kInfoMenuText, "F1"},
    {MenuCommand::Guide, kGuideText, "", MenuPlace::Both, false},
    {MenuCommand::Physics, kPhysicsText, "", MenuPlace::Both, false},
    {MenuCommand::Shortcuts, kShortcutsText, "", MenuPlace::Both, false},
    {MenuCommand::About, kAboutText, "", MenuPlace::Both, false},
};

// The menus hold spans, not copies, so the item arrays must outlive them, as these static ones do.
// The order here is also the order of the lines in the list of keys.
constexpr std::array kMenus{
    Menu{kFileMenuText, kFileItems},           Menu{kEditMenuText, kEditItems}, Menu{kComparisonMenuText, kComparisonItems},
    Menu{kTaskText, kTaskItems},
    Menu{kViewMenuText, kViewItems},           Menu{kHelpMenuText, kHelpItems},
};

// These keys pass through keysText as well: "Escape" is listed as "Esc", while a text without a
// plus that is no known key name comes out unchanged.
constexpr KeyUse kOtherKeys[] = {
    {kMenuBarKeys, kMenuBarKeyText, MenuPlace::WindowOnly},
    {kMenuKeysText.text, kDrawingAreaMenuKeyText},
    {"Escape", kCloseInfoKeyText},
    {kTabKeysText.text, kNextControlKeyText},
    {kArrowKeysText.text, kScrollBarStepKeyText},
    {kPageKeysText.text, kScrollBarPageKeyText},
    {kHomeEndKeysText.text, kScrollBarEndKeyText},
    {kPressKeysText.text, kPressButtonKeyText},
};

// The German names of the keys that Qt's portable notation spells in English.
struct KeyName {
    std::string_view portable;
    std::string_view german;
};

constexpr KeyName kKeyNames[] = {{"Ctrl", "Strg"}, {"Shift", "Umschalt"}, {"Escape", "Esc"}};

// The space belongs to the suffix, so that none is left at the end of a shortened text.
constexpr std::string_view kDialogDots = " …";

} // namespace

std::span<const Menu> menuTree()
{
    return kMenus;
}

const MenuItem& menuItem(MenuCommand command)
{
    // The returned reference points into the static tables and stays valid. A command added to
    // MenuCommand without an item still compiles and ends in the exception below.
    for (const Menu& menu : kMenus) {
        const auto found = std::find_if(menu.items.begin(), menu.items.end(),
                                               [command](const MenuItem& item) { return item.command == command; });
        if (found != menu.items.end()) {
            return *found;
        }
    }
    throw std::invalid_argument("a command without a menu item");
}

std::span<const KeyUse> otherKeys()
{
    return kOtherKeys;
}

std::string keysText(std::string_view keys)
{
    std::string text;
    std::size_t begin = 0;
    // "Ctrl++" names the plus key after the plus that joins it: only a plus that follows a
    // key's name joins two keys.
    while (begin < keys.size()) {
        // The search starts one past begin, so a plus at begin counts as a key. "Ctrl++" gives
        // "Ctrl" from 0 to 4, then "+" from 5 to 6, and becomes "Strg++".
        std::size_t end = keys.find('+', begin + 1);
        if (end == std::string_view::npos) {
            end = keys.size();
        }
        const std::string_view key = keys.substr(begin, end - begin);
        const auto* const name = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                              [key](const KeyName& known) { return known.portable == key; });
        // Only a whole key is translated; one without an entry, such as "F11" or "S", is kept as
        // it is.
        text += name == std::end(kKeyNames) ? key : name->german;
        if (end < keys.size()) {
            text += '+';
        }
        // After the last key this is one past the size, which ends the loop.
        begin = end + 1;
    }
    return text;
}

std::vector<ShortcutLine> shortcutLines(FrontEnd frontEnd)
{
    std::vector<ShortcutLine> lines;
    for (const Menu& menu : kMenus) {
        for (const MenuItem& item : menu.items) {
            // An item without keys gets no line, and for the page neither does one that is
            // WindowOnly, such as Quit with "Ctrl+Q".
            if (!item.keys.empty() && offeredIn(item.place, frontEnd)) {
                std::string_view meaning = item.text.text;
                if (meaning.ends_with(kDialogDots)) {
                    // Only the local view is shortened, by the suffix's length in bytes; the
                    // menu's own text keeps its dots.
                    meaning.remove_suffix(kDialogDots.size());
                }
                lines.push_back({keysText(item.keys), std::string(meaning)});
            }
        }
    }
    for (const KeyUse& use : kOtherKeys) {
        if (offeredIn(use.place, frontEnd)) {
            lines.push_back({keysText(use.keys), std::string(use.meaning.text)});
        }
    }
    return lines;
}

} // namespace umlenkmagnet
