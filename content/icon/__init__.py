"""The game's icon: the blue husky, the first runner of the start screen, looking out of a meadow tile with a bit of
track.

The tile and its track are vector drawings; the husky is posed with the same skeleton as the game's own. Each size is
drawn at four times its pixels and then reduced, and the small ones are drawn closer to the face and with a thicker
outline, so that they stay sharp where a reduced large one would turn to mush.
"""

import io
import struct

from PIL import Image, ImageDraw, ImageFilter

from cast import figure, poser, portraits
from cast.figure import View
from kit.files import ROOT, save_image
from kit.palette import GROUND, INK, light, shade
from kit.svg import path, placed, rect, render
from screens.colours import WOOD
from screens.paint import graded, inked, inked_line, line, within

SIZES = (16, 24, 32, 48, 64, 128, 256)
WINDOW_ICON = "image/icon.png"  # what the window shows in its title and task bar
WINDOW_SIZE = 64
WINDOWS_ICON = ROOT / "host/windows/brenvale.ico"
OVERSAMPLING = 4

SKY = "#8FD8F4"
MEADOW = "#8CCB58"

# A size's look: how many figure units the tile spans, where the tile's top edge lies above the feet, whether the
# track shows, and the outline of the figure in units.
_CLOSE = (182, 268, False, 10)
_WIDE = (215, 290, True, 5.5)
LOOKS = {16: _CLOSE, 24: _CLOSE, 32: (190, 276, False, 7.5)} | dict.fromkeys((48, 64, 128, 256), _WIDE)

_POSE = portraits._pose("smile", torso=0, head=-6, arm_l=26, arm_r=-26, ear_l=-4, ear_r=4, tail=-30)


def _tile(side, corner, track):
    """The rounded tile, in units of 1 on a side of 100."""
    shape = rect(2, 2, 96, 96, rx=corner)
    hill = path("M0 64Q30 54 56 60T100 58V100H0Z")
    inside = [graded(rect(0, 0, 100, 100), light(SKY, 0.3), SKY), graded(hill, light(MEADOW, 0.15), MEADOW)]
    if track:
        rail = "M-6 88Q50 72 106 86"
        sleepers = (placed(x, 80 + (x - 50) ** 2 / 700, inked(WOOD, rect(-2.5, -1, 5, 6, rx=1), edge=0.8))
                    for x in range(2, 100, 9))
        inside += [line(rail, 14, shade(GROUND, 0.15)), *sleepers, inked_line(rail, 1.8, "#DDE3E6", edge=0.9)]
    return render(
        100,
        100,
        inked(INK, shape, edge=2 if side > 24 else 3.2),
        within(rect(2, 2, 96, 96, rx=corner, fill="#FFFFFF"), *inside),
        density=side / 100,
    )


def _husky(side, units, top, outline):
    """The husky from its ears down, so that `units` of it fill a side."""
    zoom = side / units
    skeleton = figure.build({"default": portraits.HUSKY}, View.FRONT, {"pose": _POSE}, density=zoom, line=outline)
    canvas = Image.new("RGBA", (side, round(side * 1.4)))
    poser.draw(canvas, skeleton, "pose", 0, [side / 2, top * zoom], zoom)
    return canvas.crop((0, 0, side, side))


def picture(size):
    units, top, track, outline = LOOKS[size]
    side = size * OVERSAMPLING
    corner = 18 if size > 24 else 14
    tile = _tile(side, corner, track)
    husky = _husky(side, units, top, outline)
    # The husky stands inside the tile's outline, and its ears may rise over the top edge.
    keep = Image.new("L", (side, side))
    inset = side * 0.035
    ImageDraw.Draw(keep).rounded_rectangle((inset, inset, side - inset, side - inset),
                                           radius=side * (corner - 2) / 100, fill=255)
    keep.paste(255, (0, 0, side, round(side * 0.35)))
    husky.putalpha(Image.composite(husky.getchannel("A"), Image.new("L", husky.size), keep))
    tile.alpha_composite(husky)
    reduced = tile.resize((size, size), Image.LANCZOS)
    if size <= 32:
        reduced = reduced.filter(ImageFilter.UnsharpMask(radius=0.6, percent=60, threshold=2))
    return reduced


def _bitmap(picture):
    """An icon's picture as Windows keeps the small ones: a bottom-up BGRA bitmap of twice its height, the lower
    half being the mask, which alpha makes moot and so stays empty."""
    width, height = picture.size
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = picture.transpose(Image.Transpose.FLIP_TOP_BOTTOM).tobytes("raw", "BGRA")
    mask_row = (width + 31) // 32 * 4
    return header + colours + bytes(mask_row * height)


def icon_file(pictures):
    """A Windows icon holding the pictures, those of 256 pixels as PNG and the rest as bitmaps."""
    images = []
    for picture in pictures:
        if picture.width >= 256:
            stored = io.BytesIO()
            picture.save(stored, format="PNG", optimize=True)
            images.append(stored.getvalue())
        else:
            images.append(_bitmap(picture))
    directory = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(directory) + 16 * len(pictures)
    for picture, image in zip(pictures, images):
        width, height = (side % 256 for side in picture.size)
        directory += struct.pack("<BBBBHHII", width, height, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def bake():
    pictures = {size: picture(size) for size in SIZES}
    save_image(WINDOW_ICON, pictures[WINDOW_SIZE])
    WINDOWS_ICON.parent.mkdir(parents=True, exist_ok=True)
    WINDOWS_ICON.write_bytes(icon_file([pictures[size] for size in SIZES]))
