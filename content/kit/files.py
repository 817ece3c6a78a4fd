"""Where sources lie and baked files go."""

import io
import struct
import zlib
from pathlib import Path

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
