"""Animations described by curves over their progress from 0 to 1, and turned into keys."""

import math
from dataclasses import dataclass, field

SAMPLES_A_BEAT = 12


def swing(start, other, beats=1, lag=0.0):
    """Keys that go from one value to the other and back, beats times. A lag, in beats, makes them trail."""
    if not lag:
        return ease(*[start, other] * beats, start)
    count = SAMPLES_A_BEAT * beats
    shares = [0.5 - 0.5 * math.cos(math.tau * (i / SAMPLES_A_BEAT - lag)) for i in range(count + 1)]
    return [(i / count, start + (other - start) * share) for i, share in enumerate(shares)]


def ease(*values):
    """Keys that glide through values at even intervals."""
    return [(i / max(len(values) - 1, 1), value, "inOut") for i, value in enumerate(values)]


def hop(height, beats=1):
    """Position keys that leave the ground and land again, beats times."""
    keys = [key for i in range(beats) for key in ((i / beats, (0, 0), "out"), ((i + 0.5) / beats, (0, height), "in"))]
    return keys + [(1, (0, 0))]


@dataclass
class Motion:
    """Tracks by bone, or for `shows` by slot. A key is (progress, value) and perhaps a curve; y is up."""

    duration: float
    rotation: dict = field(default_factory=dict)
    position: dict = field(default_factory=dict)
    scale: dict = field(default_factory=dict)
    shows: dict = field(default_factory=dict)
    events: list = field(default_factory=list)  # keys whose values are events without their time

    def pieces(self, slot):
        return {piece for _, piece in self.shows.get(slot, [])}

    def keyed(self, bones, slots):
        """The animation as it is stored, for a skeleton with those bones and slots."""
        animation = {"duration": self.duration, "bones": {}}
        for kind in ("rotation", "position", "scale"):
            for bone, keys in getattr(self, kind).items():
                if bone in bones:
                    animation["bones"].setdefault(bone, {})[kind] = [self._key(*key) for key in keys]
        animation["slots"] = {
            slot: {"shows": [[self._time(at), piece] for at, piece in keys]}
            for slot, keys in self.shows.items()
            if slot in slots
        }
        animation["events"] = [{"time": self._time(at)} | event for at, event in self.events]
        return animation

    def _time(self, progress):
        return round(progress * self.duration, 3)

    def _key(self, progress, value, *curve):
        numbers = value if isinstance(value, tuple) else (value,)
        return [self._time(progress), *(round(number, 2) for number in numbers), *curve]
