"""Eyes and mouths for every mood, drawn around the middle of the head."""

from cast.pen import pair, stroke
from kit.palette import INK
from kit.svg import circle, ellipse, group, path, placed

MOODS = ("smile", "blink", "joy", "sad", "sorry")
TONGUE = "#F4808A"
TEAR = "#8FDCFF"
DROP = path("M0 -15C5 -6 10 -1 10 5A10 10 0 0 1 -10 5C-10 -1 -5 -6 0 -15Z")


def _open_eye(iris):
    return (
        ellipse(0, 0, 9, 11.5, fill=INK)
        + path("M-6.4 2.5Q0 8 6.4 2.5A6.5 7.4 0 0 1 -6.4 2.5Z", fill=iris)
        + circle(-2.4, -4.2, 3.7, fill="white")
    )


def eyes(mood, iris):
    blush = pair(ellipse(41, 16, 9, 5.5, fill=TONGUE, opacity=0.5))
    if mood == "joy":
        return blush + pair(stroke("M15 2Q24 -14 33 2", 5.5))
    if mood == "blink":
        return blush + pair(stroke("M15 -1Q24 6 33 -1", 5))
    both = blush + "".join(placed(x, -2, _open_eye(iris)) for x in (-24, 24))
    brows = pair(stroke("M15 -22Q23 -16 33 -16", 4))
    if mood == "sad":
        tear = placed(-33, 16, DROP, scale=0.55, fill=TEAR, stroke=INK, stroke_width=3)
        return both + brows + tear
    return both + brows if mood == "sorry" else both


def mouth(mood):
    """A mouth that hangs from a nose at the origin."""
    if mood == "sad":
        return stroke("M0 0V12M-10 18Q0 7 10 18", 3.4)
    if mood == "sorry":
        return stroke("M0 0V11M-13 11Q-6 17 0 11Q6 17 13 11", 3.4)
    width, drop = (14, 31) if mood == "joy" else (10, 25)
    x, y = width * 0.62, drop - 7
    return group(
        path(f"M{-width} 12Q-4 13 0 8Q4 13 {width} 12C{width} {drop + 3} {-width} {drop + 3} {-width} 12Z",
             fill="#8C2B34", stroke=INK, stroke_width=3),
        path(f"M{-x} {y}Q0 {y - 8} {x} {y}Q0 {y + 8} {-x} {y}", fill=TONGUE),
        stroke("M0 0V8M-18 8Q-9 18 0 8Q9 18 18 8", 3.4),
    )


def nose(colour=INK, size=1.0):
    shape = path("M-9 -4Q0 -8 9 -4Q10 2 0 6Q-10 2 -9 -4Z", fill=colour, stroke=INK, stroke_width=2.5)
    return placed(0, 0, shape, ellipse(-2.5, -3, 3.2, 1.4, fill="white", opacity=0.7), scale=size)
