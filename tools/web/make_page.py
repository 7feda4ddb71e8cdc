"""Writes the web page in its two forms.

Usage: make_page.py --source src/web --info-picture info.png --single-core core.js --output DIR

- DIR/umlenkmagnet.html: one self-contained file for file://, with the style, the core
  (its WebAssembly inside its JavaScript), the page's scripts and the info picture inlined.
- DIR/index.html with page.css, diagram.js, page.js and info.png beside it, for serving; it loads
  umlenkmagnet-core.js, which the build puts into DIR with its umlenkmagnet-core.wasm.

The template page.html holds three markers: <!--STYLE-->, <!--SCRIPTS--> and INFO_PICTURE.
"""

import argparse
import base64
import os
import shutil

MARKERS = ("<!--STYLE-->", "<!--SCRIPTS-->", "INFO_PICTURE")


def inline_script(text):
    # A script element ends at the first "</script", wherever it stands.
    return "<script>\n" + text.replace("</script", "<\\/script") + "\n</script>"


def write_replacing(path, text):
    temporary = path + ".part"
    with open(temporary, "w", encoding="utf-8") as file:
        file.write(text)
    os.replace(temporary, path)


def copy_replacing(source, path):
    temporary = path + ".part"
    shutil.copyfile(source, temporary)
    os.replace(temporary, path)


def filled(template, style, scripts, picture):
    for marker in MARKERS:
        if template.count(marker) != 1:
            raise ValueError(f"page.html must hold {marker} exactly once")
    return template.replace("<!--STYLE-->", style).replace("<!--SCRIPTS-->", scripts).replace("INFO_PICTURE", picture)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--info-picture", required=True)
    parser.add_argument("--single-core", required=True)
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()

    def source(name):
        with open(os.path.join(arguments.source, name), encoding="utf-8") as file:
            return file.read()

    template, style, script = source("page.html"), source("page.css"), source("page.js")
    # The diagram's script defines what the page's script calls, so it comes first.
    diagram = source("diagram.js")
    with open(arguments.single_core, encoding="utf-8") as file:
        core = file.read()
    with open(arguments.info_picture, "rb") as file:
        picture = "data:image/png;base64," + base64.b64encode(file.read()).decode("ascii")

    output = arguments.output
    write_replacing(os.path.join(output, "umlenkmagnet.html"),
                    filled(template, "<style>\n" + style + "</style>", inline_script(core) + "\n" + inline_script(diagram) + "\n"
                           + inline_script(script),
                           picture))
    copy_replacing(os.path.join(arguments.source, "page.css"), os.path.join(output, "page.css"))
    copy_replacing(os.path.join(arguments.source, "page.js"), os.path.join(output, "page.js"))
    copy_replacing(os.path.join(arguments.source, "diagram.js"), os.path.join(output, "diagram.js"))
    copy_replacing(arguments.info_picture, os.path.join(output, "info.png"))
    write_replacing(os.path.join(output, "index.html"),
                    filled(template, '<link rel="stylesheet" href="page.css">',
                           '<script src="umlenkmagnet-core.js"></script>\n<script src="diagram.js"></script>\n'
                           '<script src="page.js"></script>', "info.png"))


if __name__ == "__main__":
    main()
