"""Whole figures for the start screen and the panels, each held in one pose."""

from PIL import Image

from cast import figure, poser, runners, spectators
from cast.figure import View
from cast.motion import Motion
from kit.files import save_image

SIZE = (220, 260)  # as the screens show them at most
FEET = (110, 240)  # leaves room for the shadow
OVERSAMPLING = 4


def _pose(mood, lift=0, shows=None, **angles):
    shows = {"face": f"face.{mood}"} | (shows or {})
    return Motion(
        1,
        rotation={bone: [(0, angle)] for bone, angle in angles.items()},
        position={"hip": [(0, (0, lift))]},
        scale={"shadow": [(0, (1 - lift / 150,) * 2)]},
        shows={slot: [(0, piece)] for slot, piece in shows.items()},
    )


HUSKY = runners.costume("erha", 2)
LION = runners.costume("lion", 1)
RUNNING = {"arm_l": "arm_l.bent", "arm_r": "arm_r.bent"}
SPARKLING = {"mark": "mark.sparkles"}

# The costume, the view, the pixels that a unit of the figure takes, and the pose.
PORTRAITS = {
    "erha": (HUSKY, View.TOWARDS, 1.78,
             _pose("smile", 8, RUNNING, torso=6, head=-10, arm_l=80, arm_r=-52, leg_l=52, leg_r=-56, tail=-20)),
    "lion": (LION, View.FRONT, 1.78,
             _pose("smile", torso=-3, head=-5, arm_l=40, arm_r=-118, leg_l=6, leg_r=-16, tail=-18)),
    "tuzi": (spectators.COSTUMES["tuzi"], View.FRONT, 1.56,
             _pose("joy", 4, torso=4, head=5, arm_l=122, arm_r=-75, leg_l=48, leg_r=-3, ear_l=-10, ear_r=22)),
    "xiang": (spectators.COSTUMES["xiang"]._replace(props={}), View.FRONT, 1.78,
              _pose("smile", torso=2, head=5, arm_l=100, arm_r=-38, leg_l=10, leg_r=-6, ear_l=8, trunk=-10)),
    "cheer": (LION, View.FRONT, 1.64,
              _pose("joy", 24, SPARKLING, head=-4, arm_l=116, arm_r=-116, leg_l=42, leg_r=-34, tail=-26)),
    "comfort": (HUSKY, View.FRONT, 1.78,
                _pose("sorry", torso=-2, head=-8, arm_l=24, arm_r=-100, ear_l=-44, ear_r=34, tail=-40)),
}


def bake():
    for name, (costume, view, zoom, pose) in PORTRAITS.items():
        scale = zoom / 2 * OVERSAMPLING
        skeleton = figure.build({"default": costume}, view, {"pose": pose}, density=scale, line=6 / zoom)
        canvas = Image.new("RGBA", tuple(side * OVERSAMPLING for side in SIZE))
        poser.draw(canvas, skeleton, "pose", 0, [place * OVERSAMPLING for place in FEET], scale)
        save_image(f"image/cast/{name}.png", canvas.resize(SIZE, Image.LANCZOS))
