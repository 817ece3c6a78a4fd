"""The husky and the lion in four headings and eight colours, and the login screen's figure."""

import math

from cast import figure
from cast.animals import Husky, Lion
from cast.figure import Costume, View
from cast.motion import SAMPLES_A_BEAT, Motion, ease, swing
from kit.palette import TEAMS

KINDS = {"erha": Husky, "lion": Lion}
HEADINGS = {1: (View.TOWARDS, False), 2: (View.TOWARDS, True), 3: (View.AWAY, True), 4: (View.AWAY, False)}
DENSITY = 0.6  # twice the scale at which the game shows them
VANISH = [(0.84, (1, 1), "in"), (1, (0.1, 0.1))]  # into the house


def _stride(view, lag, effort):
    """A leg's way round: planted while it goes back, lifted while it comes forward, along the slope of the track."""
    slope = 0.35 if view is View.AWAY else -0.35
    keys = []
    for i in range(SAMPLES_A_BEAT + 1):
        angle = math.tau * (i / SAMPLES_A_BEAT - lag)
        ahead = 12 * effort * math.cos(angle)
        keys.append((i / SAMPLES_A_BEAT, (ahead, ahead * slope + 13 * effort * max(0, -math.sin(angle)))))
    return keys


def gait(view, duration, effort):
    """Two steps: a run at an effort of 1, a stroll at a half."""
    kick, pump = 50 * effort, 62 * effort
    return Motion(
        duration,
        rotation={
            "leg_l": swing(-kick, kick),
            "leg_r": swing(kick, -kick),
            "arm_l": swing(52 + pump * 0.8, 52),
            "arm_r": swing(-4 - pump, -4),
            "torso": swing(7 * effort, 3 * effort, beats=2),
            "head": swing(-6 * effort, 2 * effort, lag=0.15),
            "ear_l": swing(4, -20 * effort, beats=2, lag=0.2),
            "ear_r": swing(8, -14 * effort, beats=2, lag=0.3),
            "tail": swing(10 * effort, -22 * effort, beats=2, lag=0.25),
        },
        position={
            "hip": ease(*[(0, 9 * effort), (0, -1)] * 2, (0, 9 * effort)),
            "leg_l": _stride(view, 0, effort),
            "leg_r": _stride(view, 0.5, effort),
        },
        scale={"shadow": ease(*[(0.9, 0.9), (1, 1)] * 2, (0.9, 0.9))},
        shows={arm: [(0, f"{arm}.bent")] for arm in ("arm_l", "arm_r")},
    )


def jump():
    """A crouch, a star jump and a springy landing."""
    spread = {
        "arm": (40, 10, 115, 128, 105, 115, 40),
        "leg": (0, 0, 38, 46, 0, 8, 0),
        "ear": (0, -18, -22, 8, 10, -16, 0),
    }
    rotation = {"head": ease(0, 4, -8, -6, 4, 0, 0), "tail": swing(16, -26, beats=4)}
    for limb, angles in spread.items():
        rotation[f"{limb}_l"] = ease(*angles)
        rotation[f"{limb}_r"] = ease(*(-angle for angle in angles))
    squash, stretch = (1.14, 0.82), (0.93, 1.1)
    return Motion(
        0.85,
        rotation=rotation,
        position={
            "hip": [(0, (0, 0)), (0.14, (0, -8), "out"), (0.42, (0, 80), "in"), (0.68, (0, -7)), (0.8, (0, 0))],
            "leg_l": [(0, (-6, 0))],
            "leg_r": [(0, (6, 0))],
        },
        scale={
            "hip": [(0, (1, 1)), (0.14, squash), (0.24, stretch), (0.44, (1, 1)), (0.62, stretch), (0.7, squash),
                    (0.82, (1, 1))],
            "shadow": [(0.14, (1, 1), "out"), (0.42, (0.6, 0.6), "in"), (0.68, (1, 1))],
            "mark": [(0.2, (0.9, 0.9), "out"), (0.7, (1.15, 1.15))],
        },
        shows={"face": [(0, "face.joy")], "mark": [(0, None), (0.2, "mark.sparkles"), (0.72, None)]},
    )


def fail():
    """A start, then down on its seat with drooping ears and a shake of the head."""
    return Motion(
        0.95,
        rotation={
            "torso": ease(0, -12, -4, 3, 3, 3, 3),
            "head": ease(0, -8, 12, -6, 13, 2, 10),
            "ear_l": ease(0, 8, -48, -62, -54, -62, -60),
            "ear_r": ease(0, -8, 48, 62, 54, 62, 60),
            "arm_l": ease(30, 115, 30, 12, 16, 12, 12),
            "arm_r": ease(-30, -115, -30, -12, -16, -12, -12),
            "leg_l": ease(0, -20, -72, -66, -66, -66, -66),
            "leg_r": ease(0, -35, -84, -78, -78, -78, -78),
            "tail": ease(0, 16, -36, -46, -46, -46, -46),
        },
        position={
            "hip": [(0, (0, 0), "out"), (0.14, (-6, 20), "in"), (0.32, (-10, -28), "out"), (0.42, (-10, -23))],
            "leg_l": [(0.1, (0, 0)), (0.32, (16, -10))],
            "leg_r": [(0.1, (0, 0)), (0.32, (22, -2))],
        },
        scale={"hip": [(0, (1, 1)), (0.14, (0.95, 1.06)), (0.34, (1.1, 0.88), "out"), (0.48, (1.02, 0.97))]},
        shows={"face": [(0, "face.sad")], "mark": [(0, None), (0.3, "mark.sweat")]},
    )


def costume(kind, number):
    """The team's colour dyes the husky's coat and the lion's mane as well as the suit."""
    return Costume(KINDS[kind](TEAMS[number].colour), TEAMS[number])


def runner(kind, heading, density=DENSITY, teams=tuple(TEAMS)):
    view, mirrored = HEADINGS[heading]
    costumes = {f"skin{number}": costume(kind, number) for number in teams}
    motions = {"run": gait(view, 0.5, 1), "jump": jump(), "fail": fail()}
    for arrival in ("jump", "fail"):
        motions[arrival].scale["figure"] = VANISH
    return figure.build(costumes, view, motions, density=density, line=5.8, size=0.94, mirrored=mirrored)


def login_figure():
    motions = {"walk": gait(View.TOWARDS, 1.0, 0.5), "jump": jump(), "run": gait(View.TOWARDS, 0.55, 1)}
    for name, force in (("walk", 0.5), ("run", 1.0)):
        motions[name].events = [
            (at, {"name": "footstep", "int": step, "float": force, "string": foot})
            for step, (at, foot) in enumerate(((0.25, "left"), (0.75, "right")), 1)
        ]
    costumes = {"skin4": Costume(Husky("#66758C"), TEAMS[4])}
    return figure.build(costumes, View.TOWARDS, motions, density=DENSITY, line=3.2, size=2.6)


def bake():
    for kind in KINDS:
        for heading in HEADINGS:
            runner(kind, heading).save(f"{kind}{heading}")
    login_figure().save("direction1")
