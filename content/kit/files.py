"""Where sources lie and baked files go."""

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
