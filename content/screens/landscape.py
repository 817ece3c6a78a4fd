"""The valley behind the start screen, and the same hills at dusk behind the plainer scenes."""

import itertools
import random

import numpy

from board.houses import house
from board.iso import arch
from board.plants import BLOSSOM, bush, fir, flower, rock, tree, tuft, two_tone
from board.scenery import water_tower, windmill
from kit.palette import INK, TEAMS, light, mix, shade
from kit.svg import circle, ellipse, group, path, placed, polygon, polyline, rect, render
from screens.colours import WHITE
from screens.paint import graded, line, sparkle, within

WIDTH, HEIGHT = 1280, 960
HORIZON = 300  # where things would shrink to nothing
SLEEPER = "#C29A6C"
EVERYTHING = rect(0, 0, WIDTH, HEIGHT)

# Skylines, from the farthest to the nearest.
RIDGES = [
    "M0 322C80 262 150 280 240 316S420 330 520 350S720 366 840 330S1000 276 1100 296S1220 322 1280 306",
    "M0 380Q160 330 340 392T700 412T1000 368T1280 372",
    "M0 352C120 330 230 400 380 440S760 462 920 424S1180 384 1280 396",
    "M0 590C200 560 420 590 640 588S1060 560 1280 584",
]


def _land(ridge):
    return path(f"{ridge}V{HEIGHT}H0Z")


def _cloud(x, y, scale, colour=WHITE, belly="#DDF0FA"):
    puffs = group(rect(-90, -34, 180, 34, rx=17), circle(-42, -36, 28), circle(4, -46, 40), circle(48, -32, 25))
    lit = within(group(puffs, fill=WHITE), group(puffs, fill=belly), placed(-5, -9, puffs, fill=colour))
    return placed(x, y, lit, scale=scale)


def _nearness(y):
    return (y - HORIZON) / 300


def _curve(*controls):
    """Points along a cubic curve."""
    t = numpy.linspace(0, 1, 400)[:, None]
    weights = [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t**2 * (1 - t), t**3]
    return sum(weight * numpy.array(control) for weight, control in zip(weights, controls))


def _railway(*curves):
    """Track that lies on the ground along the curves, smaller with distance. Branches share their layers."""
    squash = numpy.array([1, 0.45])
    beds, sleepers, rails = [], [], []
    for points in curves:
        steps = numpy.gradient(points, axis=0) / squash
        lengths = numpy.linalg.norm(steps, axis=1)
        sizes = _nearness(points[:, 1])
        heading = steps / lengths[:, None] * sizes[:, None]
        along, across = heading * squash, heading[:, ::-1] * [-1, 1] * squash
        bed = numpy.concatenate([points + across * 40, (points - across * 40)[::-1]])
        beds.append(polygon(bed))
        for i in numpy.flatnonzero(numpy.diff(numpy.cumsum(lengths / sizes) // 24)):
            corners = ((-5, -31), (5, -31), (5, 31), (-5, 31))
            sleepers.append(polygon(points[i] + along[i] * a + across[i] * b for a, b in corners))
        rails += [(points + across * side, sizes.mean()) for side in (-17, 17)]
    return group(
        group(*beds, fill="#E9DCB8", stroke="#CDBF94", stroke_width=4),
        group(*beds, fill="#E9DCB8"),
        placed(0, 1.5, *sleepers, fill=shade(SLEEPER, 0.4)),
        group(*sleepers, fill=SLEEPER),
        *(polyline(rail + [0, 0.8], stroke=mix(INK, SLEEPER, 0.3), stroke_width=5.5 * size) for rail, size in rails),
        *(polyline(rail, stroke="#EEF1F2", stroke_width=2.4 * size) for rail, size in rails),
    )


def _tunnel(x, y):
    stones = line(arch(33, 60), 13, "#A9A494", stroke_dasharray="1.5 13", stroke_linecap="butt")
    return placed(
        x,
        y,
        ellipse(6, 0, 100, 12, fill="#3F5A24", opacity=0.14),
        two_tone("M-92 0C-80 -118 70 -122 92 0Q0 8 -92 0Z", "M56 2Q66 -48 40 -79Q80 -60 92 0Z", "#9CCB6C"),
        path(arch(40, 67), fill="#D9D4C3", stroke=INK, stroke_width=2),
        within(path(arch(39, 66), fill=WHITE), stones),
        graded(path(arch(26, 53)), "#2A1E18", "#5A4535"),
    )


def _village():
    return group(
        *(fir(x, y, s) for x, y, s in ((22, 392, 0.85), (66, 378, 0.7), (1252, 424, 0.9), (1062, 410, 0.6))),
        placed(236, 404, windmill(), scale=1.2),
        placed(1190, 414, water_tower(), scale=1.05),
        *(tree(x, y, s) for x, y, s in ((300, 462, 0.62), (868, 470, 0.62))),
        tree(1236, 500, 0.95, BLOSSOM),
        _railway(
            _curve((104, 458), (130, 530), (420, 545), (640, 540)),
            _curve((636, 540), (860, 536), (1080, 560), (1122, 486)),
            _curve((750, 539.5), (860, 540), (956, 524), (986, 478)),
            _curve((236, 518), (320, 532), (380, 520), (388, 492)),
        ),
        _tunnel(104, 464),
        bush(56, 470, 0.9),
        bush(154, 466, 0.7),
        placed(388, 486, house(TEAMS[3]), scale=0.95),
        placed(990, 472, house(TEAMS[1]), scale=1.15),
        placed(1122, 478, house(TEAMS[2]), scale=1.25),
        bush(770, 492, 0.8),
        rock(560, 500, 0.8),
    )


def _meadow():
    dice = random.Random(5)
    grid = itertools.product(range(0, WIDTH, 88), range(604, 820, 42))
    spots = [(x + dice.uniform(0, 66), y + dice.uniform(0, 26)) for x, y in grid]
    plants = [tuft(0, 0, "#86BE58")] * 6 + [flower(0, 0, bloom) for bloom in (WHITE, WHITE, "#FFD9E6", "#FFF0A0")]
    return group(
        *(placed(x, y, dice.choice(plants), scale=_nearness(y) * 1.1) for x, y in spots),
        _railway(_curve((-60, 884), (300, 924), (900, 924), (1340, 884))),
        *(bush(x, y, s) for x, y, s in ((18, 950, 2.2), (84, 968, 1.9), (1262, 946, 2.3), (1192, 966, 1.9))),
    )


def valley():
    rays = (placed(640, 430, path("M0 0L-70 -900H70Z"), rotate=turn) for turn in range(-81, 82, 18))
    clouds = ((130, 268, 0.85), (1110, 276, 0.75), (300, 116, 1.1), (960, 100, 0.9), (30, 80, 0.6), (1160, 60, 0.5))
    return render(
        WIDTH,
        HEIGHT,
        graded(rect(0, 0, WIDTH, 450), "#4FB2F0", "#8AD2F7", "#E2F6F4"),
        group(*rays, fill=WHITE, opacity=0.11),
        *(_cloud(*cloud) for cloud in clouds),
        group(_land(RIDGES[0]), fill="#A5D6CF"),
        group(_land(RIDGES[1]), fill="#97CC9A"),
        graded(_land(RIDGES[2]), "#C3E48A", "#9FD06C", "#9FD06C"),
        line(RIDGES[2], 4, light("#C3E48A", 0.35)),
        _village(),
        graded(_land(RIDGES[3]), "#C6E688", "#97CD62"),
        line(RIDGES[3], 4, light("#C6E688", 0.3)),
        _meadow(),
    )


def dusk():
    """Dark and even enough for white text anywhere."""
    dice = random.Random(8)
    stars = [sparkle(dice.uniform(0, WIDTH), dice.uniform(0, 470), dice.uniform(2, 7)) for _ in range(46)]

    def silhouettes(colour, *drawings):
        return within(group(*drawings, style="filter: brightness(0) invert(1)"), group(EVERYTHING, fill=colour))

    return render(
        WIDTH,
        HEIGHT,
        graded(rect(0, 0, WIDTH, 680), "#2C4A7C", "#3F6C9B", "#6C9BB0"),
        group(*stars, opacity=0.4),
        placed(130, 270, TEAMS[5].emblem, scale=34, fill="#F6EFCF", opacity=0.8),
        group(_cloud(190, 400, 0.8), _cloud(1090, 330, 1), _cloud(760, 130, 0.7), opacity=0.13),
        placed(
            0,
            230,
            group(_land(RIDGES[0]), fill="#4F8498"),
            group(_land(RIDGES[1]), fill="#427A86"),
            silhouettes(
                "#376E72",
                _land(RIDGES[2]),
                placed(150, 376, windmill(), scale=1.4),
                placed(1130, 400, water_tower(), scale=1.2),
                *(fir(x, y, s) for x, y, s in ((30, 358, 0.9), (72, 362, 0.7), (1210, 398, 1), (1254, 400, 0.75))),
                *(tree(x, y, s) for x, y, s in ((270, 412, 0.8), (1030, 410, 0.8))),
            ),
            group(_land(RIDGES[3]), fill="#2F6362"),
        ),
    )
