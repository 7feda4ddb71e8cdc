"""Packs a picture's pixels anew to take less room in the single-file page.

Usage: pack_picture.py --zopfli PATH IN.png OUT.png

OUT.png holds IN.png's pixels as an RGB PNG without row filters, deflated by Zopfli: the
info picture's smooth shades pack far smaller so than with the filters a picture library
picks, and Zopfli packs the same stream about a tenth smaller than zlib's strongest level.
Browsers read it as any PNG, with the same pixels.
"""

import argparse
import os
import struct
import subprocess
import tempfile
import zlib

from png_pixels import SIGNATURE, read_rgb

# Five of Zopfli's iterations come within 0.1 % of fifteen, in a third of the time.
ZOPFLI_ITERATIONS = 5


def unfiltered_rows(path):
    width, height, pixels = read_rgb(path)
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for red, green, blue in pixels[y * width:(y + 1) * width]:
            rows += bytes((red, green, blue))
    return width, height, bytes(rows)


def zopfli_zlib(zopfli, data):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "rows")
        with open(path, "wb") as file:
            file.write(data)
        packed = subprocess.run([zopfli, "--zlib", f"--i{ZOPFLI_ITERATIONS}", "-c", path],
                                check=True, stdout=subprocess.PIPE).stdout
    if zlib.decompress(packed) != data:
        raise RuntimeError("Zopfli's stream does not give the picture's rows back")
    return packed


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zopfli", required=True, help="the zopfli program")
    parser.add_argument("input")
    parser.add_argument("output")
    arguments = parser.parse_args()
    width, height, rows = unfiltered_rows(arguments.input)
    png = (SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zopfli_zlib(arguments.zopfli, rows)) + chunk(b"IEND", b""))
    temporary = arguments.output + ".part"
    with open(temporary, "wb") as file:
        file.write(png)
    os.replace(temporary, arguments.output)


if __name__ == "__main__":
    main()
