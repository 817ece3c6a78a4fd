"""The logo: fat toy letters that ride on a rail, over a ribbon with the subtitle."""

from kit.palette import CREAM, INK, light, shade
from kit.svg import circle, group, placed, rect, render
from screens.furniture import DENSITY, ribbon
from screens.paint import BLUE, GOLD, GREEN, ORANGE, PINK, RED, WHITE, WOOD, inked, inked_line, lettering, line
from screens.paint import sparkle, within

WIDTH, HEIGHT = 680, 260
PEN = 22
SUBTITLE = "布伦谷小铁路"

_E = "M2 -29H47C48 -66 0 -66 0 -28C0 2 30 5 44 -5"
# Each letter's stroke stands on the origin: (x, stroke, colour).
_LETTERS = [
    (-296, "M0 0V-100H22C60 -100 60 -54 20 -54H0H24C70 -54 70 0 24 0Z", RED),
    (-205, "M0 0V-56M0 -28Q6 -58 32 -55", ORANGE),
    (-148, _E, GOLD),
    (-70, "M0 0V-56M0 -30C4 -64 44 -64 44 -32V0", GREEN),
    (3, "M0 -56L23 0L46 -56", "#31CDEB"),
    (75, "M48 -56V0M48 -28C44 -68 0 -62 0 -28S44 12 48 -28", BLUE),
    (155, "M0 -98V-16Q0 1 15 0", "#9B72E4"),
    (197, _E, PINK),
]


def _letter(stroke, colour):
    face = line(stroke, PEN, WHITE)
    return group(
        placed(0, 6, line(stroke, PEN + 9, INK)),
        line(stroke, PEN + 9, INK),
        within(face, line(stroke, PEN + 2, shade(colour, 0.2)), placed(-1.5, -4, line(stroke, PEN - 1, colour))),
        placed(-3, -4, line(stroke, 4, light(colour, 0.6), stroke_dasharray="0 12 20 900")),
    )


def _on_arch(x, drawing):
    """Stands a drawing on the gentle arch that the word follows."""
    return placed(x, x * x / 3400, drawing, rotate=x / 30)


def _word(draw):
    return group(*(_on_arch(x + 50, placed(-24, 0, draw(stroke, colour))) for x, stroke, colour in _LETTERS))


def _rail():
    arch = "M-312 53Q0 -4 312 53"
    sleepers = (_on_arch(x, inked(WOOD, rect(-10, 27, 20, 13, rx=3), edge=3)) for x in range(-288, 289, 36))
    return group(*sleepers, inked_line(arch, 7, "#DDE3E6", edge=3.5))


def picture():
    sticker = _word(lambda stroke, _: placed(0, 3, line(stroke, PEN + 32, CREAM)))
    sticker += line("M-310 56Q0 0 310 56", 44, CREAM) + line("M-262 8Q0 -52 250 4", 66, CREAM)
    return render(
        WIDTH,
        HEIGHT,
        placed(0, 6, within(sticker, circle(0, 0, 400, fill=INK)), opacity=0.22),
        sticker,
        _rail(),
        _word(_letter),
        placed(-195, 47, ribbon(RED, 390)),
        lettering(3, 92, SUBTITLE, 38, letter_spacing=7),
        *(sparkle(x, y, r) for x, y, r in ((-150, -108, 13), (-122, -118, 7), (262, -88, 14), (110, -106, 9))),
        origin=(WIDTH / 2, 130),
        density=DENSITY,
    )
