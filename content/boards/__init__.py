"""Exports the board files in src/Config/Map from the maps in res/Map, which are drawn in Tiled."""

from xml.etree import ElementTree

from boards.record import board_record
from kit.files import CONFIG, RES, write_text
from kit.lua import module_text


def bake():
    for source in sorted((RES / "Map").glob("*.tmx")):
        record = board_record(ElementTree.parse(source).getroot())
        write_text(CONFIG / "Map" / f"{source.stem}.lua", module_text(record))
