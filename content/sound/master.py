"""Cuts, levels and encodes a sound, which is an array of frames by channels."""

import subprocess
import wave
from pathlib import Path
from tempfile import TemporaryDirectory

import numpy as np

from kit.files import target

RATE = 44100
MOMENT = RATE // 10
CEILING = -1.5


def _amplitude(decibels):
    return 10 ** (decibels / 20)


def loop(sound, length):
    """Folds what rings on after the last bar back onto the start, where a repeat would have it."""
    padded = np.pad(sound, ((0, -len(sound) % length), (0, 0)))
    return padded.reshape(-1, length, sound.shape[1]).sum(axis=0)


def one_shot(sound):
    """Starts at the attack and fades out as the ring dies."""
    size = np.abs(sound).max(axis=1)
    start = max(np.argmax(size > size.max() * _amplitude(-40)) - 8, 0)
    end = np.flatnonzero(size > size.max() * _amplitude(-48))[-1]
    remaining = np.linspace(1, 0, end - start)
    return sound[start:end] * np.minimum(remaining * 4, 1)[:, None]


def _loudest_moment(sound):
    energy = np.cumsum(np.pad((sound**2).mean(axis=1), MOMENT))
    return np.sqrt((energy[MOMENT:] - energy[:-MOMENT]).max() / MOMENT)


def save(name, sound, level):
    """Writes an MP3 whose header gives the encoder's delay and padding, so that it decodes to its exact length."""
    gain = min(_amplitude(level) / _loudest_moment(sound), _amplitude(CEILING) / np.abs(sound).max())
    with TemporaryDirectory() as folder:
        source = Path(folder, "sound.wav")
        with wave.open(str(source), "wb") as file:
            file.setparams((sound.shape[1], 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(sound * gain * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-V", "4", "-q", "2", source, target(f"sound/{name}.mp3")], check=True)
