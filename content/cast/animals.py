"""What sets the species apart: heads, ears, tails and snouts.

A head is drawn around its middle, and an ear (the right one), a tail or a trunk around its joint. `turn` is how far
the features slide to the right as the animal looks that way.
"""

import math
from dataclasses import dataclass

from cast import faces
from cast.pen import pair, stroke
from kit.palette import CREAM, INK, light, shade
from kit.svg import circle, ellipse, group, path, placed

PINK = "#F6B3B4"
SKULL = path("M0 -50C40 -50 62 -24 62 8C62 38 34 50 0 50C-34 50 -62 38 -62 8C-62 -24 -40 -50 0 -50Z")
CHEEK_TUFTS = pair(path("M54 -8Q62 4 73 9Q68 15 62 17Q66 23 70 26Q58 38 38 42Z"))
WHISKERS = pair(stroke("M47 15L66 11M47 23L64 26", 2.4))


@dataclass(frozen=True)
class Animal:
    coat: str

    ear_joint = (36, -34)
    ears_in_front = False
    iris = "#B9772F"

    @property
    def paws(self):
        return self.coat

    def face(self, pen, mood, turn):
        return placed(turn, 0, faces.eyes(mood, self.iris)) + placed(turn * 1.45, 14, self.snout(pen, mood))

    def snout(self, pen, mood):
        return faces.mouth(mood) + faces.nose()

    def tail(self, pen):
        return None

    def trunk(self, pen):
        return None


class Husky(Animal):
    ear_joint = (33, -34)
    iris = "#5CC8FF"
    paws = CREAM

    def head(self, pen, turn):
        patches = pair(ellipse(24, 1, 19, 25)) + path("M-95 22Q-60 4 -36 10L0 2L36 10Q60 4 95 22V60H-95Z")
        rim = group(patches, stroke=shade(self.coat, 0.3), stroke_width=4)
        brows = pair(placed(22, -35, ellipse(0, 0, 7.5, 4.5), rotate=12))
        return pen.solid(self.coat, SKULL, CHEEK_TUFTS, markings=placed(turn, 0, rim, patches, brows, fill="#FFFDF6"))

    def nape(self, pen):
        muzzle = pen.solid(CREAM, ellipse(62, 2, 19, 14), depth=3) + circle(80, -6, 8, fill=INK)
        cheeks = path("M80 -8Q46 4 40 52H80ZM-80 14Q-56 18 -48 52H-80Z", fill=CREAM)
        ruff = stroke("M-30 20L-21 31L-11 22L-1 32L8 21", 4, shade(self.coat, 0.45))
        return muzzle + pen.solid(self.coat, SKULL, CHEEK_TUFTS, markings=cheeks + ruff)

    def ear(self, pen, inside):
        hollow = path("M-8 2Q-3 -18 8 -29Q16 -14 13 6Z", fill=PINK, stroke=CREAM, stroke_width=4) if inside else ""
        return pen.solid(self.coat, path("M-21 4Q-12 -28 8 -43Q12 -45 14 -41Q27 -16 20 16Z"), markings=hollow, depth=4)

    def tail(self, pen):
        brush = path("M4 8C-26 20 -58 2 -56 -28C-55 -44 -44 -54 -30 -56Q-34 -46 -28 -38C-22 -26 -22 -12 4 -9Z")
        tip = path("M-70 -18L-50 -30L-45 -21L-37 -33L-20 -28V-70H-70Z", fill=CREAM)
        return pen.solid(self.coat, brush, markings=tip, depth=4)


class Lion(Animal):
    """Its coat is the mane."""

    ear_joint = (35, -33)
    ears_in_front = True
    paws = "#F7CD8B"

    def _mane(self, pen, markings=""):
        def point(turns, reach):
            angle = math.tau * turns / 11
            return f"{86 * reach * math.sin(angle):.1f} {-8 - 72 * reach * math.cos(angle):.1f}"

        locks = "".join(f"Q{point(i - 0.38, 0.96)} {point(i, 1)}Q{point(i + 0.38, 0.96)} {point(i + 0.5, 0.82)}"
                        for i in range(11))
        return pen.solid(self.coat, path(f"M{point(-0.5, 0.82)}{locks}Z"), ellipse(0, 30, 52, 24), markings=markings)

    def head(self, pen, turn):
        return self._mane(pen)

    def face(self, pen, mood, turn):
        bare = path("M0 -31C10 -46 50 -38 51 6C51 36 28 47 0 47C-28 47 -51 36 -51 6C-50 -38 -10 -46 0 -31Z")
        muzzle = ellipse(turn * 0.7, 28, 26, 19, fill=CREAM)
        skin = pen.fine().solid(self.paws, bare, markings=muzzle, depth=5)
        return placed(turn * 0.75, 0, skin) + super().face(pen, mood, turn)

    def nape(self, pen):
        muzzle = pen.solid(self.paws, ellipse(74, 10, 20, 16), depth=3) + circle(92, 2, 6.5, fill=INK)
        locks = "M-54 -8Q-52 10 -38 18L-32 6Q-28 24 -14 30L-7 13Q0 26 14 27L16 8Q30 10 38 -2"
        return muzzle + self._mane(pen, stroke(locks, 4, shade(self.coat, 0.45)))

    def ear(self, pen, inside):
        """From behind, only its tip shows above the mane."""
        if not inside:
            return pen.solid(self.paws, circle(19, -32, 14), depth=3)
        return pen.fine().solid(self.paws, circle(6, -5, 15), markings=circle(5, -4, 8, fill="#D98E5F"), depth=3)

    def snout(self, pen, mood):
        return faces.mouth(mood) + faces.nose("#9A4F35", 1.1)

    def tail(self, pen):
        cord = path("M2 5C-26 12 -46 0 -46 -26H-37C-37 -6 -22 2 2 -4Z")
        tuft = path("M-42 -18C-62 -22 -58 -44 -40 -56C-38 -44 -18 -26 -42 -18Z")
        return pen.solid(self.paws, cord, depth=2) + pen.solid(self.coat, tuft, depth=4)


class Rabbit(Animal):
    ear_joint = (24, -40)
    iris = "#C9667A"

    def head(self, pen, turn):
        return pen.solid(self.coat, SKULL, pair(ellipse(36, 20, 30, 26)))

    def ear(self, pen, inside):
        ear = path("M-10 6C-24 -30 -14 -72 4 -74C22 -72 26 -30 11 8Z")
        hollow = path("M0 -4C-11 -28 -6 -58 3 -60C12 -56 12 -28 0 -4Z", fill=PINK)
        return pen.solid(self.coat, ear, markings=hollow, depth=4)

    def snout(self, pen, mood):
        teeth = path("M-5.5 12L0 9L5.5 12V19H-5.5Z", fill="white", stroke=INK, stroke_width=2)
        return faces.mouth(mood) + teeth + faces.nose("#F08C9B", 0.7)

    def tail(self, pen):
        return pen.solid(self.coat, circle(-20, -4, 15), circle(-27, 3, 10), circle(-28, -11, 10), depth=4)


class Cat(Animal):
    iris = "#9BCB5A"
    paws = CREAM

    def head(self, pen, turn):
        return pen.solid(self.coat, SKULL, self.fluff, markings=placed(turn, 0, self.pattern()))

    def ear(self, pen, inside):
        ear = path("M-22 -4Q-6 -26 16 -33Q20 -33 21 -29Q26 -6 18 16Z")
        return pen.solid(self.coat, ear, markings=path("M-8 -6Q2 -18 13 -22Q16 -8 13 4Z", fill=PINK), depth=3)

    def snout(self, pen, mood):
        return faces.mouth(mood) + faces.nose("#F08C9B", 0.7) + placed(0, -14, WHISKERS)


class Tabby(Cat):
    fluff = ""

    def pattern(self):
        stripes = pair(stroke("M0 -52V-28M15 -52L13 -33M66 -10L48 -6", 7, shade(self.coat, 0.3)))
        return stripes + ellipse(0, 34, 32, 24, fill=CREAM)


class Tuxedo(Cat):
    fluff = CHEEK_TUFTS
    iris = "#F2C94C"

    def pattern(self):
        return pair(path("M0 -38Q6 -16 22 -20Q44 -18 46 10Q60 16 80 20V60H-2V-30Z"), fill=CREAM)


class Ox(Animal):
    ear_joint = (54, -14)
    paws = "#7A5A48"

    def head(self, pen, turn):
        horns = pen.solid(CREAM, pair(path("M22 -42Q44 -46 44 -70Q47 -75 51 -70Q66 -40 40 -26Z")), depth=3)
        forelock = path("M-24 -54Q-26 -30 -13 -26L-8 -34Q-2 -22 6 -24L8 -34Q18 -26 24 -32V-54Z", fill=self.paws)
        return horns + pen.solid(self.coat, SKULL, markings=placed(turn, 0, forelock))

    def ear(self, pen, inside):
        ear = path("M-4 -6Q18 -20 36 -4Q20 18 -4 8Z")
        return pen.solid(self.coat, ear, markings=ellipse(16, -1, 11, 5, fill=PINK), depth=3)

    def snout(self, pen, mood):
        grin = path("M-14 19Q0 23 14 19Q10 32 0 32Q-10 32 -14 19Z", fill="#8C2B34", stroke=INK, stroke_width=3)
        muzzle = pen.fine().solid("#F6D2B8", ellipse(0, 18, 38, 21), depth=4)
        return muzzle + pair(ellipse(15, 9, 4, 5, fill=self.paws)) + grin


class Gorilla(Animal):
    ear_joint = (58, 2)
    paws = "#CDB5A6"

    def head(self, pen, turn):
        crest = path("M-50 -20Q-40 -58 -10 -64L-6 -72L2 -65L12 -70L14 -62Q42 -54 50 -20Z")
        bare = pair(circle(22, -4, 24)) + ellipse(0, 26, 45, 24)
        brow = pair(stroke("M0 -19Q22 -36 44 -18", 7, shade(self.coat, 0.45)))
        return pen.solid(self.coat, SKULL, crest, markings=placed(turn, 0, bare, brow, fill=self.paws))

    def ear(self, pen, inside):
        return pen.solid(self.paws, circle(6, 0, 11), markings=circle(6, 0, 5, fill=shade(self.paws)), depth=2)

    def snout(self, pen, mood):
        nose = ellipse(0, 0, 16, 9, fill=shade(self.paws, 0.35)) + pair(ellipse(6.5, 1, 3.6, 4, fill=INK))
        if mood == "joy":
            return nose + ellipse(0, 21, 10, 9, fill="#8C2B34", stroke=INK, stroke_width=3.4)
        return nose + path("M-24 13Q0 19 24 13Q18 29 0 29Q-18 29 -24 13Z", fill="white", stroke=INK, stroke_width=3.4)


class Elephant(Animal):
    ear_joint = (46, -8)
    iris = "#6F9BD1"

    def head(self, pen, turn):
        hair = stroke("M0 -50Q-2 -60 -9 -64M2 -50Q4 -60 10 -62", 3.4)
        return hair + pen.solid(self.coat, SKULL, markings=ellipse(turn - 20, -32, 16, 7, fill=light(self.coat)))

    def ear(self, pen, inside):
        ear = path("M-6 -20C14 -52 62 -46 60 -4C58 26 40 52 20 46Q4 40 -6 22Z")
        return pen.solid(self.coat, ear, markings=placed(6, 0, ear, scale=0.7, fill=PINK), depth=5)

    def snout(self, pen, mood):
        """A smile from behind the trunk."""
        return path("M-32 11Q-20 18 0 15V29Q-26 33 -32 11Z", fill="#8C2B34", stroke=INK, stroke_width=3.4) + path(
            "M-22 25Q-14 19 -4 22V27Q-15 29 -22 25Z", fill=faces.TONGUE
        )

    def trunk(self, pen):
        """Open at the top, where it grows from the face."""
        d = "M-12 2C-16 40 4 58 30 54C46 51 56 41 60 29Q54 21 45 23C40 33 32 38 24 36Q11 32 12 2"
        folds = stroke("M-6 8Q0 11 6 8M-4 18Q2 21 7 17", 2.4, shade(self.coat, 0.4))
        return path(d, fill=self.coat, stroke=INK, stroke_width=pen.line * 0.9) + folds
