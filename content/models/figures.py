"""A friendly troll who marches and waves, and a football player."""

import math

from kit.palette import CREAM, INK, TEAMS, light, shade
from kit.svg import circle, ellipse, group, path, placed
from models.mesh import Mesh

SIDES = {"left": 1, "right": -1}
RED, BLUE, YELLOW = (TEAMS[number].colour for number in (1, 2, 3))
X, Y, Z = (1, 0, 0), (0, 1, 0), (0, 0, 1)

MOSS = "#94D162"
SKIN = "#FFD9B5"
HAIR = "#A85A2A"


def _face(eye_height, mouth):
    half = group(
        ellipse(62, eye_height + 30, 15, 10, fill="#FF8E8E", opacity=0.7),
        ellipse(36, eye_height, 13, 17, fill=INK),
        path(f"M24 {eye_height - 28}q12 -9 26 0", fill="none", stroke=INK, stroke_width=5),
    )
    glints = [circle(x - 4, eye_height - 7, 5, fill="white") for x in (-36, 36)]
    return group(half, placed(0, 0, half, scale=(-1, 1)), *glints, mouth)


def _smile(top, width):
    lips = path(f"M{-width} {top}Q0 {top + 6} {width} {top}Q0 {top + width * 1.5} {-width} {top}Z", fill=INK)
    return lips + ellipse(0, top + width * 0.54, width * 0.32, width * 0.16, fill="#F0707A")


def troll():
    """About 32 units tall, around the origin."""
    bones = {"root": (None, (0, 0, 0)), "body": ("root", (0, -6, 0)), "head": ("body", (0, 2, 0))}
    for side, x in SIDES.items():
        bones[f"{side} arm"] = "body", (4 * x, 0.5, 0)
        bones[f"{side} hand"] = f"{side} arm", (6.2 * x, -2, 0)
        bones[f"{side} leg"] = "root", (2.4 * x, -7, 0)
        bones[f"{side} foot"] = f"{side} leg", (2.4 * x, -10.5, 0)
    mesh = Mesh(0.22, bones)

    mesh.blob((0, -2.6, 0), (5.1, 5.6, 4.3), CREAM, "body", sides=12)
    mesh.blob((0, -5.2, 0), (5.4, 4, 4.7), light(BLUE), "body", sides=12)
    mesh.blob((0, 1.7, 0.2), (4.4, 1.4, 4), light(RED, 0.12), "body")
    mesh.tube((0, 1.2, 3.7), (0, -2, 5), (2, 0), light(RED, 0.12), "body")
    mesh.blob((0, 7.4, 0), (6.8, 5.7, 5.6), MOSS, "head", sides=14, face=_face(-14, _smile(30, 38)))
    mesh.blob((0, 6.9, 5.6), (1.25, 0.95, 1), shade(MOSS, 0.12), "head", sides=8)
    for lean in -1, 0, 1:
        mesh.tube((lean, 12, 0), (lean * 2.8, 16.4 - abs(lean), 0.6), (1.2, 1.2, 0), "#FF9431", "head")
    for side, x in SIDES.items():
        mesh.tube((5.8 * x, 7.8, 0), (10.6 * x, 10.2, -0.6), (1.3, 1.6, 0), MOSS, "head")
        mesh.tube((2.7 * x, 4.9, 4.6), (3.1 * x, 6.6, 5.6), (0.55, 0.42, 0), CREAM, "head")
        mesh.blob((2.5 * x, -3.6, 3.9), (0.7, 0.7, 0.45), YELLOW, "body", sides=6)
        mesh.tube((3.8 * x, 0.7, 0), (8.4 * x, -4.5, 0), (1.4, 1.3, 1.2, 1.2, 1.1), MOSS, f"{side} arm", f"{side} hand")
        mesh.blob((8.7 * x, -4.9, 0), (1.8, 1.8, 1.7), MOSS, f"{side} hand")
        mesh.tube((2.4 * x, -7, 0), (2.4 * x, -13.5, 0), (1.9, 1.7, 1.5, 1.4, 1.3), MOSS, f"{side} leg", f"{side} foot")
        mesh.blob((2.5 * x, -14, 0.9), (2.1, 1.6, 3.1), HAIR, f"{side} foot")
    return mesh


def _wave(phase, beats, delay=0):
    return math.sin(math.tau * (phase * beats - delay))


def _swing(axis, middle, reach=0, beats=2, delay=0):
    """A rotation about an axis, by an angle that swings around a middle."""

    def quaternion(phase):
        half = math.radians(middle + reach * _wave(phase, beats, delay)) / 2
        return [part * math.sin(half) for part in axis] + [math.cos(half)]

    return quaternion


# The viewer shows its model turned by 270 degrees, so the root turns the troll the rest of the way to the front.
MARCH = 2.0, {
    ("root", "rotation"): _swing(Y, 90),
    ("root", "translation"): lambda phase: (0, 0.45 * _wave(phase, 4, 0.75), 0),
    ("body", "rotation"): _swing(Z, 0, 4),
    ("head", "rotation"): _swing(Z, 0, 7, beats=1),
    ("left arm", "rotation"): _swing(X, 0, 40),
    ("left hand", "rotation"): _swing(X, -25, 20),
    ("right arm", "rotation"): _swing(Z, -50, 8, beats=3),
    ("right hand", "rotation"): _swing(Z, -35, 25, beats=3, delay=0.1),
    ("left leg", "rotation"): _swing(X, -8, -32),
    ("left foot", "rotation"): _swing(X, 22, 22, delay=-0.2),
    ("right leg", "rotation"): _swing(X, -8, 32),
    ("right foot", "rotation"): _swing(X, 22, 22, delay=0.3),
}


def player():
    """She is placed on the ball's spot, so her origin is at the top of her head and she never hides the ball."""
    mesh = Mesh(0.14)
    shirt = light(RED, 0.12)
    mesh.blob((0, -2.6, 0.3), (2.9, 2.6, 2.6), SKIN, sides=12, face=_face(4, _smile(42, 22)))
    mesh.blob((0, -1.9, -0.6), (3.25, 2.8, 2.8), HAIR, sides=12)
    mesh.tube((0, -4.8, 0), (0, -8.4, 0), (1.2, 1.7, 1.8), shirt)
    mesh.blob((0, -6.7, 1.55), (0.6, 0.6, 0.25), YELLOW, sides=6)
    for x in SIDES.values():
        mesh.blob((1.1 * x, -0.5, 1.5), (1.6, 0.85, 1.1), HAIR)
        mesh.blob((3.1 * x, -0.8, -0.7), (0.65, 0.65, 0.65), YELLOW, sides=6)
        mesh.tube((3.4 * x, -0.5, -0.7), (4.9 * x, -4, -0.9), (0.5, 1.1, 0.85, 0), HAIR)
        mesh.tube((1.1 * x, -5.4, 0), (2.2 * x, -6.3, 0), (0.7, 0.7), CREAM)
        mesh.tube((2 * x, -6.1, 0), (3.2 * x, -7.5, 0.5), (0.45, 0.42), SKIN)
        mesh.blob((3.3 * x, -7.7, 0.5), (0.62, 0.62, 0.62), SKIN, sides=6)
        mesh.tube((0.8 * x, -8.2, 0), (1 * x, -9.7, 0), (0.95, 1), CREAM)
        mesh.tube((1 * x, -9.5, 0), (1.1 * x, -10.8, 0), (0.55, 0.52), SKIN)
        mesh.tube((1.1 * x, -10.7, 0), (1.2 * x, -12, 0), (0.62, 0.55), shirt)
        mesh.blob((1.25 * x, -12.3, 0.45), (0.8, 0.6, 1.3), YELLOW)
    return mesh
