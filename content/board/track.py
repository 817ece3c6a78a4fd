"""Track: a gravel bed, sleepers and two rails along a way from one side of a cell to another."""

import math
import random

from board.iso import HALF, flat
from kit.palette import INK, light, shade
from kit.svg import circle, group, polyline, rect, tag

GRAVEL = "#E6D9B8"
WOOD = "#BC8A5A"
STEEL = "#E9EDF0"

BED = 17  # from the middle of the track to the edge of the gravel
GAUGE = 8  # from the middle of the track to a rail
RADIUS = 22
SLEEPERS = 4  # to a cell
LEAD = 12  # lines start this far outside the cell and are then cut off
OVERLAP = 1.5  # how far a piece reaches into its neighbours, so that no ground shows between them at any scale


class Way:
    """The middle line of a piece: straight at both sides, with a quarter circle between them if it turns."""

    def __init__(self, entry, leave):
        self.entry, self.leave = entry, leave
        self.turn = {1: 1, 2: 0, 3: -1}[(leave - entry) % 4]
        self.length = 2 * (HALF - RADIUS) + RADIUS * math.pi / 2 if self.turn else 2 * HALF

    def point(self, distance, offset=0):
        """The ground point so far along the way and so far beside it. Beyond its ends the way runs straight on."""
        into_curve = distance - (HALF - RADIUS)
        if not self.turn or into_curve <= 0:
            return self.entry.at(HALF - distance, offset)
        angle = min(into_curve / RADIUS, math.pi / 2)
        beyond = into_curve - angle * RADIUS
        reach = RADIUS - offset * self.turn
        across = RADIUS - reach * math.cos(angle) + beyond
        return self.entry.at(RADIUS - reach * math.sin(angle), across * self.turn)

    def line(self, colour, width, offset=0, span=None):
        """A stroke along the way, by default from well before its start to well past its end."""
        start, end = span or (-LEAD, self.length + LEAD)
        points = [self.point(start + (end - start) * i / 48, offset) for i in range(49)]
        return polyline(points, stroke=colour, stroke_width=width, stroke_linecap="butt")


def bed(way, span=None):
    chance = random.Random(way.entry * 5 + way.leave)
    start, end = span or (0, way.length)

    def stone(distance, edge):
        place = way.point(distance, edge * chance.uniform(BED - 3.5, BED - 2))
        return circle(*place, chance.uniform(0.6, 1.1), fill=chance.choice((shade, light))(GRAVEL, 0.3))

    stones = [stone(distance, edge) for distance in range(start + 3, round(end) - 2, 4) for edge in (-1, 1)]
    border = way.line(shade(GRAVEL, 0.3), 2 * BED + 1, span=span)
    return flat(border, way.line(GRAVEL, 2 * BED - 2, span=span), *stones)


def sleepers(way, count=SLEEPERS):
    """Evenly spaced, with half a gap at either end so that the rhythm carries on into the next cell."""
    places = [way.length * (i + 0.5) / SLEEPERS for i in range(count)]
    bars = [polyline([way.point(place, -12.5), way.point(place, 12.5)]) for place in places]
    style = {"stroke_width": 6.5, "stroke_linecap": "butt"}
    return flat(*bars, height=-1, stroke=shade(WOOD, 0.5), **style) + flat(*bars, height=0.5, stroke=WOOD, **style)


def rails(way, span=None):
    layers = ((0.8, INK, 4), (2, INK, 4), (2.1, STEEL, 1.8))
    return "".join(
        flat(*(way.line(colour, width, offset, span) for offset in (-GAUGE, GAUGE)), height=height)
        for height, colour, width in layers
    )


def within_cell(*shapes):
    """Cuts shapes off just outside the cell. A mask cuts them as one, where a clip would let lower layers show."""
    reach = HALF + OVERLAP
    mask = tag("mask", flat(rect(-reach, -reach, 2 * reach, 2 * reach, fill="white")), id="cell")
    return mask + group(*shapes, mask="url(#cell)")


def piece(entry, leave):
    way = Way(entry, leave)
    return within_cell(bed(way), sleepers(way), rails(way))


def stub(side, reach=26):
    """Track from a side that ends within the cell."""
    way, span = Way(side, side.opposite), (-LEAD, reach)
    return within_cell(bed(way, span), sleepers(way, count=int(SLEEPERS * reach / way.length)), rails(way, span))
