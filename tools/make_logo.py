#!/usr/bin/env python3
"""Writes bmp/logo128.bmp at the repository root: the program's own plain report logo.

128 x 118 pixels, 24-bit BMP: a blue-grey square with a white block letter M. The report
page shows it at 64 x 59 pixels beside the product line.
"""
import pathlib
import struct

WIDTH, HEIGHT = 128, 118
BACKGROUND = (0xFF, 0xFF, 0xFF)
FIELD = (0x50, 0x5A, 0x6E)   # blue-grey
LETTER = (0xFF, 0xFF, 0xFF)


def pixel(x, y):
    """Colour at x, y (y from the top)."""
    if not (8 <= x < 120 and 4 <= y < 114):
        return BACKGROUND
    # The letter M: two posts and two strokes meeting in the middle.
    left, right, top, bottom = 28, 100, 24, 94
    if top <= y < bottom:
        if left <= x < left + 12 or right - 12 <= x < right:
            return LETTER
        depth = y - top
        if depth < 40 and (abs(x - (left + 6 + depth * 0.7)) < 6 or abs(x - (right - 6 - depth * 0.7)) < 6):
            return LETTER
    return FIELD


def main():
    row_size = (WIDTH * 3 + 3) // 4 * 4
    pixels = bytearray()
    for y in range(HEIGHT - 1, -1, -1):  # bottom row first
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        pixels += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    out = pathlib.Path(__file__).resolve().parent.parent / "bmp" / "logo128.bmp"
    out.parent.mkdir(exist_ok=True)
    out.write_bytes(header + info + pixels)


if __name__ == "__main__":
    main()
