"""Boards, ribbons and buttons: the pictures that stretch."""

from typing import NamedTuple

from kit.palette import CREAM, INK, light, shade
from kit.svg import circle, group, path, placed, rect, render
from screens.colours import BLUE, GREEN, ORANGE, RED, SAND, WALNUT, WHITE, WOOD
from screens.paint import inked, line, raised

DENSITY = 2


class Piece(NamedTuple):
    """A drawing with its size and the borders (left, top, right, bottom) that keep theirs, all in points."""

    size: tuple
    borders: tuple
    drawing: str

    def picture(self):
        return render(*self.size, self.drawing, density=DENSITY)


def _board():
    nails = [circle(x, y, 3.2) for x in (21, 107) for y in (21, 99)]
    drawing = group(
        rect(3, 12, 122, 119, rx=36, fill=INK, opacity=0.28),
        raised(rect(4, 4, 120, 119, rx=34), WOOD, depth=7, edge=3),
        rect(19, 19, 90, 82, rx=24, fill=SAND),
        rect(19, 25, 90, 76, rx=24, fill=CREAM),
        rect(19, 19, 90, 82, rx=24, fill="none", stroke=shade(WOOD, 0.55), stroke_width=2),
        group(*nails, fill=SAND, stroke=shade(WOOD, 0.55), stroke_width=1.2),
    )
    return Piece((128, 132), (52, 52, 52, 58), drawing)


def ribbon(colour, width):
    """A banner with forked tails, 80 high, its top left corner at the origin."""
    tail = inked(shade(colour, 0.18), path("M60 22H5L20 48L5 75H60Z"), edge=2.5) + path(
        "M38 62L60 76V62Z", fill=shade(colour, 0.55), stroke=INK, stroke_width=2.5
    )
    return group(
        tail,
        placed(width, 0, tail, scale=(-1, 1)),
        raised(rect(36, 4, width - 72, 60, rx=10), colour, depth=5),
    )


def _ribbon(colour):
    return Piece((150, 80), (68, 30, 68, 46), ribbon(colour, 150))


def _button(colour):
    drawing = group(
        rect(2, 9, 84, 70, rx=28, fill=INK, opacity=0.25),
        raised(rect(3, 3, 82, 70, rx=26), colour, depth=8),
        line("M13 26Q15 15 26 13", 4, WHITE, opacity=0.75),
    )
    return Piece((88, 80), (34, 34, 34, 42), drawing)


def _well():
    drawing = rect(1, 1, 46, 46, rx=16, fill=shade(SAND, 0.14)) + rect(1, 4, 46, 43, rx=16, fill=SAND)
    return Piece((48, 48), (22, 22, 22, 22), drawing)


def _pill(colour):
    drawing = rect(1, 5, 62, 52, rx=26, fill=INK, opacity=0.22) + raised(rect(3, 3, 58, 48, rx=24), colour, depth=3)
    return Piece((64, 58), (30, 27, 30, 29), drawing)


PIECES = {
    "board": _board(),
    "well": _well(),
    "pill-cream": _pill(CREAM),
    "pill-walnut": _pill(WALNUT),
    "ribbon-red": _ribbon(RED),
    "ribbon-blue": _ribbon(BLUE),
    "button-green": _button(GREEN),
    "button-orange": _button(ORANGE),
    "button-blue": _button(BLUE),
}


def plain_button():
    """Stretches by thirds, and is dark enough for both white and light red titles."""
    return render(120, 64, raised(rect(2, 2, 116, 60, rx=15), "#2B4166", depth=4, edge=2))


def bar(colour):
    shape = rect(2, 2, 476, 24, rx=12)
    return render(480, 28, inked(colour, shape, edge=2), line("M14 9H466", 3, light(colour, 0.4)))
