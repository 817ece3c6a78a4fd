"""The first shot: a small board, close up, on which the switches flip just in time."""

import functools
from typing import NamedTuple

from board import houses, meadow, plants, scenery, switches, track
from board.iso import HALF, Side, project
from board.tunnel import tunnel
from cast import poser, runners
from kit.palette import TEAMS
from kit.svg import placed, render
from video.screen import SIZE, progress

EAST, SOUTH, WEST, NORTH = Side
ZOOM = 2
ORIGIN = (320, 200)  # where cell (0, 0) lies, before the zoom
FIGURE_SCALE = 0.3 * ZOOM
STEP = 0.36  # seconds from one cell to the next
PRESS = 0.12

TUNNEL = (-3, 0)
STRAIGHTS = {(-2, 0): EAST, (0, 0): EAST, (2, 0): EAST, (-1, 1): SOUTH, (1, -1): SOUTH}
SWITCHES = {(-1, 0): (SOUTH, 1.35), (1, 0): (NORTH, 1.5)}  # the branch, and when a tap opens it
SCENERY = {
    (-1.3, -1.5): scenery.windmill, (-1.2, -2.9): scenery.firs, (-3.5, -1.7): scenery.oak,
    (-0.2, -4): scenery.cherry_tree, (-2.7, 1.9): scenery.oak, (3.5, -1): scenery.water_tower,
    (0.3, 4): scenery.cherry_tree, (2.2, 2.2): scenery.firs,
}
FLOWERS = [(-2.9, -2.5), (0.5, 1.3), (0.9, 2.6), (2.2, -1.1), (2.9, 1.6), (-1.2, 3.4), (-0.3, -2.2)]


class Trip(NamedTuple):
    kind: str
    team: int
    departure: float
    headings: list

    @property
    def arrival(self):
        return self.departure + len(self.headings) * STEP

    def cell(self, time):
        """Where the runner is, in columns and rows."""
        steps = [side.at(progress(time, self.departure + i * STEP, STEP)) for i, side in enumerate(self.headings)]
        return tuple(map(sum, zip(TUNNEL, *steps)))

    def heading(self, time):
        return self.headings[min(int((time - self.departure) / STEP), len(self.headings) - 1)]


TRIPS = [
    Trip("erha", 2, -0.3, [EAST] * 6),
    Trip("lion", 1, 0.35, [EAST] * 4 + [NORTH] * 2),
    Trip("erha", 3, 0.9, [EAST] * 2 + [SOUTH] * 2),
]


def _point(cell):
    x, y = project(*(2 * HALF * place for place in cell))
    return ORIGIN[0] + x, ORIGIN[1] + y


def _pixel(cell):
    return [ZOOM * place for place in _point(cell)]


def _switch(branch, tap, time):
    leave, closed = (branch, EAST) if time >= tap else (EAST, branch)
    return switches.switch(WEST, leave, closed, pressed=tap - PRESS <= time < tap)


@functools.cache
def _board(switch_drawings):
    flat = [(cell, track.piece(side, side.opposite)) for cell, side in STRAIGHTS.items()]
    flat += zip(SWITCHES, switch_drawings)
    flat += [(cell, plants.flower(0, 0, "#FFFFFF") + plants.tuft(14, 5)) for cell in FLOWERS]
    standing = [(TUNNEL, tunnel(EAST))] + [(cell, draw()) for cell, draw in SCENERY.items()]
    for trip in TRIPS:
        home = track.stub(trip.headings[-1].opposite) + houses.yard() + houses.house(TEAMS[trip.team])
        standing.append((trip.cell(trip.arrival), home))
    things = [placed(*_point(cell), drawing) for cell, drawing in flat + sorted(standing, key=lambda s: sum(s[0]))]
    return render(SIZE[0] / ZOOM, SIZE[1] / ZOOM, placed(*ORIGIN, meadow.lawn()), *things, density=ZOOM)


class Railway:
    def __init__(self):
        self._runners = {
            (trip.team, side): runners.runner(trip.kind, side, density=1.5 * FIGURE_SCALE, teams=[trip.team])
            for trip in TRIPS
            for side in set(trip.headings)
        }

    def sounds(self):
        return [(tap, "trackSwitch") for _, tap in SWITCHES.values()] + [(trip.arrival, "true") for trip in TRIPS]

    def frame(self, time):
        canvas = _board(tuple(_switch(*switch, time) for switch in SWITCHES.values())).copy()
        for trip in sorted(TRIPS, key=lambda trip: sum(trip.cell(time))):
            if time > trip.departure:
                self._draw_runner(canvas, trip, time)
        return canvas

    def _draw_runner(self, canvas, trip, time):
        skeleton = self._runners[trip.team, trip.heading(time)]
        animation, start = ("run", trip.departure) if time < trip.arrival else ("jump", trip.arrival)
        if time < trip.arrival + skeleton.data["animations"]["jump"]["duration"]:
            grown = 0.3 + 0.7 * progress(time, trip.departure, STEP * 0.7)  # out of the tunnel's mouth
            at = _pixel(trip.cell(time))
            poser.draw(canvas, skeleton, animation, time - start, at, FIGURE_SCALE * grown, f"skin{trip.team}")
