#!/usr/bin/env python3
"""Writes the C++ source of the lesson's steps from the teachers' guide, so that the program's
"Anleitung" shows the guide's own words and the steps stand once, in docs/anleitung.md:

    embed_guide.py GUIDE OUTPUT

It takes the section "Die Stunde Schritt für Schritt": each numbered item is a step, and a
paragraph after the list is a closing note, which the program shows after the numbered steps. Pictures are left out, and the Markdown marks
(bold, code) are taken off, since the program shows the steps as plain text."""
import os
import re
import sys

SECTION = "## Die Stunde Schritt für Schritt"


def plain(text):
    text = re.sub(r"\*\*(.+?)\*\*", r"\1", text)
    text = re.sub(r"`(.+?)`", r"\1", text)
    return " ".join(text.split())


def steps_of(guide):
    lines = guide.split("\n")
    start = lines.index(SECTION) + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("## ")), len(lines))
    steps = []
    notes = []
    current = None
    for line in lines[start:end]:
        stripped = line.strip()
        if not stripped or stripped.startswith("!["):
            current = None
            continue
        item = re.match(r"\d+\.\s+(.*)", stripped)
        if item:
            current = [item.group(1)]
            steps.append(current)
        elif current is not None and line.startswith("   "):
            current.append(stripped)
        elif current is not None and not line.startswith(" "):
            current.append(stripped)
        elif line.startswith("   ") and steps and not notes:
            # An indented paragraph after a blank line goes on with the step above it.
            current = steps[-1]
            current.append(stripped)
        else:
            current = [stripped]
            notes.append(current)
    return SECTION[3:], [plain(" ".join(parts)) for parts in steps], [plain(" ".join(parts)) for parts in notes]


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    guide_path, output_path = sys.argv[1], sys.argv[2]
    with open(guide_path, encoding="utf-8") as file:
        heading, steps, notes = steps_of(file.read())
    if not steps:
        sys.exit(f"{guide_path}: the section '{SECTION}' has no steps")
    body = ",\n".join(f"    {cpp_string(step)}" for step in steps)
    notes_body = "".join(f"    {cpp_string(note)},\n" for note in notes)
    source = f"""// Made by tools/guide/embed_guide.py from docs/anleitung.md; change the guide, not this file.
#include "words/guide.h"

#include <array>

namespace umlenkmagnet {{

namespace {{

constexpr std::array<std::string_view, {len(steps)}> kSteps{{
{body},
}};

constexpr std::array<std::string_view, {len(notes)}> kNotes{{
{notes_body}}};

}} // namespace

std::string_view guideLessonHeading()
{{
    return {cpp_string(heading)};
}}

std::span<const std::string_view> guideLessonSteps()
{{
    return kSteps;
}}

std::span<const std::string_view> guideLessonNotes()
{{
    return kNotes;
}}

}} // namespace umlenkmagnet
"""
    # A source that is already the same stays untouched, so that configuring again rebuilds
    # nothing; a new one replaces the old only once it is complete.
    if os.path.exists(output_path):
        with open(output_path, encoding="utf-8") as file:
            if file.read() == source:
                return
    with open(output_path + ".new", "w", encoding="utf-8") as file:
        file.write(source)
    os.replace(output_path + ".new", output_path)


if __name__ == "__main__":
    main()
