"""A meadow pitch, seen from behind the penalty spot. The goal lies low enough to show on the lowest screen."""

import math
import random

import numpy as np

from kit.palette import CREAM, INK, TEAMS, light, shade
from kit.svg import circle, ellipse, group, path, placed, polygon, polyline, rect, render, tag

WIDTH, HEIGHT = 1280, 960
HORIZON = 330
GRASS = "#A5D36E"
LEAVES = "#7DB56C"

# The ground is measured from the ball's spot: sideways, and away from the viewer.
EYE_DISTANCE = 10
SPOT_HEIGHT = 790
GOAL_LINE = 8
FAR_EDGE = 12


def _seen(x, away, up=0):
    nearness = EYE_DISTANCE / (EYE_DISTANCE + away)
    return WIDTH / 2 + 100 * x * nearness, HORIZON + (SPOT_HEIGHT - HORIZON - 100 * up) * nearness


def _line(points, **paint):
    return polyline([_seen(*point) for point in points], **paint)


def _puffs(x, y, scale, **paint):
    """Overlapping discs, for a cloud or a crown."""
    discs = [(-52, 8, 30), (-18, -16, 40), (26, -8, 36), (58, 10, 27), (0, 12, 30)]
    return placed(x, y, *(circle(*disc) for disc in discs), scale=scale, **paint)


def _sky():
    stops = [tag("stop", offset=offset, stop_color=colour) for offset, colour in [(0, "#79C6F2"), (1, "#E2F5FB")]]
    yield tag("linearGradient", *stops, id="sky", x2=0, y2=1)
    yield rect(0, 0, WIDTH, 560, fill="url(#sky)")
    for cloud in (170, 300, 1), (470, 120, 1.2), (880, 290, 0.7), (1130, 170, 1.3):
        yield _puffs(*cloud, fill="white", opacity=0.9)
    yield path("M0 440Q200 350 460 440T900 430T1280 400V600H0Z", fill="#C3E2AE")


def _hedge(edge):
    chance = random.Random(3)
    for x in range(-20, WIDTH + 80, 95):
        y, scale = edge - chance.uniform(22, 48), chance.uniform(0.8, 1.15)
        yield _puffs(x, y, scale, fill=LEAVES)
        yield _puffs(x - 8, y - 10, scale * 0.66, fill=light(LEAVES, 0.18))
    yield rect(0, edge - 24, WIDTH, 26, fill=shade(LEAVES, 0.1))
    for i, x in enumerate(range(-32, WIDTH, 64)):
        board = light(TEAMS[(1, 4, 2, 3)[i % 4]].colour, 0.5)
        yield rect(x, edge - 25, 64, 24, rx=5, fill=board, stroke=INK, stroke_width=2)


def _lawn(edge):
    yield rect(0, edge, WIDTH, HEIGHT - edge, fill=GRASS)
    for away in np.arange(-3.4, FAR_EDGE - 1, 2.3):
        top, bottom = _seen(0, away + 1.15)[1], _seen(0, away)[1]
        yield rect(0, top, WIDTH, bottom - top, fill=light(GRASS, 0.16))
    arc = [(2.4 * math.cos(a), -1.2 - 1.25 * math.sin(a)) for a in np.linspace(0, math.pi, 40)]
    boxes = [[(-x, GOAL_LINE), (-x, away), (x, away), (x, GOAL_LINE)] for x, away in [(5.2, -1.2), (4.2, 4.4)]]
    for marking in [(-20, GOAL_LINE), (20, GOAL_LINE)], arc, *boxes:
        yield _line(marking, stroke=CREAM, stroke_width=5)
    yield ellipse(WIDTH / 2 + 4, 930, 36, 12, fill=INK, opacity=0.18)


def _goal():
    half, top, net_top, back = 3.1, 2.5, 2.1, GOAL_LINE + 2.2
    floor = [(-half, GOAL_LINE), (-half, back), (half, back), (half, GOAL_LINE)]
    yield polygon([_seen(*corner) for corner in floor], fill=INK, opacity=0.14)
    rows = [[(x, away, up) for x, away in floor] for up in np.linspace(0, net_top, 8)]
    columns = [[(x, back, 0), (x, back, net_top), (x, GOAL_LINE, top)] for x in np.linspace(-half, half, 21)]
    yield group(*(_line(cord) for cord in rows + columns), stroke="white", stroke_width=1.6, opacity=0.85)
    frame = [(-half, GOAL_LINE, 0), (-half, GOAL_LINE, top), (half, GOAL_LINE, top), (half, GOAL_LINE, 0)]
    yield _line(frame, stroke=INK, stroke_width=13)
    yield _line(frame, stroke="white", stroke_width=9)


def picture():
    edge = round(_seen(0, FAR_EDGE)[1])
    return render(WIDTH, HEIGHT, *_sky(), *_hedge(edge), *_lawn(edge), *_goal()).convert("RGB")
