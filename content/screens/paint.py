"""The few strokes that all the interface's pictures are made with."""

import zlib

from kit.palette import INK, light, shade
from kit.svg import group, path, placed, tag, text
from screens.colours import WHITE


def line(d, width, colour, **attributes):
    return path(d, fill="none", stroke=colour, stroke_width=width, **attributes)


def inked_line(d, width, colour, edge=2.2):
    return line(d, width + 2 * edge, INK) + line(d, width, colour)


def inked(colour, *shapes, edge=2.2):
    """Unpainted shapes inside one outline."""
    return group(*shapes, fill=INK, stroke=INK, stroke_width=2 * edge) + group(*shapes, fill=colour)


def _named(kind, *children, **attributes):
    """A definition, named after its content, and the reference to it."""
    name = f"d{zlib.crc32(tag(kind, *children, **attributes).encode()):x}"
    return tag(kind, *children, id=name, **attributes), f"url(#{name})"


def within(mask, *children):
    """What of the children lies inside the white of the mask."""
    definition, reference = _named("mask", mask, maskUnits="userSpaceOnUse", x=-2000, y=-2000, width=4000, height=4000)
    return definition + group(*children, mask=reference)


def graded(shape, *colours, kind="linearGradient"):
    """An unpainted shape filled with evenly spaced colours: top to bottom, or for a radialGradient inside out."""
    stops = (tag("stop", offset=i / (len(colours) - 1), stop_color=colour) for i, colour in enumerate(colours))
    definition, reference = _named(kind, *stops, x2=0, y2=1)
    return definition + group(shape, fill=reference)


def raised(shape, colour, depth=6, edge=2.5):
    """An unpainted shape as an outlined key, with a lit upper rim and a dark lower lip."""
    face = placed(0, -depth, shape, fill=WHITE)
    return inked(shade(colour, 0.3), shape, edge=edge) + within(
        group(shape, fill=WHITE),
        within(face, group(shape, fill=light(colour, 0.45)), placed(depth / 5, depth / 2, shape, fill=colour)),
    )


def lettering(x, y, words, size, colour=WHITE, **attributes):
    """Heavy outlined words."""
    words = text(x, y, words, size, text_rendering="geometricPrecision", **attributes)
    return inked(INK, words, edge=size * 0.12) + group(words, fill=colour, stroke=colour, stroke_width=size * 0.04)


def sparkle(x, y, radius, colour=WHITE):
    return placed(x, y, path("M0 -1Q.15 -.15 1 0Q.15 .15 0 1Q-.15 .15 -1 0Q-.15 -.15 0 -1Z"), scale=radius, fill=colour)
