"""Packs pictures into one texture."""

import plistlib

from PIL import Image

from kit.files import save_image, target

GAP = 2  # keeps linear filtering from reaching a neighbour


def pack(pictures, width):
    """Lays named pictures on shelves, tallest first. Returns the sheet and each name's (x, y, width, height)."""
    places = {}
    x, y, shelf = GAP, GAP, 0
    for name, picture in sorted(pictures.items(), key=lambda entry: (-entry[1].height, entry[0])):
        if x + picture.width + GAP > width:
            x, y, shelf = GAP, y + shelf + GAP, 0
        places[name] = (x, y, *picture.size)
        x, shelf = x + picture.width + GAP, max(shelf, picture.height)
    sheet = Image.new("RGBA", (width, y + shelf + GAP))
    for name, place in places.items():
        sheet.paste(pictures[name], place[:2])
    return sheet, places


def save_sprite_atlas(path, pictures, width=1024):
    """Writes a .plist atlas with its texture beside it."""
    path = target(path)
    sheet, places = pack(pictures, width)
    save_image(path.with_suffix(".png"), sheet)
    frames = {name: dict(zip(("x", "y", "width", "height"), place)) for name, place in places.items()}
    lines = plistlib.dumps({"texture": path.stem + ".png", "frames": frames}).splitlines(keepends=True)
    path.write_bytes(b"".join(line for line in lines if not line.startswith(b"<!DOCTYPE")))
