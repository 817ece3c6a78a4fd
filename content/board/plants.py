"""What grows in the meadow. Each plant stands on the point it is given."""

import math

from board.iso import shadow
from kit.palette import INK, light, mix, shade
from kit.svg import circle, group, path, placed

LEAF = "#8DB56A"
NEEDLE = "#6C9E78"
BLOSSOM = "#EBCFC4"
BARK = "#A07E5C"
SOFT_OUTLINE = {"stroke": mix(INK, LEAF, 0.25), "stroke_width": 1.8}  # scenery stays behind what the player reads


def tuft(x, y, colour="#A5C673"):
    return placed(x, y, path("M-3 0l-2.5 -5M0 0v-7M3 0l2.5 -5", stroke=colour, stroke_width=1.7))


def flower(x, y, colour):
    petals = [circle(2.6 * math.sin(i * math.tau / 5), -2.2 * math.cos(i * math.tau / 5), 1.9) for i in range(5)]
    return placed(x, y, *petals, circle(0, 0, 1.5, fill="#E8BC55"), fill=colour)


def two_tone(outline, dark_side, colour, pen=SOFT_OUTLINE):
    """An outlined shape with the part that faces away from the light."""
    edge = path(outline, fill="none", **pen)
    return path(outline, fill=colour) + path(dark_side, fill=shade(colour, 0.16)) + edge


def _foliage(puffs, colour):
    """Overlapping balls of leaves, given as (x, y, radius), inside one outline."""
    glints = "".join(f"M{x - r * 0.6} {y - r / 5}q{r / 10} {-r * 0.4} {r / 2} {-r / 2}" for x, y, r in puffs[:2])
    return group(
        *(circle(x, y, r + 1.8, fill=SOFT_OUTLINE["stroke"]) for x, y, r in puffs),
        *(circle(x, y, r, fill=shade(colour, 0.16)) for x, y, r in puffs),
        *(circle(x - r * 0.13, y - r * 0.17, r * 0.78, fill=colour) for x, y, r in puffs),
        path(glints, fill="none", stroke=light(colour, 0.4), stroke_width=2.4),
    )


def bush(x, y, scale=1, colour=LEAF):
    puffs = [(-1, -12, 11), (-12, -6, 8), (11, -6, 8.5), (0, -5, 8)]
    return placed(x, y, shadow(0, 1, 24), _foliage(puffs, colour), scale=scale)


def tree(x, y, scale=1, colour=LEAF):
    trunk = two_tone("M-8 1Q-4 -8 -5 -30H5Q4 -8 8 1Q0 5 -8 1Z", "M1 3V-30H5Q4 -8 8 1Z", BARK)
    puffs = [(-3, -62, 19), (-20, -45, 15), (19, -47, 16), (-7, -36, 14), (10, -35, 13)]
    return placed(x, y, shadow(0, 1, 29), trunk, _foliage(puffs, colour), scale=scale)


def fir(x, y, scale=1):
    def tier(foot, reach, height):
        right = f"M0 {-height}Q{reach * 0.4} {-height * 0.4} {reach} 0Q{reach / 2} 8 0 7"
        left = f"Q{-reach / 2} 8 {-reach} 0Q{-reach * 0.4} {-height * 0.4} 0 {-height}Z"
        return placed(0, foot, two_tone(right + left, f"{right}Q{reach / 4} {-height * 0.3} 0 {-height}Z", NEEDLE))

    trunk = path("M-4 -12V1Q0 4 4 1V-12Z", fill=BARK, **SOFT_OUTLINE)
    return placed(x, y, shadow(0, 1, 25), trunk, tier(-16, 26, 38), tier(-36, 21, 32), tier(-55, 15, 27), scale=scale)


def rock(x, y, scale=1):
    stone = two_tone("M-11 0Q-11 -11 -2 -12Q9 -12 11 0Q0 6 -11 0Z", "M1 3Q7 -3 4 -10.5Q10 -8 11 0Z", "#CBC8BA")
    return placed(x, y, shadow(0, 1, 15), stone, scale=scale)
