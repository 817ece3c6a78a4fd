"""The end stations: a little house in a team's colour, on a paved yard that track can meet from any side."""

from board.iso import HALF, OUTLINE, Side, arch, flat, project, shadow, upright
from kit.palette import CREAM, INK, light, shade
from kit.svg import circle, group, path, placed, rect, render

PAVING = "#EFE4C8"
WALL, WALL_HEIGHT = 17, 25  # a wall stands WALL from the middle
EAVE, PEAK = 21, 57


def yard():
    def slab(**attributes):
        return rect(-HALF, -HALF, 2 * HALF, 2 * HALF, rx=14, stroke=shade(PAVING, 0.4), stroke_width=1.4, **attributes)

    joints = "".join(f"M{at} -30V30M-30 {at}H30" for at in (-16, 0, 16))
    return flat(slab(fill=shade(PAVING, 0.3)), height=-2) + flat(
        slab(fill=PAVING), path(joints, stroke=shade(PAVING, 0.13), stroke_width=1)
    )


def _wall(side, colour):
    return upright(
        side,
        WALL,
        rect(-WALL, -WALL_HEIGHT, 2 * WALL, WALL_HEIGHT, fill=colour),
        rect(-WALL, -WALL_HEIGHT, 2 * WALL, 8, fill=INK, opacity=0.18),
        path(arch(7.5, 17), fill=CREAM, stroke=INK, stroke_width=1.2),
        path(arch(4.8, 14.2), fill="#5A3B28"),
        rect(-WALL, -WALL_HEIGHT, 2 * WALL, WALL_HEIGHT, fill="none", **OUTLINE),
    )


def _roof_slope(colour):
    """The right half of the hipped roof, with a scalloped eave and two courses of tiles."""
    (_, front), (right, side) = project(EAVE, EAVE, WALL_HEIGHT), project(EAVE, -EAVE, WALL_HEIGHT)
    scallops = f"a5.5 5.5 0 0 0 {right / 5} {(side - front) / 5}" * 5
    courses = "".join(
        f"M0 {front + (-PEAK - front) * up}L{right * (1 - up) + 2} {side + (-PEAK - side) * up - 3}"
        for up in (0.3, 0.6)
    )
    outline = f"M0 {front}{scallops}Q{right * 0.62} {-PEAK * 0.8} 0 {-PEAK}"
    return (
        path(outline + "Z", fill=colour)
        + path(courses, stroke=shade(colour, 0.25), stroke_width=1.2)
        + path(outline, fill="none", **OUTLINE)
    )


def _sign(team):
    """The emblem faces the viewer squarely, so that its shape reads as it does on a runner."""
    return group(
        circle(1, 2, 18, fill=INK, opacity=0.25),
        circle(0, 0, 17.5, fill=CREAM, **OUTLINE),
        circle(0, 0, 14.8, fill=team.colour),
        placed(0, 0, team.emblem, scale=11.2, fill=team.emblem_colour, fill_rule="evenodd"),
    )


def house(team):
    lit, dim = light(team.colour, 0.08), shade(team.colour, 0.2)
    return group(
        shadow(2, 1, 43),
        _wall(Side.SOUTH, lit),
        _wall(Side.EAST, dim),
        _roof_slope(shade(team.colour, 0.12)),
        placed(0, 0, _roof_slope(lit), scale=(-1, 1)),
        circle(0, -PEAK - 1, 3.4, fill=CREAM, **OUTLINE),
        placed(0, -28, _sign(team)),
    )


def picture(team):
    return render(128, 128, yard(), house(team), origin=(64, 64))
