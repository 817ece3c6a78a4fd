"""Music and effects: scores played on sampled instruments, and a few struck sounds made from their partials."""

from sound import knocks
from sound.master import loop, one_shot, save
from sound.score import play, written_length

# Levels are the decibels of a sound's loudest moment. They keep the music under the effects.
LOOPS = {"bg1": -20, "bg2": -20, "bg3": -20, "bg4": -21, "test": -15}
JINGLES = {"true": -13, "pass": -12, "pass1": -12}
KNOCKS = {"button": (knocks.click, -19), "trackSwitch": (knocks.clack, -18), "false": (knocks.bump, -12)}


def bake():
    for name, level in LOOPS.items():
        save(name, loop(play(name), written_length(name)), level)
    for name, level in JINGLES.items():
        save(name, one_shot(play(name)), level)
    for name, (make, level) in KNOCKS.items():
        save(name, one_shot(make()), level)
