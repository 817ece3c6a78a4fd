"""Small pictures, each drawn around the origin to fit a square of 64."""

from kit.palette import CREAM, INK, TEAMS, light, shade
from kit.svg import circle, ellipse, group, path, placed, rect, render
from screens.colours import BLUE, GOLD, GREEN, ORANGE, RED, SAND, WHITE
from screens.paint import inked, inked_line, line, raised, within

SPEAKER = path("M-16 -6H-10L-1 -13.500V13.500L-10 6H-16Z")


def picture(drawing, density=2):
    return render(64, 64, drawing, origin=(32, 32), density=density)


def _key(colour, *sign):
    return raised(circle(0, 0, 29), colour, depth=5) + placed(0, -2, *sign)


def sound_on(colour=BLUE):
    waves = "M6 -5Q9.500 0 6 5M12.500 -10Q19.500 0 12.500 10"
    return _key(colour, inked(WHITE, SPEAKER, edge=2), inked_line(waves, 3, WHITE, edge=1.8))


def sound_off():
    return _key("#9C9389", inked(WHITE, SPEAKER, edge=2), inked_line("M7 -5L17 5M17 -5L7 5", 3.4, WHITE, edge=1.8))


def pause():
    return _key(ORANGE, inked(WHITE, rect(-11, -12, 7.5, 24, rx=2.5), rect(3.5, -12, 7.5, 24, rx=2.5), edge=2))


def close():
    return _key(RED, inked_line("M-9 -9L9 9M9 -9L-9 9", 6, WHITE, edge=2))


def back():
    return _key(BLUE, inked_line("M-2 -11L-13 0L-2 11M-12 0H13", 6, WHITE, edge=2))


def alarm_clock():
    bell = inked_line("M0 -20V-30", 2.5, GOLD, edge=1.8) + inked(GOLD, path("M-10 -21A10 9 0 0 1 10 -21Z"), edge=2)
    hours = (placed(0, 0, circle(0, -12.5, 1.1), rotate=90 * i) for i in range(4))
    return placed(
        0,
        2,
        inked_line("M-11 17L-16 25M11 17L16 25", 3.5, GOLD, edge=2),
        *(placed(0, 0, bell, rotate=lean) for lean in (-36, 36)),
        raised(circle(0, 1, 21.5), RED, depth=3, edge=2.2),
        inked(WHITE, circle(0, 0, 15), edge=1.4),
        group(*hours, fill=INK),
        line("M0 -9V0L6.500 4", 2.6, INK),
    )


def arrival():
    """A house with a tick."""
    return group(
        raised(rect(-20, -6, 40, 31, rx=5), SAND, depth=3, edge=2.2),
        raised(path("M-3 -27Q0 -29.500 3 -27L27 -6Q30 0 23 0H-23Q-30 0 -27 -6Z"), RED, depth=4, edge=2.2),
        inked_line("M-9 10L-1 18L15 1", 6, GREEN, edge=2),
    )


def star():
    shape = placed(0, 3, TEAMS[3].emblem, scale=24, stroke_width=0.2)
    return group(
        placed(0, 3, TEAMS[3].emblem, scale=24, fill=INK, stroke=INK, stroke_width=0.39),
        within(
            group(shape, fill=WHITE, stroke=WHITE),
            circle(0, 0, 40, fill=ORANGE),
            placed(-1.5, -3, shape, fill=GOLD, stroke=GOLD),
        ),
        line("M-14 -4L-7 -5L-3 -13", 2.6, light(GOLD, 0.75)),
    )


def spinner():
    """Beads that grow and brighten clockwise."""
    beads = (
        placed(0, 0, circle(0, -24, 2.4 + i * 0.36), rotate=36 * i, opacity=0.25 + i / 12) for i in range(10)
    )
    return group(*beads, fill=CREAM)


def placeholder():
    """A faded snapshot of hills."""
    frame = rect(-29, -25, 58, 50, rx=8)
    return inked(CREAM, frame, edge=1.4) + within(
        rect(-24, -20, 48, 40, rx=4, fill=WHITE),
        group(frame, fill="#D3E6EC"),
        circle(12, -9, 5, fill=light(GOLD, 0.4)),
        ellipse(16, 22, 24, 18, fill="#A9C592"),
        ellipse(-12, 24, 26, 25, fill="#BFD6A2"),
    )


def listener():
    """A round face in headphones."""
    fur = "#F6C98A"
    side = group(
        raised(rect(20, -6, 9, 22, rx=4.5), BLUE, depth=3, edge=1.6),
        circle(8, 2, 2.6, fill=INK),
        ellipse(13, 10, 3.6, 2.4, fill="#F59A8E"),
    )
    return group(
        inked_line("M-25 2A25 28 0 0 1 25 2", 4, shade(BLUE, 0.1), edge=1.6),
        raised(circle(0, 5, 22), fur, depth=3, edge=1.6),
        side,
        placed(0, 0, side, scale=(-1, 1)),
        line("M-5 11Q0 16 5 11", 1.8, INK),
    )
