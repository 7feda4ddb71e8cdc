"""The markup of the page's menu and of its help dialogs, made from what the core says about
them (the menus, the page's keys, "Über Umlenkmagnet" and the lesson's steps, in the JSON that
interface_texts_json writes), so that the page lists the items and lines the core has, in
its order, and no script or template writes them again."""

from html import escape

# ARIA names the control key in full, where the core writes keys in Qt's portable notation.
ARIA_KEY_NAMES = {"Ctrl": "Control"}


def aria_keys(keys):
    return "+".join(ARIA_KEY_NAMES.get(key, key) for key in keys.split("+"))


def menu_item(item):
    """An item by its text's name, which names its handler in the page's script; the keys
    that choose it, a mark where it acts on the simulation, which "Info" covers, and its
    state where it switches a view on and off."""
    attributes = f' data-action="{escape(item["action"])}"'
    if item["actsOnSimulation"]:
        attributes += " data-simulation"
    # An item that switches a view on and off says whether it is on; the page's script
    # follows the view.
    role = "menuitem"
    if item["showsState"]:
        role = "menuitemcheckbox"
        attributes += ' aria-checked="false"'
    shortcut = ""
    if item["keys"]:
        attributes += f' aria-keyshortcuts="{escape(aria_keys(item["keys"]))}"'
        shortcut = f'<span class="shortcut" aria-hidden="true">{escape(item["keysText"])}</span>'
    return f'<button role="{role}"{attributes}>{escape(item["text"])}{shortcut}</button>'


def page_menu(menus):
    """Each menu as a group of items under its title."""
    groups = []
    for number, menu in enumerate(menus):
        title = f"menuTitle{number}"
        items = "".join(menu_item(item) for item in menu["items"])
        groups.append(f'<div role="group" aria-labelledby="{title}"><div id="{title}" class="menu-title">'
                      f'{escape(menu["title"])}</div>{items}</div>')
    return "\n".join(groups)


def shortcuts(lines):
    """The page's keys, each with what it does."""
    rows = "".join(f"<dt><kbd>{escape(line['keys'])}</kbd></dt><dd>{escape(line['meaning'])}</dd>" for line in lines)
    return f"<dl>{rows}</dl>"


def about(lines):
    return "".join(f"<p>{escape(line)}</p>" for line in lines)


def guide(lesson):
    """The lesson's steps as a numbered list under their heading, the closing notes after it."""
    count = lesson["stepCount"]
    steps = "".join(f"<li>{escape(step)}</li>" for step in lesson["steps"][:count])
    notes = "".join(f"<p>{escape(note)}</p>" for note in lesson["steps"][count:])
    return f'<h3>{escape(lesson["heading"])}</h3><ol>{steps}</ol>{notes}'


def help_dialog(action, title, content, close):
    """A dialog named after its item's action, under the item's text, with a button that
    closes it."""
    return (f'<dialog id="{action}Dialog" class="help" aria-labelledby="{action}Title">'
            f'<h2 id="{action}Title">{escape(title)}</h2>{content}'
            f'<button type="button" class="close">{escape(close)}</button></dialog>')


def markup(core, close):
    """The page template's markers and what each stands for; close is the text of the
    dialogs' button that closes them."""
    titles = {item["action"]: item["text"] for menu in core["menus"] for item in menu["items"]}
    dialogs = {
        "shortcuts": shortcuts(core["shortcuts"]),
        "about": about(core["about"]),
        "guide": guide(core["guide"]),
    }
    return {
        "<!--MENU-->": page_menu(core["menus"]),
        "<!--HELP_DIALOGS-->": "\n".join(help_dialog(action, titles[action], content, close)
                                         for action, content in dialogs.items()),
    }
