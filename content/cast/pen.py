"""The way every character is inked and lit."""

import zlib
from typing import NamedTuple

from PIL import ImageColor

from kit.palette import INK
from kit.svg import group, path, placed, rect, tag

SHADE = "#3A1630"


def pair(*shapes, **attributes):
    """Shapes together with their mirror image."""
    return group(*shapes, placed(0, 0, *shapes, scale=(-1, 1)), **attributes)


def stroke(d, width=4, colour=INK, **attributes):
    return path(d, fill="none", stroke=colour, stroke_width=width, **attributes)


def _masked(mask, *children):
    name = f"m{zlib.crc32(mask.encode()):x}"
    return tag("mask", mask, id=name) + group(*children, mask=f"url(#{name})")


def _wash(colour, **attributes):
    return rect(-200, -200, 400, 400, fill=colour, **attributes)


def _is_pale(colour):
    return ImageColor.getcolor(colour, "L") > 110


class Pen(NamedTuple):
    line: float  # the outline's width
    side: int = 1  # -1 for a figure that will be mirrored, whose light must still come from the left

    def solid(self, colour, *shapes, markings="", depth=7):
        """The union of unpainted shapes as one outlined body, with markings, a lit rim and a shaded side."""
        inside = group(*shapes, fill="white")

        def rim(width):
            """A mask for the lower right edge, or with a negative width the upper left one."""
            return inside + placed(-width * self.side, -width * 0.8, *shapes, fill="black")

        deeper = "" if _is_pale(colour) else _masked(rim(depth), _wash(SHADE, opacity=0.25))
        return (
            group(*shapes, fill=INK, stroke=INK, stroke_width=self.line * 2.0)
            + _masked(inside, _wash(colour), deeper, markings)
            + _masked(rim(-depth * 0.6), _wash("white", opacity=0.2))
            + _masked(rim(depth), _wash(SHADE, opacity=0.17))
        )

    def fine(self):
        """A thinner pen, for what lies within an outline."""
        return self._replace(line=self.line * 0.62)
