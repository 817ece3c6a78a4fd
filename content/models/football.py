"""The ball, its streak and the pitch."""

import itertools
import math

import numpy as np
from PIL import Image

from kit.palette import CREAM, INK, mix
from kit.svg import circle, ellipse, group, polygon, polyline, rect, render
from models.mesh import Mesh, ball_profile, quads, ring_point

RADIUS, RINGS = 11, 12
WIDTH, HEIGHT, HORIZON = 1280, 960, 540


def ball():
    """Smooth, with the texture wrapped around it like a map of the world."""
    mesh, profile = Mesh(), ball_profile(RINGS)
    for quad in quads(profile, 2 * RINGS):
        places = [(ring_point(*profile[ring], share), (share, 1 - ring / RINGS)) for ring, share in quad]
        mesh.add_quad([(normal * RADIUS, normal, uv, None) for normal, uv in places])
    return mesh


def leather(height=256):
    """Twelve dark patches around the corners of an icosahedron, and twenty light ones on its faces."""
    golden = (1 + math.sqrt(5)) / 2
    corners = np.array([np.roll((0, a, b * golden), i) for a in (-1, 1) for b in (-1, 1) for i in range(3)])
    triples = (np.array(triple) for triple in itertools.combinations(corners, 3))
    faces = [t.sum(0) for t in triples if np.allclose(np.linalg.norm(t - np.roll(t, 1, 0), axis=1), 2)]
    patches = np.array([*(c / np.linalg.norm(c) * 0.974 for c in corners), *(f / np.linalg.norm(f) for f in faces)])

    down, around = np.mgrid[0 : math.pi : height * 1j, 0 : math.tau : height * 2j]
    nearness = np.dstack([np.sin(down) * np.cos(around), np.cos(down), np.sin(down) * np.sin(around)]) @ patches.T
    second, first = np.sort(nearness)[..., -2:].transpose(2, 0, 1)
    dark = (nearness.argmax(2) < len(corners)) | (first - second < 0.012)
    picture = Image.composite(*(Image.new("RGB", dark.shape[::-1], c) for c in (INK, "#FFFFFF")), Image.fromarray(dark))
    return picture.reduce(2)


def streak(size=32):
    """Golden, and soft towards both sides."""
    picture = Image.new("RGBA", (size, size), "#FFE680")
    picture.putalpha(Image.fromarray(np.tile(np.sin(np.linspace(0, math.pi, size)) * 255, (size, 1)).astype("uint8")))
    return picture


def _ground(across, away):
    """Where a point of the pitch is drawn. The bottom edge is at away = 0, and across = 1 is its right end."""
    shrink = 1 / (1 + away)
    return WIDTH / 2 * (1 + across * shrink), HEIGHT - 560 * (1 - shrink)


def _stands():
    shirts = ["#E8A0A0", "#A9C4EE", "#F6E3A1", CREAM, "#B7DDA8"]
    rows = []
    for row in range(4):
        y = HORIZON - 106 + row * 22
        rows.append(rect(0, y, WIDTH, 24, fill=mix("#6F86A8", "#4F6485", row / 3)))
        for seat in range(50):
            x = seat * 26 + row % 2 * 13
            shirt = shirts[(seat * seat + row * 3) % len(shirts)]
            rows += [ellipse(x, y + 17, 9, 8, fill=shirt), circle(x, y + 5, 6, fill="#F2CBA8")]
    return group(*rows, rect(0, HORIZON - 18, WIDTH, 20, fill=CREAM, stroke=INK, stroke_width=2))


def _goal(away):
    (left, foot), (right, _) = _ground(-0.9, away), _ground(0.9, away)
    top = foot - 120
    net = [polyline([(x, top), (x, foot)]) for x in np.linspace(left, right, 22)]
    net += [polyline([(left, y), (right, y)]) for y in np.linspace(top, foot, 8)]
    frame = polyline([(left, foot), (left, top), (right, top), (right, foot)])
    return group(
        rect(left, top, right - left, foot - top, fill=INK, opacity=0.3),
        group(*net, stroke="#FFFFFF", stroke_width=1.5, opacity=0.8),
        group(frame, stroke=INK, stroke_width=12),
        group(frame, stroke="#FFFFFF", stroke_width=8),
    )


def pitch():
    """Low screens show only its bottom 576 rows, so the sky takes the rest."""
    goal_line = 2.2
    sky = [rect(0, y, WIDTH, 8, fill=mix("#6DBDF5", "#D5F0FF", y / HORIZON)) for y in range(0, HORIZON, 6)]
    puffs = [(-50, 8, 30), (-12, -12, 42), (32, 0, 34), (66, 12, 24)]
    clouds = [circle(x + dx, y + dy, r) for x, y in ((210, 320), (700, 130), (1060, 290)) for dx, dy, r in puffs]
    edges = [_ground(0, away)[1] for away in np.arange(3, -0.01, -0.2)]
    stripes = [rect(0, y, WIDTH, HEIGHT - y, fill=("#8CCB6E", "#7FC062")[i % 2]) for i, y in enumerate(edges)]
    lines = [polyline([_ground(-5, goal_line), _ground(5, goal_line)])]
    for half, near in ((1.5, 0.75), (1.2, 1.5)):
        box = [(-half, goal_line), (-half, near), (half, near), (half, goal_line)]
        lines.append(polyline([_ground(*corner) for corner in box]))
    spot = polygon([_ground(0.08 * math.cos(a), 0.4 + 0.03 * math.sin(a)) for a in np.linspace(0, math.tau, 24)])
    markings = group(*lines, spot, stroke="#F4FBEA", stroke_width=5, fill="#F4FBEA")
    return render(WIDTH, HEIGHT, *sky, group(*clouds, fill="#FFFFFF"), *stripes, _stands(), markings, _goal(goal_line))
