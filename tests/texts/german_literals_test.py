"""Fails where a front end's source holds German text of its own.

Every text the program shows stands once in a table: texts that more than one front end
shows in the core's (src/words), the others in their front end's own table or in the
window's layout file. This test reads the string literals of the front ends' C++ and
scripts and the texts of the page's HTML, and names each that is German outside those
tables.

A literal counts as German where it holds a character beyond ASCII (umlauts, »«, …, ×)
or a word that German has and English has not: the words of Debian's German word list
(wngerman) less those of its English one (wamerican), and the words of the tables' own
texts less the English ones, which catches the program's compounds such as "Fleckbreite".
Words shorter than three letters are left out, and so are the code's own names, which are
English.

Usage: german_literals_test.py PROJECT_ROOT
"""

import json
import os
import re
import sys
from html.parser import HTMLParser

GERMAN_WORDS = "/usr/share/dict/ngerman"
ENGLISH_WORDS = "/usr/share/dict/american-english"

# The front ends' sources, by folder, and the tables that are allowed to hold German texts.
FRONT_ENDS = ("src/window", "src/cli", "src/app", "src/output", "src/web")
CPP_SUFFIXES = (".h", ".cpp")
TABLES = ("src/window/window_texts.h", "src/cli/command_line_texts.h", "src/web/page_texts.json")
# The core's tables, whose words join the German ones.
CORE_TABLES = ("src/words/interface_texts.h", "src/words/message_texts.h", "src/words/physics_texts.h")

WORD = re.compile(r"[A-Za-zÄÖÜäöüß]+")
IDENTIFIER = re.compile(r"[A-Za-z][A-Za-z0-9]*")
# The program's name, which is the same in every language, in its file names and in code,
# and the names of the QR code libraries and their authors, which "Über Umlenkmagnet" names
# and the code imports.
NAMES = {"umlenkmagnet", "qrcode", "generator", "kazuhiko", "arase", "project", "nayuki"}


def read_words(path):
    with open(path, encoding="utf-8") as file:
        return {line.strip().lower() for line in file if line.strip()}


def cpp_literals(text):
    """The string literals of C++ source with their line numbers, outside comments, character
    literals and #include lines; raw strings included."""
    literal = re.compile(
        r'//[^\n]*|/\*.*?\*/|^[ \t]*#[ \t]*include[^\n]*'
        r'|(?:u8|u|U|L)?R"(?P<delimiter>[^(\s]*)\((?P<raw>.*?)\)(?P=delimiter)"'
        r"|'(?:\\.|[^'\\\n])*'"
        r'|(?:u8|u|U|L)?"(?P<plain>(?:\\.|[^"\\\n])*)"',
        re.DOTALL | re.MULTILINE)
    for match in literal.finditer(text):
        value = match.group("raw") if match.group("raw") is not None else match.group("plain")
        if value is not None:
            yield text.count("\n", 0, match.start()) + 1, value


def script_literals(text):
    """The string literals of a script ('…', "…" and the text parts of `…`) with their
    line numbers, outside comments and regular expressions written as literals."""
    token = re.compile(
        r'//[^\n]*|/\*.*?\*/'
        r"|'(?P<single>(?:\\.|[^'\\\n])*)'"
        r'|"(?P<double>(?:\\.|[^"\\\n])*)"'
        r'|`(?P<template>(?:\\.|[^`\\])*)`'
        r'|(?<=[=(,:!&|?{};\[])\s*/(?:\\.|\[(?:\\.|[^\]\\])*\]|[^/\\\n])+/[gimsuy]*',
        re.DOTALL)
    for match in token.finditer(text):
        for group in ("single", "double", "template"):
            value = match.group(group)
            if value is not None:
                if group == "template":
                    value = re.sub(r"\$\{[^}]*\}", " ", value)
                yield text.count("\n", 0, match.start()) + 1, value


class PageTexts(HTMLParser):
    """The texts a reader sees in a page: its text and the attributes that are read out or shown."""

    # A value is not shown: the radio buttons' and the choices' values are names for the scripts.
    SHOWN_ATTRIBUTES = ("title", "alt", "aria-label", "placeholder", "content", "data-close", "data-back")

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.found = []
        self.skipped = 0

    def handle_starttag(self, tag, attributes):
        if tag in ("script", "style"):
            self.skipped += 1
        for name, value in attributes:
            if name in self.SHOWN_ATTRIBUTES and value:
                self.found.append((self.getpos()[0], value))

    def handle_endtag(self, tag):
        if tag in ("script", "style"):
            self.skipped -= 1

    def handle_data(self, data):
        if not self.skipped and data.strip():
            self.found.append((self.getpos()[0], data))


def page_literals(text):
    # The build fills in the markers from the tables.
    parser = PageTexts()
    parser.feed(re.sub(r"\{\{[a-z]+:[A-Za-z0-9]+\}\}", " ", text))
    return parser.found


class GermanText:
    def __init__(self, german_only, table_words):
        self.words = german_only | table_words

    def __call__(self, text):
        if any(ord(character) > 0x7F for character in text):
            return True
        return any(len(word) >= 3 and word.lower() in self.words for word in WORD.findall(text))


def table_words(root, english):
    words = set()
    for table in TABLES + CORE_TABLES:
        with open(os.path.join(root, table), encoding="utf-8") as file:
            for _, literal in cpp_literals(file.read()):
                # A table's keys, such as "copyPicture" or "PaintBox1", are names, not texts.
                if IDENTIFIER.fullmatch(literal):
                    continue
                # Abbreviations such as PNG and CSV are no German words.
                words |= {word.lower() for word in WORD.findall(literal) if len(word) >= 3 and not word.isupper()}
    return words - english - NAMES


def check_recogniser(german):
    """The recogniser itself, on texts whose answer is known, so that a broken one cannot pass."""
    for text in ("Bahnen speichern", "Abbrechen", "Wert fehlt", "Fleckbreite", "Bild kopieren", "Zurück",
                 "Achse:", "Diese Seite braucht JavaScript."):
        assert german(text), f"not recognised as German: {text!r}"
    for text in ("png", "%1 (*.%2)", "Sans Serif", "image/png", "[role=\"menuitem\"]:not(:disabled)", "keydown",
                 "semi-condensed", "ready", "offscreen", "DejaVu Sans", "middle", "Info", "Start", "Target"):
        assert not german(text), f"taken for German: {text!r}"
    assert list(cpp_literals('// "Kommentar"\nx = u"Bild"; /* "Bild" */ c = \'"\';\n#include "bild.h"\n')) == [
        (2, "Bild")]
    assert [value for _, value in script_literals("a = 'Bild'; // 'Kommentar'\nb = `x ${y} Wert`;")] == [
        "Bild", "x   Wert"]


def sources(root):
    for folder in FRONT_ENDS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root)
                if relative in TABLES:
                    continue
                if name.endswith(CPP_SUFFIXES):
                    yield relative, cpp_literals
                elif name.endswith((".js", ".mjs")):
                    yield relative, script_literals
                elif name.endswith(".html"):
                    yield relative, page_literals


def main():
    root = sys.argv[1]
    for path in (GERMAN_WORDS, ENGLISH_WORDS):
        if not os.path.exists(path):
            print(f"{path} is missing: install Debian's wngerman and wamerican (scripts/test does)")
            return 1
    english = read_words(ENGLISH_WORDS)
    german = GermanText(read_words(GERMAN_WORDS) - english, table_words(root, english))
    check_recogniser(german)
    found = []
    checked = 0
    for relative, literals in sources(root):
        with open(os.path.join(root, relative), encoding="utf-8") as file:
            text = file.read()
        checked += 1
        found += [f"{relative}:{line}: {json.dumps(value, ensure_ascii=False)}"
                  for line, value in literals(text) if german(value)]
    if found:
        print("German texts outside the tables; put them into the core's table (src/words/interface_texts.h,"
              " message_texts.h) where more than one front end shows them, otherwise into the front end's own:")
        print("\n".join(found))
        return 1
    print(f"{checked} files of the front ends hold no German text outside the tables")
    return 0


if __name__ == "__main__":
    sys.exit(main())
