"""The game's colours. The eight teams stay apart in colour-blind vision, and each has an emblem besides."""

import math
from typing import NamedTuple

from kit.svg import circle, path, polygon, rect

INK = "#3B2A20"
GROUND = "#CFE3A0"
CREAM = "#FFF8E6"


def mix(a, b, share):
    """The colour that lies a share of the way from a to b."""
    channels = [(int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * share):02X}" for x, y in channels)


def shade(colour, share=0.22):
    """The tone of a surface that faces away from the light."""
    return mix(colour, INK, share)


def light(colour, share=0.25):
    return mix(colour, "#FFFFFF", share)


def _around(radii):
    """Points spread evenly around the origin, the first straight up."""
    step = math.tau / len(radii)
    return [(r * math.sin(i * step), -r * math.cos(i * step)) for i, r in enumerate(radii)]


def _flower():
    notches = _around([0.52] * 10)[1::2]
    petals = "".join(f"A.36 .36 0 1 1 {x:.3f} {y:.3f}" for x, y in notches)
    return path(f"M{notches[-1][0]:.3f} {notches[-1][1]:.3f}{petals}Z M.2 0A.2 .2 0 1 0 -.2 0A.2 .2 0 1 0 .2 0Z")


class Team(NamedTuple):
    colour: str
    emblem_colour: str
    emblem: str  # an unpainted shape of radius 1 around the origin


TEAMS = {
    1: Team("#C10E06", "#FFFFFF", path("M0 .92C-1.5 -.1 -.85 -1.3 0 -.48C.85 -1.3 1.5 -.1 0 .92Z")),
    2: Team("#194ED4", "#FFFFFF", circle(0, 0, 0.85)),
    3: Team("#FFCE1A", INK, polygon(_around([1.08, 0.48] * 5))),
    4: Team("#FEFEEE", INK, polygon([(0, -0.92), (0.98, 0.74), (-0.98, 0.74)])),
    5: Team("#382F30", "#FFFFFF", path("M.2 -.93A.95 .95 0 1 0 .88 .36A.76 .76 0 0 1 .2 -.93Z")),
    6: Team("#E362A5", "#FFFFFF", _flower()),
    7: Team("#31E2FF", INK, polygon(_around([1.08, 0.74] * 2))),
    8: Team("#0DA058", "#FFFFFF", rect(-0.74, -0.74, 1.48, 1.48, rx=0.1)),
}
