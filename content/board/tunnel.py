"""The start station: a stone portal in a grassy hill."""

import math

from board.iso import OUTLINE, Side, arch, shadow, upright
from board.plants import bush, flower, rock, two_tone
from board.track import stub
from kit.palette import INK, light, shade
from kit.svg import group, path, placed

STONE = "#E2D9CB"
HILL = "#9CC46A"
MOUTH = 18  # from the cell's centre to the portal's face


def _portal(side):
    """A thick arch: slices from back to front, all their outlines first."""

    def slices(**paint):
        return "".join(upright(side, MOUTH - depth, path(arch(21, 33), **paint)) for depth in range(5, -1, -1))

    face = upright(side, MOUTH, path(arch(21, 33), fill=STONE, **OUTLINE))
    return slices(stroke=INK, stroke_width=3) + slices(fill=shade(STONE, 0.25)) + face


def _mouth(side):
    rays = [(math.cos(angle), -math.sin(angle)) for angle in (math.pi * i / 5 for i in range(6))]
    joints = "".join(f"M{x * 13:.1f} {y * 13 - 12:.1f}l{x * 8:.1f} {y * 8:.1f}" for x, y in rays)
    return upright(
        side,
        MOUTH,
        path(joints, stroke=shade(STONE, 0.5), stroke_width=1.2),
        path(arch(13, 25), fill="#2A1D17", **OUTLINE),
        path("M-3 -25L-4.5 -33H4.5L3 -25Z", fill="#E9B25A", stroke=INK, stroke_width=1.4),
    )


def _hill(outline, foot):
    return two_tone(outline, foot, HILL, OUTLINE)


def _from_front():
    """The hill behind a mouth that opens to the east."""
    foot = "C-26 21 -53 15 -52 2"
    return group(
        shadow(-12, 5, 44),
        _hill(f"M-52 2C-50 -16 -32 -29 -10 -29C8 -29 22 -27 30 -14L32 -2L-4 18{foot}Z", f"M-4 18{foot}Q-30 14 -4 4Z"),
        path("M-41 -8Q-33 -20 -18 -23", fill="none", stroke=light(HILL, 0.4), stroke_width=3),
        bush(-45, 11, 0.72),
        rock(-23, 19, 0.65),
        flower(-21, -8, "#FFFFFF"),
        flower(-13, -16, "#FFFFFF"),
    )


def _from_behind():
    """The hill before a mouth that opens to the west."""
    foot = "C54 27 12 29 -3 19"
    return group(
        _hill(f"M-3 19C-4 -4 12 -17 26 -17C42 -17 54 -4 55 11{foot}Z", f"M55 11{foot}Q34 20 55 11Z"),
        bush(43, 21, 0.65),
        flower(17, 6, "#FFFFFF"),
        flower(26, -3, "#FFFFFF"),
    )


def tunnel(heading):
    mirror = (-1 if heading in (Side.SOUTH, Side.NORTH) else 1, 1)
    if heading.faces_viewer:
        return stub(heading) + placed(0, 0, _from_front(), scale=mirror) + _portal(heading) + _mouth(heading)
    return stub(heading, reach=46) + _portal(heading.opposite) + placed(0, 0, _from_behind(), scale=mirror)
