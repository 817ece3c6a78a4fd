"""Draws a skeleton at a moment of an animation, as the game would."""

import math

import numpy as np
from PIL import Image

CURVES = {
    "linear": lambda t: t,
    "in": lambda t: 1 - math.cos(t * math.pi / 2),
    "out": lambda t: math.sin(t * math.pi / 2),
    "inOut": lambda t: (1 - math.cos(t * math.pi)) / 2,
}


def _sample(keys, time, rest):
    """The keyed value at a time, as many numbers as the rest value has."""
    if not keys:
        return np.array(rest)
    end = 1 + len(rest)
    before = next((key for key in reversed(keys) if key[0] <= time), keys[0])
    after = next((key for key in keys if key[0] > time), keys[-1])
    if before is after:
        return np.array(before[1:end])
    share = CURVES[before[end] if len(before) > end else "linear"]((time - before[0]) / (after[0] - before[0]))
    return np.array(before[1:end]) * (1 - share) + np.array(after[1:end]) * share


def _transform(position, rotation=0, scale=(1, 1)):
    sin, cos = math.sin(math.radians(rotation)), math.cos(math.radians(rotation))
    return np.array([[cos, sin, position[0]], [-sin, cos, position[1]], [0, 0, 1]]) @ np.diag([*scale, 1])


def _posed_bones(data, animation, time, origin):
    bones = {None: origin}
    for bone in data["bones"]:
        tracks = animation["bones"].get(bone["name"], {})
        bones[bone["name"]] = bones[bone.get("parent")] @ _transform(
            _sample(tracks.get("position"), time, [0, 0]) + bone.get("position", 0),
            _sample(tracks.get("rotation"), time, [0])[0] + bone.get("rotation", 0),
            _sample(tracks.get("scale"), time, [1, 1]) * bone.get("scale", 1),
        )
    return bones


def _stamp(canvas, picture, matrix):
    """Lays a picture on the canvas; the matrix takes its pixels to the canvas's."""
    corners = (matrix @ [[0, picture.width] * 2, [0, 0, picture.height, picture.height], [1] * 4])[:2]
    low = np.maximum(np.floor(corners.min(axis=1)), 0).astype(int)
    size = np.minimum(np.ceil(corners.max(axis=1)), canvas.size).astype(int) - low
    if size.min() > 0:
        back = np.linalg.inv(matrix) @ _transform(low)
        turned = picture.transform(tuple(size), Image.AFFINE, back[:2].flatten(), Image.BILINEAR)
        canvas.alpha_composite(turned, tuple(low))


def draw(canvas, skeleton, name, time, at, scale, skin="default"):
    """Draws an animation, looped, on an RGBA picture with the skeleton's origin at a pixel."""
    data = skeleton.data
    animation = data["animations"][name]
    time %= animation["duration"]
    bones = _posed_bones(data, animation, time, _transform(at, scale=(scale, -scale)))
    pieces = data["skins"].get("default", {}) | data["skins"].get(skin, {})
    for slot in data["slots"]:
        keys = animation["slots"].get(slot["name"], {}).get("shows", [[0, slot.get("shows")]])
        piece = pieces.get(next(shown for start, shown in reversed(keys) if start <= time))
        if piece:
            picture = skeleton.pictures[piece["region"]]
            stretch = np.array(piece["size"]) / picture.size * (1, -1)
            placement = _transform(piece["position"], piece["rotation"], stretch)
            _stamp(canvas, picture, bones[slot["bone"]] @ placement @ _transform(np.array(picture.size) / -2))
