"""The suit that everyone wears, and what they hold. Each thing is drawn around its joint, limbs hanging down."""

import math

from cast.faces import DROP, TEAR
from cast.pen import pair, stroke
from kit.palette import CREAM, INK, light, shade
from kit.svg import circle, ellipse, path, placed, rect, tag

GOLD = "#FFD95A"


def torso(pen, team, shift):
    """The emblem sits off centre by shift, and reads the right way round on a mirrored figure too."""
    body = path("M0 -90C32 -90 46 -72 50 -36C53 -2 34 10 0 10C-34 10 -53 -2 -50 -36C-46 -72 -32 -90 0 -90Z")
    emblem = placed(shift, -33, team.emblem, scale=(34 * pen.side, 34), fill=team.emblem_colour, fill_rule="evenodd")
    return pen.solid(team.colour, body, markings=emblem, depth=6)


def arm(pen, colour, paws):
    sleeve = path("M-11 0A11 11 0 0 1 11 0L12 36H-12Z")
    paw = path("M-20 33Q0 27 20 33V60H-20Z", fill=paws, stroke=INK, stroke_width=pen.fine().line)
    return pen.solid(colour, sleeve, circle(0, 41, 13.5), markings=paw, depth=4)


def bent_arm(pen, colour, paws):
    """The forearm points right."""
    sleeve = path("M-11 0A11 11 0 0 1 11 0V12Q11 14 13 14H22V37H4Q-11 37 -11 22Z")
    paw = path("M19 6Q13 25 19 45H50V6Z", fill=paws, stroke=INK, stroke_width=pen.fine().line)
    return pen.solid(colour, sleeve, circle(27, 25, 13), markings=paw, depth=4)


def leg(pen, colour):
    """The shoe points right."""
    shoe = path("M-14 24H10C30 24 33 43 22 43H-9Q-15 43 -15 36Z")
    sole = rect(-20, 37, 60, 10, fill=CREAM) + stroke("M12 27L9 31", 3, CREAM)
    return pen.solid(colour, rect(-14, -12, 27, 46, rx=13), shoe, markings=sole, depth=4)


def shadow():
    stops = [tag("stop", offset=at, stop_color=INK, stop_opacity=dark) for at, dark in ((0.62, 0.28), (1, 0))]
    return tag("radialGradient", *stops, id="shadow") + ellipse(0, 0, 62, 22, fill="url(#shadow)")


def sparkles(pen):
    glint = path("M0 -18Q3 -3 18 0Q3 3 0 18Q-3 3 -18 0Q-3 -3 0 -18Z")
    return pen.fine().solid(GOLD, pair(placed(92, -34, glint), placed(70, -72, glint, scale=0.65)), depth=2)


def sweat(pen):
    return pen.fine().solid(TEAR, placed(66, -44, DROP, scale=1.3, rotate=12), depth=3)


def pennant(pen, colour):
    pole = pen.fine().solid("#C79A62", rect(-2.5, 52, 5, 66, rx=2.5), depth=0)
    cloth = path("M-3 78Q-24 80 -48 100Q-26 104 -3 116Z")
    return pole + pen.solid(colour, cloth, markings=circle(-15, 96, 5.5, fill=CREAM), depth=3)


def pompom(pen, colour):
    angles = [math.tau * i / 9 for i in range(9)]
    tufts = [circle(17 * math.cos(a), 17 * math.sin(a), 8) for a in angles]
    strands = "".join(f"M{7 * math.cos(a):.1f} {7 * math.sin(a):.1f}L{17 * math.cos(a):.1f} {17 * math.sin(a):.1f}"
                      for a in angles)
    return placed(0, 52, pen.solid(colour, circle(0, 0, 18), *tufts, markings=stroke(strands, 3, light(colour, 0.6))))


def rattle(pen, colour):
    handle = pen.fine().solid("#C79A62", rect(-3, 52, 6, 18, rx=3), depth=0)
    band = stroke("M-18 79L-9 73L0 80L9 73L18 79", 4, CREAM) + circle(0, 90, 3, fill=shade(colour))
    return handle + pen.solid(colour, ellipse(0, 78, 15, 18), markings=band, depth=4)
