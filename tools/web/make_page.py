"""Writes the web page in its two forms.

Usage: make_page.py --source src/web --layout tform1.ui --texts interface_texts.json
                    --info-sketches info_sketches.svg --single-core core.js --page-script page.js
                    --styles STYLES [--icon icon-N.png ...] --output DIR

The page's script is the page's modules bundled into one classic script, and STYLES holds its
style sheets minified (esbuild does both before). The core stays a classic script of its own,
so that the page can read its text.

- DIR/umlenkmagnet.html: one self-contained file for file://, with the style, the core
  (its WebAssembly inside its JavaScript) and the page's script inlined.
- DIR/index.html with the style sheets and the scripts beside it, for serving; it loads
  umlenkmagnet-core.js, which the build puts into DIR with its umlenkmagnet-core.wasm. It
  also has a web app manifest with the icons and a service worker, so that it can be
  installed and works offline after the first visit.

Both pages carry a Content-Security-Policy where page.html says <!--POLICY-->, made last from
the page as written: its inline scripts and style sheets by their hashes, whatever they are.

The template page.html holds two markers, <!--STYLE--> and <!--SCRIPTS-->, and the info
panel's sketches where it says <!--SKETCH:NAME-->: the SVG element of that id in
info_sketches.svg, which the info picture's generator writes with the picture.
It and the manifest take their texts where they say {{KIND:NAME}}: {{caption:Label1}} is a
control's caption in the window's layout (the form's is its title), {{text:copyPicture}} one
of the core's interface texts, {{page:close}} one of the page's own texts (page_texts.json),
{{size:drawingAreaWidth}} one of the core's sizes, {{keys:copyPicture}} and
{{ariaKeys:copyPicture}} the keys of a menu item, as a German keyboard and as ARIA name them, and {{name:PaintBox1}} and
{{description:PaintBox1}} what screen readers say about a control, from the core's table,
which the build writes as JSON with its texts and sizes.
The window's layout also gives the style sheet layout.css, which places the controls.
The page's menu and its help dialogs stand where the template says <!--MENU--> and
<!--HELP_DIALOGS-->, made from the core's menus and lines (menu_markup.py).
"""

import argparse
import base64
import hashlib
import html
import json
import os
import re
import shutil

from html.parser import HTMLParser

from menu_markup import aria_keys, markup
from window_layout import WindowLayout

MARKERS = ("<!--STYLE-->", "<!--SCRIPTS-->")
SKETCH_MARKER = re.compile(r"<!--SKETCH:([A-Za-z0-9]+)-->")
# Each sketch stands on a line of its own in the generator's file.
SKETCH = re.compile(r'^<svg id="([A-Za-z0-9]+)" (.*</svg>)$', re.MULTILINE)
# The page's style sheets and scripts, in the order the page takes them. The layout's comes
# from the window's; the compact arrangements, which are the page's own, come after it.
STYLES = ("page.css", "arrangements.css")
LAYOUT_STYLE = "layout.css"
ALL_STYLES = (STYLES[0], LAYOUT_STYLE) + STYLES[1:]
# The page's script, served under this name.
PAGE_SCRIPT = "page.js"
# The core's script element, by which the page finds the core's text.
CORE_SCRIPT_ID = "umlenkmagnet-core"
# What only the served page has: it can be installed and kept offline by a service worker,
# whose list of files is filled in where it says PAGE_FILES.
INSTALL_SCRIPT = "install.js"
SERVICE_WORKER = "service_worker.js"
MANIFEST = "umlenkmagnet.webmanifest"
SERVED_CORE = ("umlenkmagnet-core.js", "umlenkmagnet-core.wasm")


def inline_script(text, attributes=""):
    # A script element ends at the first "</script", wherever it stands, except after "<!--"
    # and "<script", where the HTML parser looks for two of them: such a text would end the
    # page's script elsewhere than here, and the policy's hash would not be the script's.
    if "<!--" in text and "<script" in text.lower():
        raise ValueError("an inline script holds both <!-- and <script, which the HTML parser reads otherwise")
    return f"<script{attributes}>\n" + text.replace("</script", "<\\/script") + "\n</script>"


POLICY_MARKER = "<!--POLICY-->"
# The page's Content-Security-Policy allows what the page is made of and nothing else: no
# address outside it, no script or style that the build did not write, no form, no base, no
# plug-in. Its inline scripts and style sheets are allowed by their SHA-256 hashes; served, the
# page's own files also by their origin ('self'), with the service worker, the core's
# WebAssembly (connect-src) and the manifest. The diagram's worker starts from a Blob URL. In
# the single file the core fetches its WebAssembly from the data: address it carries, which
# reaches nothing outside the page (where that fetch is refused, it decodes the text itself,
# but the refusal would be reported).
#
# WebAssembly is allowed by 'wasm-unsafe-eval', and also by 'unsafe-eval', which Safari 15.6
# needs to compile it: that version knows no 'wasm-unsafe-eval', and older iPads cannot update
# past it. A browser that knows 'wasm-unsafe-eval' also allows eval() and new Function() where
# 'unsafe-eval' stands, so the keyword costs this much: a script of the page's own that made
# code from text would run. The page has none (its core is built with DYNAMIC_EXECUTION=0, and
# a test runs the page under the policy without 'unsafe-eval'), and a text from outside reaches
# no script at all: no inline script runs but those the build hashed, and no script comes from
# another address. So 'unsafe-eval' stays, for Safari 15.6.
# A frame-ancestors directive would be ignored in a meta element, so the policy has none.
WEBASSEMBLY_SOURCES = ("'wasm-unsafe-eval'", "'unsafe-eval'")
# Fetch directives without sources are left to default-src; these name 'none' themselves.
POLICY_NAMED_NONE = ("default-src", "form-action", "base-uri", "object-src")


class InlineParts(HTMLParser):
    """The texts of a page's inline scripts and style sheets, as the HTML parser reads them."""

    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.parts = {"script": [], "style": []}
        self.open = None

    def handle_starttag(self, tag, attrs):
        if tag in self.parts and not (tag == "script" and dict(attrs).get("src") is not None):
            self.open = [tag, ""]

    def handle_data(self, data):
        if self.open:
            self.open[1] += data

    def handle_endtag(self, tag):
        if self.open and self.open[0] == tag:
            self.parts[tag].append(self.open[1])
            self.open = None


def source_hash(text):
    # The browser hashes the element's text as its parser reads it: with every line break a
    # line feed, as the parser makes it.
    if "\0" in text:
        raise ValueError("an inline script or style sheet holds a NUL, which the HTML parser replaces")
    digest = hashlib.sha256(text.replace("\r\n", "\n").replace("\r", "\n").encode("utf-8")).digest()
    return f"'sha256-{base64.b64encode(digest).decode('ascii')}'"


def content_security_policy(page, served):
    """The policy for the page as written; served, it also allows the page's own files."""
    parser = InlineParts()
    parser.feed(page)
    parser.close()
    hashes = {kind: list(dict.fromkeys(source_hash(text) for text in texts)) for kind, texts in parser.parts.items()}
    own = ["'self'"] if served else []
    sources = {
        "default-src": [],
        "script-src": own + hashes["script"] + list(WEBASSEMBLY_SOURCES),
        "style-src": own + hashes["style"],
        "img-src": own + ["data:", "blob:"],
        "worker-src": own + ["blob:"],
        "connect-src": own or ["data:"],
        "manifest-src": own,
        "form-action": [],
        "base-uri": [],
        "object-src": [],
    }
    return "; ".join(name + " " + " ".join(allowed or ["'none'"]) for name, allowed in sources.items()
                     if allowed or name in POLICY_NAMED_NONE)


def with_policy(page, served):
    if page.count(POLICY_MARKER) != 1:
        raise ValueError(f"page.html must hold {POLICY_MARKER} exactly once")
    policy = content_security_policy(page, served)
    # The policy is written into the attribute as it is, so that a server can send it as it stands.
    if any(character in policy for character in '"&<>'):
        raise ValueError(f"the policy holds a character that an attribute must escape: {policy}")
    return page.replace(POLICY_MARKER, f'<meta http-equiv="Content-Security-Policy" content="{policy}">')


TEXT_MARKER = re.compile(r"\{\{(caption|text|name|description|page|size|physics|keys|ariaKeys):([A-Za-z0-9]+)\}\}")
# The page's own texts, which no other front end shows.
PAGE_TEXTS = "page_texts.json"


class PageTexts:
    """The texts the markers ask for: captions from the window's layout, the page's own texts
    from its table, and the rest, sizes included, from the core."""

    def __init__(self, layout, texts, page_texts):
        self.layout = layout
        self.texts = texts["texts"]
        self.sizes = texts["sizes"]
        self.physics = texts["physics"]
        self.page_texts = page_texts
        self.accessible = {entry["control"]: entry for entry in texts["accessible"]}
        self.items = {item["action"]: item for menu in texts["menus"] for item in menu["items"]}

    def __call__(self, kind, name):
        if kind == "caption":
            return self.layout.caption(name)
        if kind == "text":
            return self.texts[name]
        if kind == "page":
            return self.page_texts[name]
        if kind == "size":
            return str(self.sizes[name])
        if kind == "physics":
            # "Die Physik dahinter" as the core wrote it, for the page's dialog to read.
            return json.dumps(self.physics, ensure_ascii=False, separators=(",", ":"))
        if kind == "keys":
            return self.items[name]["keysText"]
        if kind == "ariaKeys":
            return aria_keys(self.items[name]["keys"])
        text = self.accessible[name][kind]
        if not text:
            raise KeyError(f"the core gives {name} no {kind}")
        return text

    def fill(self, template, escape):
        def replacement(match):
            try:
                return escape(self(match.group(1), match.group(2)))
            except KeyError as missing:
                raise ValueError(f"{match.group(0)}: no such text ({missing})") from None

        return TEXT_MARKER.sub(replacement, template)


def write_replacing(path, text):
    temporary = path + ".part"
    with open(temporary, "w", encoding="utf-8") as file:
        file.write(text)
    os.replace(temporary, path)


def copy_replacing(source, path):
    temporary = path + ".part"
    shutil.copyfile(source, temporary)
    os.replace(temporary, path)


def with_markup(template, core_texts, close):
    for marker, text in markup(core_texts, close).items():
        if template.count(marker) != 1:
            raise ValueError(f"page.html must hold {marker} exactly once")
        template = template.replace(marker, text)
    return template


def filled(template, style, scripts):
    for marker in MARKERS:
        if template.count(marker) != 1:
            raise ValueError(f"page.html must hold {marker} exactly once")
    return template.replace("<!--STYLE-->", style).replace("<!--SCRIPTS-->", scripts)


def with_sketches(template, sketches_svg):
    """The template with each sketch inlined where it names it, as a drawing that screen
    readers pass over: the caption beside it says what it shows."""
    sketches = {name: rest for name, rest in SKETCH.findall(sketches_svg)}
    wanted = SKETCH_MARKER.findall(template)
    if sorted(wanted) != sorted(sketches):
        raise ValueError(f"page.html names the sketches {wanted}, the generator wrote {sorted(sketches)}")

    def sketch(match):
        return '<svg aria-hidden="true" ' + sketches[match.group(1)]

    return SKETCH_MARKER.sub(sketch, template)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--layout", required=True, help="the window's layout, tform1.ui")
    parser.add_argument("--texts", required=True, help="the core's interface texts as JSON")
    parser.add_argument("--info-sketches", required=True, help="the info panel's sketches as SVG")
    parser.add_argument("--single-core", required=True)
    parser.add_argument("--page-script", required=True, help="the page's modules bundled into one classic script")
    parser.add_argument("--styles", required=True, help="the folder of the page's style sheets, minified")
    parser.add_argument("--icon", action="append", default=[], help="an icon for the manifest, named icon-SIZE.png")
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()

    def source(name, folder=arguments.source):
        with open(os.path.join(folder, name), encoding="utf-8") as file:
            return file.read()

    layout = WindowLayout(arguments.layout)
    with open(arguments.texts, encoding="utf-8") as file:
        core_texts = json.load(file)
    texts = PageTexts(layout, core_texts, json.loads(source(PAGE_TEXTS)))
    with open(arguments.info_sketches, encoding="utf-8") as file:
        template = with_sketches(texts.fill(source("page.html"), html.escape), file.read())
    template = with_markup(template, core_texts, texts("page", "close"))
    # The drawing area's size, for the arrangements that scale it in its proportions.
    sizes = core_texts["sizes"]
    layout_style = (f":root {{\n  --drawing-area-width: {sizes['drawingAreaWidth']};\n"
                    f"  --drawing-area-height: {sizes['drawingAreaHeight']};\n}}\n\n"
                    + layout.css(set(re.findall(r'\bid="([^"]+)"', template))))
    styles = {name: source(name, arguments.styles) for name in STYLES}
    styles[LAYOUT_STYLE] = layout_style
    style = "".join(styles[name] for name in ALL_STYLES)
    with open(arguments.page_script, encoding="utf-8") as file:
        script = file.read()
    with open(arguments.single_core, encoding="utf-8") as file:
        core = file.read()
    core_id = f' id="{CORE_SCRIPT_ID}"'

    output = arguments.output
    write_replacing(os.path.join(output, "umlenkmagnet.html"),
                    with_policy(filled(template, "<style>\n" + style + "</style>",
                                       inline_script(core, core_id) + "\n" + inline_script(script)), served=False))
    for name in STYLES:
        copy_replacing(os.path.join(arguments.styles, name), os.path.join(output, name))
    copy_replacing(os.path.join(arguments.source, INSTALL_SCRIPT), os.path.join(output, INSTALL_SCRIPT))
    copy_replacing(arguments.page_script, os.path.join(output, PAGE_SCRIPT))
    write_replacing(os.path.join(output, LAYOUT_STYLE), layout_style)
    write_replacing(os.path.join(output, MANIFEST),
                    texts.fill(source(MANIFEST), lambda text: json.dumps(text, ensure_ascii=False)[1:-1]))
    icons = tuple(os.path.basename(icon) for icon in arguments.icon)
    for icon in arguments.icon:
        copy_replacing(icon, os.path.join(output, os.path.basename(icon)))
    links = "\n".join([f'<link rel="stylesheet" href="{name}">' for name in ALL_STYLES]
                      + [f'<link rel="manifest" href="{MANIFEST}">']
                      + [f'<link rel="apple-touch-icon" href="{icon}">' for icon in icons[:1]])
    served_scripts = SERVED_CORE[:1] + (PAGE_SCRIPT, INSTALL_SCRIPT)
    scripts = "\n".join(f'<script{core_id if name == SERVED_CORE[0] else ""} src="{name}"></script>'
                        for name in served_scripts)
    write_replacing(os.path.join(output, "index.html"), with_policy(filled(template, links, scripts), served=True))
    files = ("./", "index.html") + ALL_STYLES + served_scripts + SERVED_CORE[1:] + (MANIFEST,) + icons
    worker = source(SERVICE_WORKER)
    if worker.count("PAGE_FILES") != 1:
        raise ValueError(f"{SERVICE_WORKER} must hold PAGE_FILES exactly once")
    write_replacing(os.path.join(output, SERVICE_WORKER), worker.replace("PAGE_FILES", json.dumps(list(files))))


if __name__ == "__main__":
    main()
