"""The tileset: six tiles to a row, in the order of the cell ids."""

from PIL import Image

from board import scenery, track
from board.houses import house, yard
from board.iso import HEIGHT, WIDTH, Side, tile
from board.tunnel import tunnel
from kit.palette import GROUND, TEAMS, shade
from kit.svg import placed, rect, render

COLUMNS, ROWS = 6, 5
EAST, SOUTH, WEST, NORTH = Side
PIECES = [(EAST, WEST), (SOUTH, NORTH), (EAST, SOUTH), (EAST, NORTH), (WEST, SOUTH), (WEST, NORTH)]


def _end_marker(side):
    """Only the map editor shows this: the game puts a house of the right colour in its place."""
    return track.stub(side) + placed(0, 4, yard(), house(TEAMS[1]), scale=0.52)


def sheet():
    tiles = [tile(track.piece(*sides)) for sides in PIECES]
    tiles += [tile(draw(side)) for draw in (tunnel, _end_marker) for side in Side]
    tiles += [tile(draw(), rows=2) for draw in scenery.PICTURES]
    image = Image.new("RGBA", (COLUMNS * WIDTH, ROWS * HEIGHT))
    for index, picture in enumerate(tiles):
        row, column = divmod(index, COLUMNS)
        left, top, right, bottom = picture.getbbox()
        if min(left, top, picture.width - right, picture.height - bottom) < 1:
            raise ValueError(f"tile {index + 1} touches its border, so filtering would bleed it into its neighbour")
        image.paste(picture, (column * WIDTH, row * HEIGHT))
    return image


def plain_tile():
    """The one tile of the orthogonal board: a block of turf."""
    edge = {"rx": 14, "stroke": shade(GROUND, 0.5), "stroke_width": 2}
    earth, turf = rect(3, 20, 102, 105, fill=track.WOOD, **edge), rect(3, 3, 102, 104, fill=GROUND, **edge)
    return render(108, 128, earth, turf)
