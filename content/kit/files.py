"""Where sources lie and baked files go."""

import io
import struct
import zlib
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
RES = ROOT / "res"
CONFIG = ROOT / "src" / "Config"


def target(path):
    """The path of a baked file, its folder made. A relative path is taken below res/."""
    path = RES / path
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def write_text(path, text):
    target(path).write_text(text, encoding="utf-8")


def save_image(path, image):
    """Saves a picture as PNG or JPEG, as its ending says."""
    path = target(path)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=90, subsampling=0, optimize=True)
    else:
        image.save(path, optimize=True)


def _four_bit_colours():
    """For each alpha of four bits and each premultiplied value that it allows, a straight colour that premultiplies
    to it exactly, as the game rounds: (colour * alpha + 127) // 255."""
    table = {}
    for alpha in range(0, 256, 17):
        for wanted in range(0, alpha + 1, 17):
            fits = [c for c in range(256) if (c * alpha + 127) // 255 == wanted]
            table[alpha, wanted] = min(fits, key=lambda c: abs(c * alpha - wanted * 255))
    return table


_FOUR_BIT_COLOURS = _four_bit_colours()


def in_four_bits(image):
    """The picture with each channel, once premultiplied, on one of sixteen steps, which the game keeps in half the
    memory. For small flat shapes that move fast, such as confetti, the steps do not show."""
    pixels = np.asarray(image.convert("RGBA"), dtype=np.int32)
    alpha = (pixels[..., 3] + 8) // 17 * 17
    premultiplied = (pixels[..., :3] * pixels[..., 3:] + 127) // 255
    wanted = np.minimum(premultiplied + 8, alpha[..., None]) // 17 * 17
    colours = np.zeros(256 * 256, dtype=np.uint8)
    for (a, w), c in _FOUR_BIT_COLOURS.items():
        colours[a * 256 + w] = c
    straight = colours[alpha[..., None] * 256 + wanted]
    return Image.fromarray(np.dstack([straight, alpha.astype(np.uint8)]), "RGBA")


def _png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def save_cut(path, image):
    """Saves a PNG without the transparent margin around its content, but for one pixel that keeps the edges filtered
    as before. Its canvas and its place on it go into the chunks vpAg and oFFs, so that it is shown where it lay."""
    left, top, right, bottom = image.getchannel("A").getbbox()
    box = (max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height))
    encoded = io.BytesIO()
    image.crop(box).save(encoded, format="PNG", optimize=True)
    png = encoded.getvalue()
    # Pillow writes neither chunk, so both go in after the header, which is the first chunk and 25 bytes long.
    placing = _png_chunk(b"vpAg", struct.pack(">IIB", image.width, image.height, 0))
    placing += _png_chunk(b"oFFs", struct.pack(">iiB", box[0], box[1], 0))
    target(path).write_bytes(png[:33] + placing + png[33:])
