"""The second shot: the logo springs up over the valley, and a wave of jumps runs through the eight teams."""

import math

from PIL import Image

from cast import figure, poser, runners
from kit.files import RES
from kit.palette import TEAMS
from video.screen import SIZE, progress

SKY_CUT = 70  # rows of the background that lie above the frame
# A 20:9 screen shows only the rows from 72 to 648.
LOGO_MIDDLE, LOGO_WIDTH = (640, 212), 700
FIGURE_SCALE = 0.68
SPACING, GROUND = 148, 636
RIPPLE = 0.09  # seconds between neighbours' jumps


def _spring(share):
    """Rises from 0, overshoots and settles at 1."""
    return 1 - (1 - share) ** 3 * math.cos(share * 2.5 * math.pi)


def _jumper(number):
    kinds = list(runners.KINDS)
    costumes = {"default": runners.costume(kinds[number % len(kinds)], number)}
    return figure.build(costumes, figure.View.FRONT, {"jump": runners.jump()}, density=1.5 * FIGURE_SCALE, line=4.6)


class Title:
    def __init__(self):
        self._valley = Image.open(RES / "image/bg5.jpg").convert("RGBA").crop((0, SKY_CUT, SIZE[0], SKY_CUT + SIZE[1]))
        self._logo = Image.open(RES / "image/logo.png").convert("RGBA")
        self._jumpers = [_jumper(number) for number in TEAMS]

    def frame(self, time):
        canvas = self._valley.copy()
        for index, jumper in enumerate(self._jumpers):
            place = index - (len(self._jumpers) - 1) / 2
            at = (SIZE[0] / 2 + place * SPACING, GROUND - 2 * place**2)
            poser.draw(canvas, jumper, "jump", time - index * RIPPLE, at, FIGURE_SCALE)
        scale = _spring(progress(time, 0.3, 0.9)) * LOGO_WIDTH / self._logo.width
        if scale > 0.01:
            logo = self._logo.resize([round(side * scale) for side in self._logo.size], Image.LANCZOS)
            canvas.alpha_composite(logo, (LOGO_MIDDLE[0] - logo.width // 2, LOGO_MIDDLE[1] - logo.height // 2))
        return canvas
