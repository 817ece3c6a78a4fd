"""The jointed body that all characters share: about 245 units tall, with the origin between its feet."""

from enum import Enum
from typing import NamedTuple

from cast import wardrobe
from cast.animals import Animal
from cast.faces import MOODS
from cast.pen import Pen
from cast.skeleton import Skeleton
from kit.palette import Team
from kit.svg import placed

NECK = 44  # from the middle of the head down to its joint
HEAD_Y = -168


class View(Enum):
    """Which way a figure faces, with how far its features turn and its slots from back to front."""

    TOWARDS = 12, "shadow tail arm_r leg_r leg_l torso ear_l ear_r head face trunk arm_l mark"
    AWAY = -9, "shadow arm_l leg_l leg_r torso tail ear_l ear_r head arm_r mark"
    FRONT = 0, "shadow tail leg_l leg_r torso ear_l ear_r head face trunk arm_l arm_r prop_l prop_r mark"
    BUST = 0, "torso ear_l ear_r head face trunk arm_l arm_r prop_l prop_r"

    def __init__(self, turn, slots):
        self.turn = turn
        self.slots = slots.split()


class Costume(NamedTuple):
    animal: Animal
    team: Team
    props: dict = {}  # "prop_l" or "prop_r": a wardrobe function and its colour


def _mirrored(draw, pen, *arguments):
    return placed(0, 0, draw(pen._replace(side=-pen.side), *arguments), scale=(-1, 1))


def _add_bones(skeleton, animal, view, sunk):
    def bone(name, parent, x, y, aim=0, length=0):
        skeleton.bone(name, parent, x, y + sunk, aim, length)

    ear_x, ear_y = animal.ear_joint
    bone("figure", "root", 0, 0)
    bone("shadow", "figure", 0, -2)
    bone("hip", "figure", 0, -44)
    bone("torso", "hip", 0, -44, -90, 80)
    bone("tail", "torso", -43, -48, -140, 56)
    bone("head", "torso", 0, HEAD_Y + NECK, -90, 90)
    bone("trunk", "head", view.turn * 1.45, HEAD_Y + 10, 45, 40)
    bone("mark", "head", 0, HEAD_Y)
    for name, sign in (("l", -1), ("r", 1)):
        bone(f"leg_{name}", "hip", (7 if view.turn else 21) * sign, -46, 90, 44)
        bone(f"arm_{name}", "torso", 43 * sign, -106, 90, 50)
        bone(f"ear_{name}", "head", ear_x * sign + view.turn * 0.4, HEAD_Y + ear_y, -90 + 15 * sign, 36)


def _drawings(costume, view, pen):
    """Every piece of a costume, by name. A piece is named after its slot, with a variant after a dot."""
    animal, team, props = costume
    away = view is View.AWAY
    arm = wardrobe.arm(pen, team.colour, animal.paws)
    bent_arm = wardrobe.bent_arm(pen, team.colour, animal.paws)
    leg = wardrobe.leg(pen, team.colour)
    pieces = {
        "shadow": wardrobe.shadow(),
        "torso": wardrobe.torso(pen, team, view.turn * 0.55),
        "arm_l": arm,
        "arm_r": arm,
        "arm_l.bent": bent_arm,
        "arm_r.bent": bent_arm,
        "leg_l": leg if view.turn else _mirrored(wardrobe.leg, pen, team.colour),
        "leg_r": leg,
        "tail": animal.tail(pen),
        "head": placed(0, -NECK, animal.nape(pen) if away else animal.head(pen, view.turn)),
        "ear_l": _mirrored(animal.ear, pen, not away),
        "ear_r": animal.ear(pen, not away),
        "trunk": animal.trunk(pen),
        "mark.sparkles": wardrobe.sparkles(pen),
        "mark.sweat": wardrobe.sweat(pen),
    }
    pieces |= {f"face.{mood}": placed(0, -NECK, animal.face(pen, mood, view.turn)) for mood in MOODS}
    pieces |= {slot: draw(pen, colour) for slot, (draw, colour) in props.items()}
    return {name: drawing for name, drawing in pieces.items() if drawing}


def _slot_order(view, animal):
    slots = list(view.slots)
    if animal.ears_in_front and view is not View.AWAY:
        slots.remove("head")
        slots.insert(slots.index("ear_l"), "head")
    return slots


def build(costumes, view, motions, *, density, line, size=1.0, mirrored=False, sunk=0):
    """A skeleton with a skin for each named costume. What all skins share goes into the default one.

    `density` counts pixels to a unit of the finished skeleton, and `line` is the outline's width in the drawings.
    """
    side = -1 if mirrored else 1
    skeleton = Skeleton(density * size, scale=(side * size, size))
    animal = next(iter(costumes.values())).animal
    _add_bones(skeleton, animal, view, sunk)
    skins = {skin: _drawings(costume, view, Pen(line, side)) for skin, costume in costumes.items()}
    drawn = next(iter(skins.values()))
    for slot in _slot_order(view, animal):
        bone = {"face": "head", "prop_l": "arm_l", "prop_r": "arm_r"}.get(slot, slot)
        rest = {"face": "face.smile"}.get(slot, slot)
        shown = {rest}.union(*(motion.pieces(slot) for motion in motions.values())) & drawn.keys()
        if shown:
            skeleton.slot(slot, bone, rest if rest in shown else None)
        for name in sorted(shown):
            shared = len(skins) > 1 and all(pieces[name] == drawn[name] for pieces in skins.values())
            for skin, pieces in ({"default": drawn} if shared else skins).items():
                skeleton.piece(skin, bone, name, pieces[name])
    for name, motion in motions.items():
        skeleton.animate(name, motion)
    return skeleton
