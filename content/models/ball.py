"""A football, and the ribbon that follows it."""

import itertools
import math

import numpy as np

from kit.palette import TEAMS
from kit.svg import rect, render, tag
from models.mesh import Mesh, unit

RADIUS = 7


def _icosahedron():
    """Its faces, anticlockwise from outside."""
    golden = (1 + math.sqrt(5)) / 2
    corners = [np.roll((0, a, b * golden), turn) for a in (-1, 1) for b in (-1, 1) for turn in range(3)]
    for face in itertools.combinations(corners, 3):
        if all(math.dist(a, b) < 2.1 for a, b in itertools.combinations(face, 2)):
            yield face if np.linalg.det(face) > 0 else face[::-1]


def _panels():
    """Each face gives a white hexagon, and a fifth of the black pentagon at each of its corners."""
    for face in _icosahedron():
        middle = sum(face)
        for turn in range(3):
            a, b, c = np.roll(face, turn, axis=0)
            yield (a, 2 * a + b, 2 * a + c), TEAMS[5].colour
            yield (middle, 2 * a + c, 2 * a + b), "#FFFFFF"
            yield (middle, 2 * a + b, a + 2 * b), "#FFFFFF"


def mesh():
    ball = Mesh(0.55)
    for directions, colour in _panels():
        triangle = np.array([unit(direction) for direction in directions])
        ball.add(triangle * RADIUS, colour)
        ball.add_outline([triangle * (RADIUS + ball.outline)])
    return ball


def trail():
    """A flame across the ribbon's width: white in the middle, and fading at both edges."""
    half = [(0, "#FF7A1A", 0), (0.14, "#FF7A1A", 1), (0.32, TEAMS[3].colour, 1), (0.46, "#FFFFFF", 1)]
    stops = half + [(1 - offset, colour, opacity) for offset, colour, opacity in reversed(half)]
    flame = [tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity) for offset, colour, opacity in stops]
    return render(64, 64, tag("linearGradient", *flame, id="flame"), rect(0, 0, 64, 64, fill="url(#flame)"))
