#!/usr/bin/env python3
"""Draws the home-screen icons of the browser build: a pawn standing on a corner of a board, on
the page's dark colour, as PNG files of the sizes given (the whole square is painted, so a phone
may cut it to any mask shape).
Usage: make-icons.py FOLDER SIZE...   writes FOLDER/icon-SIZE.png
"""
import math
import struct
import sys
import zlib

BACKGROUND = (16, 20, 24)
LIGHT_SQUARE = (232, 208, 170)
DARK_SQUARE = (160, 110, 70)
PAWN = (250, 248, 240)
OUTLINE = (30, 30, 34)


def inside_pawn(x, y):
    """Whether (x, y) in 0..1 units (y down) is inside the pawn's silhouette, and how deep."""
    cx = 0.5
    head = math.hypot(x - cx, y - 0.33) - 0.11
    neck = max(abs(x - cx) - 0.13, abs(y - 0.47) - 0.025)
    # The body narrows from the base to the neck.
    t = (y - 0.47) / (0.72 - 0.47)
    half = 0.07 + 0.13 * max(0.0, min(1.0, t)) ** 1.6
    body = max(abs(x - cx) - half, 0.47 - y, y - 0.72)
    base = max(abs(x - cx) - 0.24, abs(y - 0.76) - 0.045)
    return min(head, neck, body, base)


def pixel(x, y):
    # A board of 4 x 4 squares, seen from above, under the pawn.
    if 0.1 <= x < 0.9 and 0.1 <= y < 0.9:
        colour = LIGHT_SQUARE if (int((x - 0.1) / 0.2) + int((y - 0.1) / 0.2)) % 2 == 0 else DARK_SQUARE
    else:
        colour = BACKGROUND
    d = inside_pawn(x, y)
    if d < -0.012:
        return PAWN
    if d < 0.0:
        return OUTLINE
    return colour


def png(size):
    rows = []
    samples = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))  # smooth edges
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            total = [0, 0, 0]
            for sx, sy in samples:
                c = pixel((i + sx) / size, (j + sy) / size)
                for k in range(3):
                    total[k] += c[k]
            row.extend(v // len(samples) for v in total)
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: make-icons.py FOLDER SIZE...")
    for size in map(int, sys.argv[2:]):
        with open(f"{sys.argv[1]}/icon-{size}.png", "wb") as out:
            out.write(png(size))


if __name__ == "__main__":
    main()
