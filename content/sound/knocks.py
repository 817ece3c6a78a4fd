"""Struck sounds, as sums of dying partials."""

import numpy as np

from sound.master import RATE


def _strike(partials, at=0.0, bend=0.0):
    """Partials are (hertz, strength, seconds of decay). With a bend the pitch starts that much higher and drops."""
    time = np.maximum(np.arange(RATE) / RATE - at, 0)
    glide = 0.04
    phase = 2 * np.pi * (time + bend * glide * (1 - np.exp(-time / glide)))
    wave = sum(strength * np.sin(hertz * phase) * np.exp(-time / decay) for hertz, strength, decay in partials)
    return (wave * np.minimum(time / 0.0007, 1))[:, None]


def click():
    """A fingertip on a wooden bead."""
    return _strike([(880, 1, 0.016), (1760, 0.3, 0.008), (3100, 0.15, 0.004)], bend=0.15)


def clack():
    """A lever's latch, and then the blade landing against the rail."""
    latch = [(1450, 0.45, 0.006), (2630, 0.4, 0.005), (4700, 0.25, 0.003)]
    blade = [(260, 0.6, 0.025), (610, 0.8, 0.018), (1130, 0.6, 0.012), (2210, 0.3, 0.02), (3570, 0.2, 0.012)]
    return _strike(latch) + _strike(blade, at=0.04)


def bump():
    """A rubber buffer and its rebound. The overtones carry it on a phone's small speaker."""

    def thud(hertz):
        return [(hertz, 1, 0.075), (hertz * 2, 0.7, 0.06), (hertz * 3.1, 0.5, 0.045), (hertz * 4.9, 0.25, 0.03)]

    return _strike(thud(147), bend=0.5) + 0.8 * _strike(thud(110), at=0.14, bend=0.4)
