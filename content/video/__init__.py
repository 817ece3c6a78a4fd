"""The intro video: three runners find their houses, and an iris opens on the logo."""

import subprocess

from PIL import Image, ImageDraw

from kit.files import RES, target
from video.railway import Railway
from video.screen import SIZE, progress
from video.title import Title

RATE = 30
DURATION = 5.7
CUT = 3.15  # when the iris starts to open
IRIS = 0.45
FANFARE = CUT - 0.3


def _iris(share):
    """A smooth-edged disc that grows from the middle until it covers the screen."""
    width, height = SIZE
    mask = Image.new("L", (2 * width, 2 * height))
    radius = share**2 * (width + height) * 0.75
    ImageDraw.Draw(mask).ellipse((width - radius, height - radius, width + radius, height + radius), fill=255)
    return mask.reduce(2)


def _frames(railway, title):
    for index in range(round(DURATION * RATE)):
        time = index / RATE
        opened = progress(time, CUT, IRIS)
        if opened == 0:
            yield railway.frame(time)
        elif opened == 1:
            yield title.frame(time - CUT)
        else:
            yield Image.composite(title.frame(time - CUT), railway.frame(time), _iris(opened))


def _soundtrack(effects):
    """The arguments that lay timed effects over the tune, which gives way to the fanfare."""
    cues = [(FANFARE, "pass"), *effects]
    inputs = [word for name in ("bg3", *(name for _, name in cues)) for word in ("-i", RES / f"sound/{name}.mp3")]
    chains = [f"[1:a]afade=out:st={FANFARE}:d=0.4[tune]"]
    chains += [f"[{i + 2}:a]adelay={round(time * 1000)}:all=1[cue{i}]" for i, (time, _) in enumerate(cues)]
    mixed = "[tune]" + "".join(f"[cue{i}]" for i in range(len(cues)))
    master = f"volume=0.8,alimiter=limit=0.8:level=0,afade=out:st={DURATION - 0.3}:d=0.3"
    chains.append(f"{mixed}amix={len(cues) + 1}:normalize=0,{master}[sound]")
    return [*inputs, "-filter_complex", ";".join(chains), "-map", "0:v", "-map", "[sound]"]


def bake():
    railway = Railway()
    command = [
        *f"ffmpeg -v error -y -f rawvideo -pix_fmt rgba -s {SIZE[0]}x{SIZE[1]} -r {RATE} -i -".split(),
        *_soundtrack(railway.sounds()),
        *"-c:v libx264 -preset slow -tune animation -crf 26 -pix_fmt yuv420p -colorspace smpte170m -threads 1".split(),
        *f"-c:a aac -b:a 96k -ar 44100 -ac 2 -t {DURATION} -map_metadata -1 -bitexact -movflags +faststart".split(),
        target("mp4/cg.mp4"),
    ]
    subprocess.run(command, input=b"".join(frame.tobytes() for frame in _frames(railway, Title())), check=True)
