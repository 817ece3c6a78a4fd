"""The frames of a victory: a burst of confetti, and the halo that turns behind the lion."""

import math
import random

from kit.palette import TEAMS, shade
from kit.svg import circle, group, path, placed, rect, render
from screens.colours import BLUE, GOLD, GREEN, ORANGE, PINK, RED, WHITE
from screens.paint import graded, line, sparkle, within

BURST_FRAMES, HALO_FRAMES = 18, 6
WIDTH, HEIGHT = 800, 576
HALO_RADIUS, RAYS = 170, 12


def _scrap(kind, colour):
    if kind == 0:
        return line("M-14 0q3.5 -9 7 0t7 0t7 0t7 0", 4, colour)
    if kind in (1, 3):
        return placed(0, 0, TEAMS[kind].emblem, scale=10, fill=colour)
    return circle(0, 0, 5.5, fill=colour) if kind == 2 else rect(-8, -5, 16, 10, rx=2, fill=colour)


def _flight(number, progress):
    """One scrap, shot from a lower corner: the air slows it, and it flutters down and dwindles."""
    dice = random.Random(number)
    side = 1 if number % 2 else -1
    colour, kind = dice.choice([RED, ORANGE, GOLD, GOLD, GREEN, BLUE, PINK, WHITE]), dice.randrange(7)
    goal_x, goal_y = side * dice.triangular(-60, 365, 320), dice.triangular(170, 610, 520)
    delay, phase, spin = dice.uniform(0, 0.14), dice.uniform(0, math.tau), dice.uniform(-420, 420)
    age = (progress - delay) / (1 - delay)
    if age <= 0:
        return ""
    flown = 1 - math.exp(-8 * age)
    x = side * 300 + (goal_x - side * 300) * flown + 9 * math.sin(phase + 9 * age)
    y = goal_y * flown - 20 - dice.uniform(170, 300) * age**2
    size = dice.uniform(0.8, 1.3) * min(1, (1 - age) * 4.5)
    turn = math.cos(phase + 11 * age)
    scrap = _scrap(kind, colour if turn > 0 else shade(colour, 0.12))
    return placed(x, -y, scrap, scale=(size, size * (0.35 + 0.65 * abs(turn))), rotate=phase * 57 + spin * age)


def burst(frame):
    """All the frames stay in memory, so each is cut down to its scraps as far as its bottom centre stays put."""
    progress = (frame + 1) / (BURST_FRAMES + 0.6)
    picture = render(WIDTH, HEIGHT, *(_flight(number, progress) for number in range(170)), origin=(WIDTH / 2, HEIGHT))
    left, top, right, _ = picture.getchannel("A").getbbox()
    margin = min(left, WIDTH - right)
    return picture.crop((margin, top, WIDTH - margin, HEIGHT))


def halo(frame):
    """Over its frames it turns by one ray, so the loop has no jump."""
    progress = frame / HALO_FRAMES
    disc = circle(0, 0, HALO_RADIUS)
    rays = (placed(0, 0, path("M0 0L-25 -180H25Z"), rotate=(i + progress) * 360 / RAYS) for i in range(RAYS))
    twinkles = (
        sparkle(128 * math.cos(i * 0.9), 118 * math.sin(i * 0.9), 5 + 4 * math.sin((progress + i * 0.4) * math.tau))
        for i in range(7)
    )
    return render(
        2 * HALO_RADIUS,
        2 * HALO_RADIUS,
        graded(disc, "#FFF3B0", "#FFDE5ACC", "#FFCE1A33", "#FFCE1A00", kind="radialGradient"),
        within(graded(disc, WHITE, WHITE, "#AAAAAA", "#000000", kind="radialGradient"), group(*rays, fill="#FFE98A")),
        *twinkles,
        origin=(HALO_RADIUS, HALO_RADIUS),
    )
