"""Two toy figures. Both face along x, with y up."""

from kit.palette import CREAM, INK, TEAMS
from models.mesh import Mesh

SIDES = {"left": -1, "right": 1}
FORWARD, UP, SIDEWAYS = (1, 0, 0), (0, 1, 0), (0, 0, 1)

ORC_MARCH = {
    "hip": (FORWARD, 4),
    "head": (UP, 12),
    **{f"{name} leg": (SIDEWAYS, 32 * side) for name, side in SIDES.items()},
    **{f"{name} arm": (SIDEWAYS, -38 * side) for name, side in SIDES.items()},
}


def _face(mesh, x, y, apart, size, joint=None):
    for side in SIDES.values():
        mesh.blob("#FFFFFF", (x, y, side * apart), (size * 0.5, size * 1.15, size), joint)
        mesh.blob(INK, (x + size * 0.3, y, side * apart * 0.95), (size * 0.35, size * 0.72, size * 0.6), joint)
    mesh.blob("#8A3B32", (x + size * 0.15, y - size * 2.1, 0), (size * 0.4, size * 0.4, size * 1.1), joint)


def orc():
    """A friendly one in overalls, with its origin at its middle."""
    skin, cloth, leather = "#8CCB5E", "#E8892B", "#7A4A2B"
    mesh = Mesh()
    mesh.joint("hip", None, (0, -5, 0))
    mesh.joint("head", "hip", (0, 2, 0))
    mesh.blob(cloth, (0, -2, 0), (4.4, 5.2, 4.8), "hip")
    mesh.post(leather, (0, -4.4, 0), 1.2, 4.6, 4.8, "hip")
    mesh.blob(TEAMS[3].colour, (4.6, -3.8, 0), (0.5, 0.9, 1.1), "hip")
    mesh.blob(skin, (0.3, 6.4, 0), (5, 4.6, 5.6), "head", sides=12)
    mesh.blob("#74B34A", (5.2, 6.1, 0), (0.9, 0.7, 1), "head")
    mesh.post(leather, (0, 10.5, 0), 2.4, 1.5, 0.2, "head")
    _face(mesh, 4.5, 7.4, 2.1, 1.15, "head")
    for name, side in SIDES.items():
        arm, leg = f"{name} arm", f"{name} leg"
        mesh.joint(arm, "hip", (0, 1, side * 5))
        mesh.joint(leg, "hip", (0, -5.5, side * 2.2))
        mesh.blob(skin, (0, 7.2, side * 6.2), (0.6, 1.3, 2.2), "head")
        mesh.post(CREAM, (4.6, 4.2, side * 1.9), 1.7, 0.55, 0.1, "head")
        mesh.blob(skin, (0, -1.2, side * 5.4), (1.4, 3.2, 1.4), arm)
        mesh.blob(skin, (0, -4.6, side * 5.7), (1.7, 1.6, 1.6), arm)
        mesh.post(cloth, (0, -10.2, side * 2.2), 4.8, 1.4, 1.9, leg)
        mesh.blob(leather, (0.9, -10.8, side * 2.2), (2.7, 1.3, 1.8), leg)
    return mesh


def girl():
    """A footballer. She stands beside her origin and faces it, so that she turns about the ball and never hides it."""
    skin, hair, shirt = "#FFD2AC", "#7A4A2B", TEAMS[1].colour
    mesh = Mesh()
    mesh.post(CREAM, (0, 4.8, 0), 2.2, 2.7, 2.3)
    mesh.post(shirt, (0, 6.8, 0), 4.6, 2.5, 1.8)
    mesh.blob(skin, (0.2, 14.4, 0), (3.4, 3.3, 3.6), sides=12)
    mesh.blob(hair, (-0.6, 15.1, 0), (3.7, 3.4, 4), sides=12)
    _face(mesh, 3.15, 14.3, 1.3, 0.72)
    for side in SIDES.values():
        mesh.blob(hair, (-1, 14.2, side * 4.8), (1.3, 2.3, 1.3))
        mesh.blob(TEAMS[3].colour, (-0.9, 16, side * 4.1), (0.8, 0.8, 0.8))
        mesh.blob(shirt, (0, 10.2, side * 2.5), (1.1, 1.3, 1.1))
        mesh.blob(skin, (0, 8.2, side * 3.1), (0.75, 2.1, 0.75))
        mesh.post(skin, (0, 3, side * 1.2), 2, 0.8, 0.9)
        mesh.post(shirt, (0, 0.8, side * 1.2), 2.4, 0.8, 0.95)
        mesh.blob(INK, (0.6, 0.7, side * 1.2), (1.7, 0.8, 1))
    mesh.transform(lambda point: point - (10, 0, 0))
    return mesh
