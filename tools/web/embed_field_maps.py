"""Writes the field maps as a C++ source file for the web edition.

Usage: embed_field_maps.py OUTPUT.cpp NAME=PICTURE.png ...

Each picture becomes an EmbeddedPicture (src/web/embedded_picture.h): its
distinct colours as colour values 0x00BBGGRR, white first, and its palette
indices, row by row, coded small. A pixel's index is predicted from the pixel
up and to the left of it, because the magnet's grey is the same along lines
parallel to its diagonal sides. The code then holds only where the prediction
fails: a run of correct predictions as a variable-length count, then the
difference of the index that follows, modulo 256. The pixels outside the
picture predict index 0, white. The writer decodes its own output again and
compares it with the picture before writing anything.
"""

import os
import sys

from png_pixels import read_rgb

WHITE = (255, 255, 255)
MAX_PALETTE = 256


def colour_value(rgb):
    red, green, blue = rgb
    return (blue << 16) | (green << 8) | red


def palette_and_indices(pixels):
    palette = [WHITE] + sorted(set(pixels) - {WHITE})
    if len(palette) > MAX_PALETTE:
        raise ValueError(f"{len(palette)} colours do not fit into one byte each")
    index_of = {rgb: i for i, rgb in enumerate(palette)}
    return palette, [index_of[rgb] for rgb in pixels]


def prediction(indices, width, position):
    x, y = position % width, position // width
    return indices[position - width - 1] if x > 0 and y > 0 else 0


def varint(value):
    out = bytearray()
    while value >= 0x80:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    out.append(value)
    return out


def encode(indices, width):
    code = bytearray()
    run = 0
    for position, index in enumerate(indices):
        difference = (index - prediction(indices, width, position)) & 0xFF
        if difference == 0:
            run += 1
            continue
        code += varint(run)
        code.append(difference)
        run = 0
    code += varint(run)
    return bytes(code)


def decode(code, width, count):
    indices = []
    position = 0
    while len(indices) < count:
        run = shift = 0
        while True:
            byte = code[position]
            position += 1
            run |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                break
        for _ in range(run):
            indices.append(prediction(indices, width, len(indices)))
        if len(indices) < count:
            indices.append((prediction(indices, width, len(indices)) + code[position]) & 0xFF)
            position += 1
    return indices


def byte_lines(values, per_line, form):
    return ",\n".join(
        "    " + ", ".join(form.format(v) for v in values[i:i + per_line]) for i in range(0, len(values), per_line)
    )


def picture_source(name, path):
    width, height, pixels = read_rgb(path)
    palette, indices = palette_and_indices(pixels)
    code = encode(indices, width)
    if decode(code, width, len(indices)) != indices:
        raise AssertionError(f"the code of {path} does not give its pixels back")
    return f"""
namespace {{
const ColourValue {name}Palette[] = {{
{byte_lines([colour_value(rgb) for rgb in palette], 8, "0x{:06X}")}
}};
const std::uint8_t {name}Code[] = {{
{byte_lines(list(code), 20, "{}")}
}};
}} // namespace

const EmbeddedPicture {name}{{{width}, {height}, {name}Palette, std::size({name}Palette), {name}Code, std::size({name}Code)}};
"""


def main(arguments):
    output = arguments[0]
    parts = ["// Written by tools/web/embed_field_maps.py from the pictures in assets/.\n",
             '#include "embedded_picture.h"\n\n#include <iterator>\n\nnamespace umlenkmagnet {\n']
    for argument in arguments[1:]:
        name, path = argument.split("=", 1)
        parts.append(picture_source(name, path))
    parts.append("\n} // namespace umlenkmagnet\n")
    temporary = output + ".part"
    with open(temporary, "w", encoding="utf-8") as file:
        file.write("".join(parts))
    os.replace(temporary, output)


if __name__ == "__main__":
    main(sys.argv[1:])
