"""Plays the ABC scores."""

import re
import subprocess
from fractions import Fraction
from pathlib import Path
from tempfile import TemporaryDirectory

import numpy as np

from kit.files import CONTENT
from sound.master import RATE

SCORES = CONTENT / "sound" / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def play(name):
    """A score as stereo frames, with the ring of its last notes."""
    with TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        log = subprocess.check_output(["abc2midi", SCORES / f"{name}.abc", "-o", midi], text=True)
        if "Error" in log or "Warning" in log:
            raise SystemExit(f"{name}.abc: {log}")
        synth = ["fluidsynth", "-niq", "-r", str(RATE), "-o", "synth.chorus.active=0", "-o", "synth.reverb.level=0.8"]
        subprocess.run([*synth, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def written_length(name):
    """The frames up to the last bar line. Every bar must be whole and end in a plain bar line, without repeats."""
    text = (SCORES / f"{name}.abc").read_text(encoding="utf-8")
    metre = re.search(r"^M:(.+)$", text, re.M)[1]
    beat, tempo = re.search(r"^Q:(.+)=(\d+)$", text, re.M).groups()
    bars = text.split("\nV:")[1].count("|")
    return round(bars * Fraction(metre) / Fraction(beat) * 60 / int(tempo) * RATE)
