"""The background: calm grass where boards lie, and woods, ponds and flowers towards the edges."""

import random

from board.iso import flat
from board.plants import BLOSSOM, LEAF, bush, fir, flower, rock, tree, tuft
from kit.palette import GROUND, light, mix
from kit.svg import ellipse, group, path, placed, rect, render, tag

WIDTH, HEIGHT = 1280, 960
LUSH = "#B4D383"
WATER = "#A9D8DC"
PONDS = [(-400, 335), (430, -335)]


def lawn():
    """Mown in faint squares that follow the cells, and greener away from the middle."""
    cells = range(-13, 14)
    squares = [rect(64 * a - 31, 64 * b - 31, 62, 62, rx=9) for a in cells for b in cells if (a + b) % 2]
    stops = [tag("stop", offset=at, stop_color=LUSH, stop_opacity=opacity) for at, opacity in ((0.45, 0), (1, 1))]
    whole = (-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT)
    return group(
        rect(*whole, fill=GROUND),
        flat(*squares, fill=light(GROUND, 0.13)),
        tag("radialGradient", *stops, id="lush", r=0.66),
        rect(*whole, fill="url(#lush)"),
    )


def _pond(x, y):
    shore = "M-120 0C-125 -32 -60 -46 -15 -36C30 -50 122 -38 120 -2C118 30 60 34 20 36C-30 52 -115 36 -120 0Z"
    pads = [ellipse(a, b, 11, 5.5, fill=LEAF) for a, b in ((-62, 8), (-40, 20), (68, -10))]
    return placed(
        x,
        y,
        path(shore, fill=mix(WATER, "#4F8F9A", 0.3), stroke="#E4DDB4", stroke_width=12),
        placed(0, 2, path(shore, fill=WATER), scale=(0.94, 0.82)),
        path("M-30 -12h34M14 -12h10M20 12h36M-84 -10h16", stroke=light(WATER, 0.6), stroke_width=2.5),
        *pads,
        flower(-62, 5, "#FFFFFF"),
    )


def _spots(chance, tries, spacing, allowed):
    """Random places on dry ground, kept apart and sorted from back to front."""
    spots = []
    for _ in range(tries):
        x, y = chance.randint(-WIDTH // 2 - 20, WIDTH // 2 + 20), chance.randint(-HEIGHT // 2, HEIGHT // 2 + 60)
        dry = all(((x - a) / 150) ** 2 + ((y - b - 15) / 80) ** 2 > 1 for a, b in PONDS)
        if dry and allowed(x, y) and all((x - a) ** 2 + (1.5 * (y - b)) ** 2 > spacing**2 for a, b in spots):
            spots.append((x, y))
    return sorted(spots, key=lambda spot: spot[1])


def _remoteness(x, y):
    """Below 1 where boards lie."""
    return ((x / 620) ** 4 + (y / 270) ** 4) ** 0.25


def _grass(chance):
    for x, y in _spots(chance, 900, 46, lambda x, y: chance.random() < _remoteness(x, y) ** 3 + 0.04):
        if _remoteness(x, y) < 0.9:
            yield tuft(x, y, mix(GROUND, LEAF, 0.3))
        elif chance.random() < 0.6:
            yield tuft(x, y, mix(LUSH, LEAF, 0.7))
        else:
            colour = chance.choice(("#FFFFFF", "#FFFFFF", "#F8EDB0", "#F4DAD6"))
            for dx, dy in chance.sample(((0, 0), (12, 5), (-9, 8), (6, -9)), chance.randint(1, 3)):
                yield flower(x + dx, y + dy, colour)


def _woods(chance):
    def in_woods(x, y):
        bay = 70 * (x / 640) ** 2  # the wood closes in at the corners
        return y < -345 + bay or y > 470 - bay

    def at_fringe(x, y):
        return not in_woods(x, y) and (y < -275 or y > 250 or x < -610)

    plants = []
    for x, y in _spots(chance, 2500, 66, in_woods):
        scale = chance.uniform(0.9, 1.2)
        kinds = (fir(x, y, scale), tree(x, y, scale), tree(x, y, scale, "#A6BF6C"), tree(x, y, scale, BLOSSOM))
        plants.append((y, chance.choices(kinds, (5, 5, 3, 1))[0]))
    for x, y in _spots(chance, 900, 120, at_fringe):
        plants.append((y, chance.choice((bush, bush, bush, rock))(x, y, chance.uniform(0.8, 1.15))))
    return [plant for _, plant in sorted(plants)]


def picture():
    chance = random.Random(7)
    ponds = [_pond(*place) for place in PONDS]
    return render(WIDTH, HEIGHT, lawn(), *ponds, *_grass(chance), *_woods(chance), origin=(WIDTH / 2, HEIGHT / 2))
