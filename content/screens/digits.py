"""The HUD's digits, drawn with a round pen, in a row that starts with the slash."""

from kit.palette import INK
from kit.svg import group, path, placed, render

WIDTH, HEIGHT = 24, 40
FIRST = "/"
PEN = 5.4

_SIX = path("M4 -13C-3 -13 -6.5 -7 -6.5 3C-6.5 10 -4 13 0 13C8.7 13 8.7 -2 0 -2Q-5 -2 -6.5 3")
_GLYPHS = [
    path("M4.5 -13L-4.5 13"),
    path("M0 -13C-5 -13 -6.5 -7 -6.5 0S-5 13 0 13S6.5 7 6.5 0S5 -13 0 -13Z"),
    path("M-5 -8L2 -13V13"),
    path("M-6 -8.5C-4 -15.5 6.5 -14.5 6 -6.5C5.7 -1 -3 5 -6 13H6.5"),
    path("M-5.5 -11C5 -18 11 -3 -1 -1C12 0 7 19 -6 11"),
    path("M-1.5 -13L-6.5 5.5H6.5M4 -3V13"),
    path("M5.5 -13H-4.5L-5.5 -2C11 -7 10 19 -6 11.5"),
    _SIX,
    path("M-6.5 -13H6.5Q0 -2 -2 13"),
    path("M0 -1.5C-7.6 -2 -7.6 -13 0 -13S7.6 -2 0 -1.5C-8.7 -1 -8.7 13 0 13S8.7 -1 0 -1.5Z"),
    placed(0, 0, _SIX, rotate=180),
]


def font(colour, width=WIDTH, density=1):
    stretch = 1 + (width - WIDTH) / 16
    row = [placed((i + 0.5) * width, 19.3, glyph, scale=(stretch, 1)) for i, glyph in enumerate(_GLYPHS)]
    edge = group(*row, stroke=INK, stroke_width=PEN + 4.2)
    face = group(*row, stroke=colour, stroke_width=PEN)
    return render(width * len(row), HEIGHT, group(placed(0, 1.4, edge), edge, face, fill="none"), density=density)
