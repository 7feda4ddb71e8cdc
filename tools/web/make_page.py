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

The template page.html holds two markers, <!--STYLE--> and <!--SCRIPTS-->, and the info
panel's sketches where it says <!--SKETCH:NAME-->: the SVG element of that id in
info_sketches.svg, which the info picture's generator writes with the picture.
It and the manifest take their texts where they say {{KIND:NAME}}: {{caption:Label1}} is a
control's caption in the window's layout (the form's is its title), {{text:copyPicture}} one
of the core's interface texts, {{page:close}} one of the page's own texts (page_texts.json),
{{size:drawingAreaWidth}} one of the core's sizes, and {{name:PaintBox1}} and
{{description:PaintBox1}} what screen readers say about a control, from the core's table,
which the build writes as JSON with its texts and sizes.
The window's layout also gives the style sheet layout.css, which places the controls.
"""

import argparse
import html
import json
import os
import re
import shutil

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
    # A script element ends at the first "</script", wherever it stands.
    return f"<script{attributes}>\n" + text.replace("</script", "<\\/script") + "\n</script>"


TEXT_MARKER = re.compile(r"\{\{(caption|text|name|description|page|size|physics):([A-Za-z0-9]+)\}\}")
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
                    filled(template, "<style>\n" + style + "</style>",
                           inline_script(core, core_id) + "\n" + inline_script(script)))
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
    write_replacing(os.path.join(output, "index.html"), filled(template, links, scripts))
    files = ("./", "index.html") + ALL_STYLES + served_scripts + SERVED_CORE[1:] + (MANIFEST,) + icons
    worker = source(SERVICE_WORKER)
    if worker.count("PAGE_FILES") != 1:
        raise ValueError(f"{SERVICE_WORKER} must hold PAGE_FILES exactly once")
    write_replacing(os.path.join(output, SERVICE_WORKER), worker.replace("PAGE_FILES", json.dumps(list(files))))


if __name__ == "__main__":
    main()
