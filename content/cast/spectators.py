"""Six onlookers who cheer over the bottom edge of the screen, each in its own rhythm."""

from cast import figure
from cast.animals import Elephant, Gorilla, Ox, Rabbit, Tabby, Tuxedo
from cast.figure import Costume, View
from cast.motion import Motion, ease, hop, swing
from cast.wardrobe import pennant, pompom, rattle
from kit.palette import CREAM, Team
from kit.svg import rect

DENSITY = 0.8  # twice the scale at which the game shows them
STRIPES = "".join(rect(-2, y, 4, 0.26) for y in (-1.0, -0.35, 0.3))
MOOD_SWING = {"face": [(0, "face.smile"), (0.2, "face.blink"), (0.25, "face.smile"), (0.55, "face.joy")]}


def _shirt(colour):
    """Soft stripes, so that nobody takes an onlooker for a runner."""
    return Team(colour, CREAM, STRIPES)


def _ears(droop, beats):
    return {"ear_l": swing(4, -droop, beats, lag=0.2), "ear_r": swing(-4, droop, beats, lag=0.2)}


def _cheer(duration, rotation, bounce):
    return Motion(duration, rotation, position={"hip": bounce}, shows=MOOD_SWING)


COSTUMES = {
    "niu": Costume(Ox("#C9976B"), _shirt("#8FB08A"), {"prop_r": (pennant, "#E8937A")}),
    "tuzi": Costume(Rabbit("#FBF3EE"), _shirt("#E9A3AE"), dict.fromkeys(("prop_l", "prop_r"), (pompom, "#F3CF72"))),
    "mao": Costume(Tabby("#EDB06A"), _shirt("#86AFC4")),
    "mao2": Costume(Tuxedo("#77737F"), _shirt("#E3B96B"), {"prop_l": (rattle, "#DE8C84")}),
    "xingxing": Costume(Gorilla("#66595C"), _shirt("#DB957A")),
    "xiang": Costume(Elephant("#A9B9D0"), _shirt("#B39BCB"), {"prop_l": (pennant, "#8CC4B4")}),
}

CHEERS = {
    "niu": _cheer(
        2.6,
        {"torso": swing(-5, 5, 2), "head": swing(-5, 5, 2, lag=0.15), "arm_r": swing(-140, -100, 2, lag=0.1),
         "arm_l": swing(30, 70, 4), **_ears(18, 4)},
        hop(5, 4),
    ),
    "tuzi": _cheer(
        1.9,
        {"head": swing(-5, 5, 2), "arm_l": swing(135, 65, 2), "arm_r": swing(-65, -135, 2), **_ears(26, 4)},
        hop(16, 4),
    ),
    "mao": _cheer(
        2.2,
        {"torso": swing(-7, 7, 2), "head": swing(-6, 6, 2, lag=0.2), "arm_l": swing(95, 145, 2, lag=0.1),
         "arm_r": swing(-145, -95, 2, lag=0.1), **_ears(12, 2)},
        hop(6, 4),
    ),
    "mao2": _cheer(
        2.4,
        {"head": swing(7, -3, 3), "arm_l": swing(148, 118, 6), "arm_r": swing(-30, -75, 3), **_ears(14, 3)},
        hop(11, 3),
    ),
    "xingxing": _cheer(
        2.9,
        {"torso": ease(0, 4, -4, 4, -4, 4, 0, 0, 0, 0, 0, 0, 0), "head": swing(-4, 4, 3),
         "arm_l": ease(10, -70, 10, -70, 10, -70, 60, 140, 110, 140, 110, 140, 10),
         "arm_r": ease(70, -10, 70, -10, 70, -10, -60, -140, -110, -140, -110, -140, 70)},
        ease(*((0, lift) for lift in (8, 12, 8, 12, 8, 12, 0, 16, 2, 16, 2, 16, 8))),
    ),
    "xiang": _cheer(
        3.3,
        {"torso": swing(4, -4, 2), "head": swing(3, -7, 2, lag=0.15), "trunk": swing(22, -12, 2, lag=0.25),
         "arm_l": swing(92, 116, 3), "arm_r": swing(-35, -95, 2), **_ears(14, 4)},
        hop(9, 2),
    ),
}

SIZES = {"tuzi": 0.83}  # its ears would stand too tall


def bake():
    for name, costume in COSTUMES.items():
        size = SIZES.get(name, 1.0)
        motions = {"play": CHEERS[name]}
        skeleton = figure.build({"default": costume}, View.BUST, motions, density=DENSITY, line=4.6 / size, size=size,
                                sunk=36)
        skeleton.save(name)
