"""The five scenery pictures. Each stands on the centre of its lower cell and keeps clear of the cells around."""

from board.iso import arch, shadow
from board.plants import BARK, BLOSSOM, SOFT_OUTLINE, bush, fir, flower, rock, tree, tuft, two_tone
from kit.palette import shade
from kit.svg import circle, ellipse, group, path, placed, rect

PLASTER = "#EFE6CF"
THATCH = "#B99A78"
TANK = "#C2A47C"
SLATE = "#93A5A3"


def _cone(y, radius, height, colour):
    """A pointed roof whose rim is centred at y."""
    tip, rim = f"M0 {y - height}L{radius} {y}", f"A{radius} {radius * 0.42} 0 0 1"
    return two_tone(f"{tip}{rim} {-radius} {y}Z", f"{tip}{rim} {radius * 0.3} {y + radius * 0.4}Z", colour)


def _drum(top, top_radius, foot, foot_radius, colour):
    """The wall of something round, between two heights."""
    side, rim = f"L{top_radius} {top}L{foot_radius} {foot}", f"A{foot_radius} {foot_radius * 0.45} 0 0 1"
    return two_tone(
        f"M{-top_radius} {top}{side}{rim} {-foot_radius} {foot}Z",
        f"M{top_radius * 0.35} {top}{side}{rim} {foot_radius * 0.35} {foot + foot_radius * 0.42}Z",
        colour,
    )


def oak():
    return tree(-2, -2, 1.05) + bush(20, 10, 0.7) + flower(-22, 9, "#FFFFFF") + tuft(-8, 16)


def firs():
    return fir(13, -8, 1) + fir(-17, 6, 0.74) + rock(15, 13, 0.75)


def windmill():
    sail = group(
        rect(0, -37, 11, 28, rx=1.5, fill="#FAF5E6", **SOFT_OUTLINE),
        path("M0 -30h11M0 -23h11M0 -16h11", stroke=THATCH, stroke_width=1),
        path("M0 0V-38", stroke=SOFT_OUTLINE["stroke"], stroke_width=2.6),
    )
    sails = group(*(placed(0, 0, sail, rotate=32 + 90 * i) for i in range(4)), transform="matrix(.92 .2 0 .92 -6 -50)")
    return group(
        shadow(0, 5, 32),
        _drum(-50, 14, 4, 22, PLASTER),
        placed(-6, 13, path(arch(5, 16), fill=BARK, transform="skewY(10)", **SOFT_OUTLINE)),
        _cone(-52, 18, 20, THATCH),
        sails,
        circle(-6, -50, 3.6, fill=BARK, **SOFT_OUTLINE),
        bush(22, 13, 0.55),
    )


def water_tower():
    def beams(lines, width, colour):
        under = path(lines, stroke=SOFT_OUTLINE["stroke"], stroke_width=width + 3)
        return group(under, path(lines, stroke=colour, stroke_width=width), fill="none")

    hoops = "".join(f"M-23 {y}A23 10 0 0 0 23 {y}" for y in (-53, -42))
    staves = "M-16 -58v29M-7 -56v30M3 -56v30M13 -57v29"
    return group(
        shadow(0, 4, 32),
        beams("M0 -30V-7", 3, shade(BARK)),
        beams("M-17 -28L0 8L17 -28M-21 0L0 -22L21 0", 1.2, shade(BARK, 0.1)),
        beams("M-17 -32L-22 3M17 -32L22 3M0 -26V14", 3.4, BARK),
        _drum(-64, 23, -36, 23, TANK),
        path(staves, stroke=shade(TANK, 0.28), stroke_width=1),
        path(hoops, fill="none", stroke=shade(SLATE, 0.45), stroke_width=2),
        _cone(-66, 27, 21, SLATE),
        tuft(-27, 10),
        tuft(14, 17),
    )


def cherry_tree():
    petals = [ellipse(x, y, 2.4, 1.3, fill="#F7E6DF") for x, y in ((-24, 2), (14, 12), (25, 3), (4, 17))]
    return tree(2, 0, 1, BLOSSOM) + group(*petals) + rock(-17, 12, 0.7)


PICTURES = [oak, firs, windmill, water_tower, cherry_tree]
