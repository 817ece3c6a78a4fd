"""SVG as plain strings. Keyword arguments become attributes, with dashes for underscores."""

import io
import subprocess
from xml.sax.saxutils import escape

from PIL import Image


def _value(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{_value(v)}"' for key, v in attributes.items() if v is not None)
    return f"<{name}{listed}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def placed(x, y, *children, scale=1, rotate=0, **attributes):
    """A group whose origin stands at (x, y). The scale is a number or a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(*children, transform=f"translate({x:g} {y:g}) rotate({rotate:g}) scale({sx:g} {sy:g})", **attributes)


def path(d, **attributes):
    return tag("path", d=d, **attributes)


def circle(x, y, r, **attributes):
    return tag("circle", cx=x, cy=y, r=r, **attributes)


def ellipse(x, y, rx, ry, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, **attributes)


def rect(x, y, width, height, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, **attributes)


def _points(points):
    return " ".join(f"{x:.3f},{y:.3f}" for x, y in points)


def polygon(points, **attributes):
    return tag("polygon", points=_points(points), **attributes)


def polyline(points, **attributes):
    return tag("polyline", points=_points(points), fill="none", **attributes)


def text(x, y, words, size, **attributes):
    """Centred text in the game's font."""
    font = {"font_family": "WenQuanYi Micro Hei", "font_size": size, "text_anchor": "middle"}
    return tag("text", escape(words), x=x, y=y, **font, **attributes)


def render(width, height, *children, origin=(0, 0), density=1):
    """Rasterises a drawing of that size into an RGBA image of density pixels a unit.

    The drawing's (0, 0) lies at origin, counted from the top left corner. Corners and line ends are round.
    """
    document = tag(
        "svg",
        group(*children, stroke_linejoin="round", stroke_linecap="round"),
        xmlns="http://www.w3.org/2000/svg",
        width=round(width * density),
        height=round(height * density),
        viewBox=f"{-origin[0]} {-origin[1]} {width} {height}",
    )
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
