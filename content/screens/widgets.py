"""The words that layouts are written in. docs/formats.md describes the members."""

import json
from typing import NamedTuple

from kit.files import write_text
from kit.palette import INK
from screens.colours import WHITE
from screens.furniture import DENSITY, PIECES

CENTRE, BOTTOM = (0.5, 0.5), (0.5, 0)
TOP_LEFT, TOP, TOP_RIGHT = (0, 1), (0.5, 1), (1, 1)
WHOLE = (1, 1)


def widget(kind, *children, **members):
    return {"type": kind, **members, **({"children": children} if children else {})}


def screen(*children, **members):
    """A group as large as its parent."""
    return widget("Node", *children, fill=WHOLE, **members)


def centred(*children, **members):
    """A group whose origin is its parent's centre."""
    return widget("Node", *children, pin=CENTRE, **members)


def label(words, font_size, **members):
    return widget("Text", text=words, fontSize=font_size, align="center", **{"color": INK, **members})


def _headline(font_size):
    return {"fontSize": font_size, "bold": True, "color": WHITE, "outline": {"color": INK, "width": 3}}


def save_layout(path, *children):
    write_text(path, json.dumps({"root": widget("Node", *children)}, ensure_ascii=False, indent=1) + "\n")


class Theme(NamedTuple):
    """Builds widgets from the interface's pictures, and finds those in an atlas or in a folder."""

    prefix: str

    def image(self, picture):
        return f"{self.prefix}{picture}.png"

    def icon(self, picture, kind="Sprite", scale=1, **members):
        return widget(kind, image=self.image(picture), scale=scale / DENSITY, **members)

    def stretched(self, piece, size, *children, kind="Image", **members):
        borders = [border * DENSITY for border in PIECES[piece].borders]
        slicing = {"slice": borders, "sliceScale": 1 / DENSITY}
        return widget(kind, *children, image=self.image(piece), size=size, **slicing, **members)

    def button(self, name, colour, size, words="", font_size=32, **members):
        title = {"text": words, **_headline(font_size)}
        return self.stretched(f"button-{colour}", size, kind="Button", name=name, title=title, **members)

    def ribbon(self, colour, words, **members):
        title = widget("Text", text=words, pin=CENTRE, position=(0, 8), **_headline(36))
        return self.stretched(f"ribbon-{colour}", (380, 80), title, **members)
