"""The switches: a round plate with the open way bright across it and a stop bar on the closed one."""

from itertools import combinations

from board.iso import Side, flat, tile
from board.track import LEAD, Way, bed, rails, within_cell
from kit.palette import INK, light, shade
from kit.svg import circle, group, polyline

PLATE = "#FF8F17"
OPEN = "#FFFDE0"
STOP = "#D6281A"
RADIUS = 31


def _plate(pressed):
    """A button that sinks and darkens while it is held."""
    top, colour = (-1.5, shade(PLATE, 0.28)) if pressed else (2, PLATE)
    edge = circle(0, 0, RADIUS, stroke=INK, stroke_width=2.2)
    return group(
        flat(edge, height=-3, fill=shade(PLATE, 0.4)),
        flat(edge, height=top, fill=light(colour, 0.4)),
        flat(circle(0, 0, RADIUS - 5, fill=colour), height=top),
    )


def _open_way(way):
    """The rails keep their place, and the space between them lights up."""
    return flat(way.line(OPEN, 16), height=2) + rails(way)


def _stop_bar(side):
    distance = 26 if side.faces_viewer else 22  # the neighbour's track is drawn over whatever rises at the far edge
    ends = [side.at(distance, -9), side.at(distance, 9)]
    edge, paint = polyline(ends, stroke=INK, stroke_width=8), polyline(ends, stroke=STOP, stroke_width=4.5)
    return flat(edge, height=2) + flat(edge, paint, height=4.5)


def switch(one, other, closed, pressed):
    way, dead_end = Way(one, other), Way(closed, closed.opposite)
    ground = within_cell(bed(dead_end, span=(-LEAD, 12)), bed(way)) + _plate(pressed)
    return ground + within_cell(rails(dead_end, span=(-LEAD, 8)), _open_way(way)) + _stop_bar(closed)


def pictures():
    """Each picture with its name: an open side, the closed side, the other open side, and "b" when pressed."""
    for one, other in combinations(Side, 2):
        for closed in sorted(set(Side) - {one, other}):
            for letter, pressed in (("a", False), ("b", True)):
                yield f"Switch{one:d}{closed:d}{other:d}{letter}", tile(switch(one, other, closed, pressed))
