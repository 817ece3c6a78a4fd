"""The 2:1 projection. On the ground a runs east and b south, and a cell reaches HALF from its centre along both."""

from enum import IntEnum

from kit.palette import INK
from kit.svg import ellipse, group, render

WIDTH, HEIGHT = 128, 64
HALF = 32
OUTLINE = {"stroke": INK, "stroke_width": 2}


class Side(IntEnum):
    EAST = 1
    SOUTH = 2
    WEST = 3
    NORTH = 4

    @property
    def opposite(self):
        return Side((self + 1) % 4 + 1)

    @property
    def faces_viewer(self):
        return self in (Side.EAST, Side.SOUTH)

    def at(self, along, across=0):
        """The ground point that lies so far towards this side, and so far to the right of that line."""
        return [(along, across), (-across, along), (-along, -across), (across, -along)][self - 1]


def project(a, b, height=0):
    return a - b, (a + b) / 2 - height


def flat(*shapes, height=0, **attributes):
    """Shapes given in ground units, lying level at a height."""
    return group(*shapes, transform=f"matrix(1 .5 -1 .5 0 {-height})", **attributes)


def upright(side, distance, *shapes, **attributes):
    """Shapes on a wall that stands across the way to a side. Their origin is the middle of its foot."""
    x, y = project(*side.at(distance))
    slope = -0.5 if side in (Side.EAST, Side.WEST) else 0.5
    return group(*shapes, transform=f"matrix(1 {slope} 0 1 {x} {y})", **attributes)


def arch(half_width, height):
    """The path of a round-topped doorway that stands on the origin."""
    return f"M{-half_width} 0V{half_width - height}a{half_width} {half_width} 0 0 1 {2 * half_width} 0V0Z"


def shadow(x, y, radius):
    """The soft contact shadow of something that stands at (x, y)."""
    return group(*(ellipse(x + 3, y + 1, r, r / 2) for r in (radius, radius - 3)), fill="#3F5A24", fill_opacity=0.12)


def tile(*shapes, rows=1):
    """A picture one cell wide and some rows tall, with the origin at the centre of its lowest cell."""
    return render(WIDTH, HEIGHT * rows, *shapes, origin=(WIDTH / 2, HEIGHT * (rows - 0.5)))
