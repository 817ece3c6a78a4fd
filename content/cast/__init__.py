"""The characters: jointed skeletons for the game, and portraits for its screens."""

from cast import portraits, runners, spectators


def bake():
    runners.bake()
    spectators.bake()
    portraits.bake()
