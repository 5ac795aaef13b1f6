#!/usr/bin/env python3
"""Draws pictures of the programs that are our own artwork and writes them as PNG files:

    resources/qm/rcdata/IDB_SPLASH.png            qm's splash picture, 480 x 300, the size of
                                                   the splash window, which it fills
    resources/currencies/rcdata/IDB_CALENDAR.png  the calendar glyph of the currency
                                                   calculator's date button, 16 x 16

Usage: pictures.py <source folder>

Everything is drawn from plain shapes (rectangles, rounded rectangles, rings), each pixel
covered by 4 x 4 samples, so the same script writes the same bytes on every machine: no font
and no library beyond Python's own is involved. The splash leaves its lower band white for the
status and version lines that the window writes over it.
"""
import os
import struct
import sys
import zlib

NAVY = (31, 58, 122)       # the program's mark, as in the about window's logo
PALE = (226, 232, 244)     # the ledger's ruled lines and header
MID = (150, 168, 206)
RED = (192, 48, 48)
WHITE = (255, 255, 255)

SAMPLES = 4


class Canvas:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        # Each pixel is red, green, blue and opacity; no background is a transparent one.
        ground = list(background) + [255] if background else [0, 0, 0, 0]
        self.pixels = [[list(ground) for _ in range(width)] for _ in range(height)]

    def cover(self, x0, y0, x1, y1, inside, colour):
        """Blends colour into every pixel of the box by the share of its samples inside."""
        for y in range(max(0, int(y0)), min(self.height, int(y1) + 1)):
            for x in range(max(0, int(x0)), min(self.width, int(x1) + 1)):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                            hits += 1
                if hits:
                    # The colour over what lies there, at the covered share's opacity.
                    share = hits / (SAMPLES * SAMPLES)
                    pixel = self.pixels[y][x]
                    below = pixel[3] / 255 * (1 - share)
                    opacity = share + below
                    for i in range(3):
                        pixel[i] = (colour[i] * share + pixel[i] * below) / opacity
                    pixel[3] = 255 * opacity

    def rect(self, x0, y0, x1, y1, colour):
        self.cover(x0, y0, x1, y1, lambda x, y: x0 <= x < x1 and y0 <= y < y1, colour)

    def rounded(self, x0, y0, x1, y1, radius, colour):
        def inside(x, y):
            if not (x0 <= x < x1 and y0 <= y < y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
        self.cover(x0, y0, x1, y1, inside, colour)

    def ring(self, cx, cy, outer, inner, colour):
        self.cover(cx - outer, cy - outer, cx + outer, cy + outer,
                   lambda x, y: inner ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= outer ** 2, colour)

    def png(self, opaque):
        colour_type = 2 if opaque else 6
        rows = b''
        for row in self.pixels:
            rows += b'\0'
            for pixel in row:
                values = pixel[:3] if opaque else pixel
                rows += bytes(int(round(v)) for v in values)

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
        header = struct.pack('>IIBBBBB', self.width, self.height, 8, colour_type, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9))
                + chunk(b'IEND', b''))


def mark(canvas, left, top, size):
    """The program's mark: a white q on a navy rounded square."""
    unit = size / 64
    canvas.rounded(left, top, left + size, top + size, 10 * unit, NAVY)
    cx, cy = left + 29 * unit, top + 29 * unit
    canvas.ring(cx, cy, 17 * unit, 10 * unit, WHITE)
    canvas.rect(cx + 10 * unit, cy - 6 * unit, cx + 17 * unit, top + 56 * unit, WHITE)


def splash():
    canvas = Canvas(480, 300, WHITE)
    mark(canvas, 36, 40, 112)
    # A ledger page: a header band, ruled lines, a red margin and the figures of a column.
    canvas.rounded(184, 40, 448, 196, 6, PALE)
    canvas.rounded(186, 42, 446, 194, 5, WHITE)
    canvas.rect(186, 42, 446, 62, PALE)
    for row in range(7):
        y = 80 + row * 16
        canvas.rect(194, y, 438, y + 1, PALE)
    canvas.rect(230, 62, 232, 194, (236, 170, 170))
    canvas.rect(372, 62, 373, 194, PALE)
    for row, width in enumerate((52, 38, 60, 30, 46, 56)):
        y = 68 + row * 16
        canvas.rounded(200, y + 4, 222, y + 10, 3, MID)
        canvas.rounded(240, y + 4, 240 + width * 2, y + 10, 3, MID)
        canvas.rounded(430 - width, y + 4, 430, y + 10, 3, NAVY)
    # The sum under the column, underlined twice as a book's total is.
    canvas.rect(380, 174, 432, 175, NAVY)
    canvas.rect(380, 177, 432, 178, NAVY)
    canvas.rounded(392, 181, 430, 188, 3, RED)
    # The band under the picture, over which the window writes, ends in a navy rule.
    canvas.rect(36, 214, 444, 216, NAVY)
    canvas.rect(0, 292, 480, 300, NAVY)
    return canvas.png(opaque=True)


def calendar():
    canvas = Canvas(16, 16, None)
    canvas.rect(1, 2, 15, 15, NAVY)
    canvas.rect(2, 6, 14, 14, WHITE)
    canvas.rect(2, 3, 14, 6, RED)
    for x in (4, 11):
        canvas.rect(x, 1, x + 1, 4, NAVY)
    # The days, today's in red.
    for row in range(3):
        for column in range(4):
            colour = RED if (row, column) == (1, 2) else NAVY
            canvas.rect(3 + column * 3, 8 + row * 2, 5 + column * 3, 9 + row * 2, colour)
    return canvas.png(opaque=False)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    source = sys.argv[1]
    for path, data in (('resources/qm/rcdata/IDB_SPLASH.png', splash()),
                       ('resources/currencies/rcdata/IDB_CALENDAR.png', calendar())):
        target = os.path.join(source, path)
        temporary = target + '.tmp'
        with open(temporary, 'wb') as file:
            file.write(data)
        os.replace(temporary, target)


if __name__ == '__main__':
    main()
