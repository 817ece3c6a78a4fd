"""The board's pictures: the tileset, the switches, the houses and the meadow under them."""

from board import houses, meadow, switches, tileset
from kit.files import save_image
from kit.palette import TEAMS

FOLDER = "Map/MapResources"


def bake():
    save_image(f"{FOLDER}/map_grid.png", tileset.sheet())
    save_image(f"{FOLDER}/background.jpg", meadow.picture())
    save_image("MapResources/grid.png", tileset.plain_tile())
    for number, team in TEAMS.items():
        save_image(f"{FOLDER}/end{number}.png", houses.picture(team))
    for name, picture in switches.pictures():
        save_image(f"{FOLDER}/Switch/{name}.png", picture)
