"""Low-polygon meshes, put together from turned shapes that each follow a joint."""

import math

import numpy as np
from PIL import Image

SWATCH, SWATCHES = 8, 16


def ring_point(radius, height, share):
    return np.array([radius * math.cos(math.tau * share), height, -radius * math.sin(math.tau * share)])


def ball_profile(rings):
    """The (radius, height) of a unit ball, from its bottom to its top."""
    return [(math.sin(math.pi * i / rings), -math.cos(math.pi * i / rings)) for i in range(rings + 1)]


def quads(profile, sides):
    """The corners of each face of a profile turned about y, counter-clockwise from outside, as (ring, share)."""
    for ring in range(len(profile) - 1):
        for side in range(sides):
            left, right = side / sides, (side + 1) / sides
            yield [(ring, left), (ring, right), (ring + 1, right), (ring + 1, left)]


class Mesh:
    """Corners, three to a triangle, and named joints. Its colours are swatches of a small texture."""

    def __init__(self):
        self.corners = []  # (position, normal, texture coordinate, joint)
        self.joints = {}  # name: (parent's name, position)
        self._colours = []

    def joint(self, name, parent, position):
        self.joints[name] = (parent, np.array(position, float))

    def add_quad(self, corners):
        self.corners += [corners[i] for i in (0, 1, 2, 0, 2, 3)]

    def turned(self, profile, colour, centre, radii=(1, 1, 1), joint=None, sides=10):
        """A faceted shape, stretched by the radii."""
        if colour not in self._colours:
            self._colours.append(colour)
        swatch = ((self._colours.index(colour) + 0.5) / SWATCHES, 0.5)
        for quad in quads(profile, sides):
            points = [ring_point(*profile[ring], share) * radii + centre for ring, share in quad]
            normal = np.cross(points[2] - points[0], points[3] - points[1])
            self.add_quad([(point, normal / np.linalg.norm(normal), swatch, joint) for point in points])

    def blob(self, colour, centre, radii, joint=None, sides=10):
        self.turned(ball_profile(sides * 3 // 5), colour, centre, radii, joint, sides)

    def post(self, colour, foot, height, bottom, top, joint=None):
        """An upright cone, cut off at both ends."""
        self.turned([(0, 0), (bottom, 0), (top, height), (0, height)], colour, foot, joint=joint, sides=8)

    def transform(self, change):
        """Applies a function to every position, and its linear part to every normal."""
        origin = change(np.zeros(3))
        self.corners = [(change(p), change(n) - origin, uv, joint) for p, n, uv, joint in self.corners]

    def swatches(self):
        image = Image.new("RGB", (SWATCH * SWATCHES, SWATCH))
        for i, colour in enumerate(self._colours):
            image.paste(colour, (i * SWATCH, 0, (i + 1) * SWATCH, SWATCH))
        return image
