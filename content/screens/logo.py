"""The logo: fat toy letters that ride on a rail, over a ribbon with the subtitle."""

from kit.palette import CREAM, INK, light, shade
from kit.svg import circle, group, placed, rect, render
from screens.colours import BLUE, GOLD, GREEN, ORANGE, PINK, RED, WHITE, WOOD
from screens.furniture import DENSITY, ribbon
from screens.paint import inked, inked_line, lettering, line, sparkle, within

WIDTH, HEIGHT = 680, 260
PEN = 19
SUBTITLE = "布伦谷小铁路"

_E = ("M1 -30H49C51 -74 -1 -72 -1 -29C-1 4 30 6 44 -1", "M2 -47Q7 -60 18 -63")
# Each letter stands on the origin: (x, stroke, gleam, colour).
_LETTERS = [
    (-296, "M0 0V-100H22C60 -100 60 -54 20 -54H0H24C70 -54 70 0 24 0Z", "M-2 -78V-102H12", RED),
    (-207, "M0 0V-60M0 -30Q6 -62 31 -59", "M-2 -62V-46", ORANGE),
    (-149, *_E, GOLD),
    (-70, "M0 0V-60M0 -32C4 -69 44 -69 44 -34V0", "M-2 -62V-46", GREEN),
    (3, "M0 -60L23 0L46 -60", "M-2 -62L3 -48", "#31CDEB"),
    (75, "M49 -60V0M49 -30C45 -72 0 -68 0 -30S45 12 49 -30", "M1 -45Q6 -58 17 -61", BLUE),
    (154, "M0 -98V-16Q0 1 14 0", "M-2 -100V-76", "#9B72E4"),
    (197, *_E, PINK),
]


def _letter(stroke, gleam, colour):
    face = line(stroke, PEN, WHITE)
    return group(
        placed(0, 4, line(stroke, PEN + 8, INK)),
        line(stroke, PEN + 8, INK),
        within(face, line(stroke, PEN + 2, shade(colour, 0.2)), placed(-1.5, -3, line(stroke, PEN - 1, colour))),
        line(gleam, 4, light(colour, 0.65)),
    )


def _on_arch(x, drawing):
    """Stands a drawing on the gentle arch that the word follows."""
    return placed(x, x * x / 3400, drawing, rotate=x / 30)


def _word(draw):
    return group(*(_on_arch(x + 50, placed(-24, 0, draw(*letter))) for x, *letter in _LETTERS))


def _rail():
    arch = "M-312 53Q0 -4 312 53"
    sleepers = (_on_arch(x, inked(WOOD, rect(-10, 27, 20, 13, rx=3), edge=3)) for x in range(-288, 289, 36))
    return group(*sleepers, inked_line(arch, 7, "#DDE3E6", edge=3.5))


def picture():
    sticker = _word(lambda stroke, *_: placed(0, 3, line(stroke, PEN + 32, CREAM)))
    sticker += line("M-310 56Q0 0 310 56", 44, CREAM) + line("M-240 0Q0 -56 250 4", 70, CREAM)
    return render(
        WIDTH,
        HEIGHT,
        placed(0, 6, within(sticker, circle(0, 0, 400, fill=INK)), opacity=0.22),
        sticker,
        _rail(),
        _word(_letter),
        placed(-195, 47, ribbon(RED, 390)),
        lettering(0, 92, SUBTITLE, 38, letter_spacing=7),
        *(sparkle(x, y, r) for x, y, r in ((-150, -108, 13), (-122, -118, 7), (262, -88, 14), (110, -106, 9))),
        origin=(WIDTH / 2, 130),
        density=DENSITY,
    )
