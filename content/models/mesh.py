"""Low-polygon shapes with an ink outline. y is up, and a figure faces +z."""

import math
from typing import NamedTuple

import numpy as np

from kit.palette import INK
from kit.svg import placed, rect, render

# A texture is a painted face above a row of colour swatches.
TEXTURE_SIZE = 256
SWATCH = 16
FACE_RADIUS = 112


class Vertex(NamedTuple):
    position: tuple
    tex_coord: tuple
    bones: tuple  # the name of its bone, of a second one, and the second one's share


def unit(vector):
    return np.divide(vector, np.linalg.norm(vector))


def _lathe(rings):
    """The triangles between rings of points, which run anticlockwise about the direction from first ring to last."""
    for lower, upper in zip(rings, rings[1:]):
        for i in range(len(lower)):
            for triangle in (lower[i - 1], lower[i], upper[i]), (lower[i - 1], upper[i], upper[i - 1]):
                if np.linalg.norm(np.cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) > 1e-6:
                    yield triangle


def _blob(centre, radii, sides):
    turns = np.linspace(0, math.tau, sides, endpoint=False)
    tilts = np.linspace(0, math.pi, sides * 2 // 3 + 1)
    rings = [[(math.sin(a) * math.sin(b), -math.cos(b), math.cos(a) * math.sin(b)) for a in turns] for b in tilts]
    return _lathe(np.array(rings) * radii + centre)


def _tube(start, end, radii, margin):
    axis = unit(end - start)
    across = unit(np.cross(axis, (0.01, 0, 1)))
    turns = np.linspace(0, math.tau, 8, endpoint=False)
    circle = np.array([across * math.cos(a) + np.cross(axis, across) * math.sin(a) for a in turns])
    middles = np.linspace(start - axis * margin, end + axis * margin, len(radii))
    rings = [middle + circle * (radius + margin) for middle, radius in zip(middles, radii)]
    return _lathe([middles[0] + circle * 0, *rings, middles[-1] + circle * 0])


class Mesh:
    """Collects triangles. The outline of a shape is a larger copy in ink, turned inside out."""

    def __init__(self, outline, bones=None):
        self.outline = outline
        self.bones = bones or {}  # name: (parent, pivot), parents first
        self.corners = []
        self._colours = []
        self._face = ""

    def add(self, triangle, colour, bones=lambda point: None):
        if colour not in self._colours:
            self._colours.append(colour)
        swatch = ((self._colours.index(colour) + 0.5) * SWATCH / TEXTURE_SIZE, 1 - SWATCH / 2 / TEXTURE_SIZE)
        self.corners += [Vertex(tuple(point), swatch, bones(point)) for point in triangle]

    def add_outline(self, triangles, bones=lambda point: None):
        for triangle in triangles:
            self.add(triangle[::-1], INK, bones)

    def blob(self, centre, radii, colour, bone=None, sides=9, face=None):
        """An ellipsoid. A face is a drawing of radius 100 around the origin, which is laid on its front."""

        def rigid(_):
            return bone, bone, 0

        for triangle in _blob(centre, radii, sides):
            if face and np.mean(triangle, axis=0)[2] > centre[2]:
                self._face = rect(-120, -120, 240, 240, fill=colour) + face
                for point in triangle:
                    x, y, _ = (point - centre) / radii * FACE_RADIUS / TEXTURE_SIZE
                    self.corners.append(Vertex(tuple(point), (0.5 + x, 0.5 - y), rigid(point)))
            else:
                self.add(triangle, colour, rigid)
        self.add_outline(_blob(centre, np.add(radii, self.outline), sides), rigid)

    def tube(self, start, end, radii, colour, bone=None, end_bone=None):
        """A limb or a cone, its radii spread evenly. With an end bone it bends in the middle."""
        start, end = np.array(start, float), np.array(end, float)

        def bending(point):
            along = np.dot(point - start, end - start) / np.dot(end - start, end - start)
            return bone, end_bone or bone, float(np.clip(along * 2.5 - 0.75, 0, 1)) if end_bone else 0

        for triangle in _tube(start, end, radii, 0):
            self.add(triangle, colour, bending)
        self.add_outline(_tube(start, end, radii, self.outline), bending)

    def texture(self):
        middle, top = TEXTURE_SIZE / 2, TEXTURE_SIZE - SWATCH
        swatches = [rect(i * SWATCH, top, SWATCH, SWATCH, fill=colour) for i, colour in enumerate(self._colours)]
        face = placed(middle, middle, self._face, scale=FACE_RADIUS / 100)
        return render(TEXTURE_SIZE, TEXTURE_SIZE, face, *swatches).convert("RGB")
