"""Builds skeletons in the format of docs/formats.md.

Figures are described as SVG is, with y down and every joint at its place in the rest pose; this turns them into bones
relative to their parents, with y up.
"""

import functools
import json
import math

from kit import atlas, svg
from kit.files import save_image, write_text

REACH = 130  # no piece extends further from its joint


@functools.cache
def _cropped(drawing, density):
    """The picture of a drawing, with its size and the place of its middle in the drawing's units."""
    picture = svg.render(2 * REACH, 2 * REACH, drawing, origin=(REACH, REACH), density=density)
    unit = 2 * REACH / picture.width
    left, top, right, bottom = picture.getchannel("A").getbbox()
    picture = picture.crop((left - 1, top - 1, right + 1, bottom + 1))  # a clear rim keeps a turned edge smooth
    middle = ((left + right) / 2 * unit - REACH, (top + bottom) / 2 * unit - REACH)
    return picture, [round(side * unit, 2) for side in picture.size], middle


def _local(x, y, aim):
    """An offset in the drawing, as seen by a bone that aims that way."""
    sin, cos = math.sin(math.radians(aim)), math.cos(math.radians(aim))
    return [round(x * cos + y * sin, 2), round(x * sin - y * cos, 2)]


class Skeleton:
    """The data of a skeleton and the pictures of its regions, at `density` pixels to a unit of its drawings."""

    def __init__(self, density, scale=(1, 1)):
        self.density = density
        self.data = {"bones": [{"name": "root", "scale": list(scale)}], "slots": [], "skins": {}, "animations": {}}
        self.pictures = {}
        self._joints = {"root": (0, 0, 0)}
        self._regions = {}

    def bone(self, name, parent, x, y, aim=0, length=0):
        """A bone from (x, y), aiming that many degrees clockwise from the right."""
        parent_x, parent_y, parent_aim = self._joints[parent]
        self._joints[name] = (x, y, aim)
        position = _local(x - parent_x, y - parent_y, parent_aim)
        self.data["bones"].append(
            {"name": name, "parent": parent, "position": position, "rotation": aim - parent_aim, "length": length}
        )

    def piece(self, skin, bone, name, drawing):
        """A drawing made around the bone's joint. Equal drawings share a region."""
        picture, size, middle = _cropped(drawing, self.density)
        region = self._regions.setdefault(drawing, name if skin == "default" else f"{skin}/{name}")
        self.pictures[region] = picture
        aim = self._joints[bone][2]
        piece = {"region": region, "size": size, "position": _local(*middle, aim), "rotation": -aim}
        self.data["skins"].setdefault(skin, {})[name] = piece

    def slot(self, name, bone, shows):
        self.data["slots"].append({"name": name, "bone": bone} | ({"shows": shows} if shows else {}))

    def animate(self, name, motion):
        """Adds a motion, less the tracks of bones and slots that this figure lacks."""
        slots = {slot["name"] for slot in self.data["slots"]}
        self.data["animations"][name] = motion.keyed(self._joints, slots)

    def save(self, name):
        narrowest = max(picture.width for picture in self.pictures.values()) + 2 * atlas.GAP
        packings = (atlas.pack(self.pictures, width) for width in range(narrowest, 1024, 4))
        sheet, places = min(packings, key=lambda packing: sum(packing[0].size))
        regions = [f"region {region} {' '.join(map(str, place))}\n" for region, place in sorted(places.items())]
        save_image(f"spine/{name}.png", sheet)
        write_text(f"spine/{name}.atlas", f"image {name}.png\n" + "".join(regions))
        write_text(f"spine/{name}.json", json.dumps(self.data, separators=(",", ":")) + "\n")
