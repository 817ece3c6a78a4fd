"""Turns a TMX map into the record of Tiled's table export."""

from kit.lua import Grid

# The format that the game reads, whichever release of the editor saved the map.
FORMAT = {"version": "1.1", "luaversion": "5.1", "tiledversion": "1.1.3"}


def _texts(element, *names):
    return {name: element.get(name, "") for name in names}


def _numbers(element, *names, default=0):
    values = {name: float(element.get(name, default)) for name in names}
    return {name: int(value) if value.is_integer() else value for name, value in values.items()}


def _visible(element):
    return {"visible": element.get("visible") != "0"}


def _properties(element):
    return {"properties": {entry.get("name"): entry.get("value") for entry in element.findall("properties/property")}}


def _tileset(tileset):
    image = tileset.find("image")
    tile = _numbers(tileset, "tilewidth", "tileheight")
    return {
        **_texts(tileset, "name"),
        **_numbers(tileset, "firstgid"),
        **tile,
        **_numbers(tileset, "spacing", "margin"),
        "image": image.get("source"),
        "imagewidth": int(image.get("width")),
        "imageheight": int(image.get("height")),
        "tileoffset": {"x": 0, "y": 0},
        "grid": {"orientation": "orthogonal", "width": tile["tilewidth"], "height": tile["tileheight"]},
        **_properties(tileset),
        "terrains": [],
        **_numbers(tileset, "tilecount"),
        "tiles": [],
    }


def _display(layer):
    return {**_visible(layer), **_numbers(layer, "opacity", default=1), **_numbers(layer, "offsetx", "offsety")}


def _tile_layer(layer):
    data = layer.find("data")
    if data.get("encoding") != "csv":
        raise ValueError(f'save the layer "{layer.get("name")}" in the CSV format')
    return {
        "type": "tilelayer",
        **_texts(layer, "name"),
        **_numbers(layer, "x", "y", "width", "height"),
        **_display(layer),
        **_properties(layer),
        "encoding": "lua",
        "data": Grid([int(cell) for cell in data.text.split(",")], int(layer.get("width"))),
    }


def _object(marker):
    return {
        **_numbers(marker, "id"),
        **_texts(marker, "name", "type"),
        "shape": "rectangle",
        **_numbers(marker, "x", "y", "width", "height", "rotation"),
        **_visible(marker),
        **_properties(marker),
    }


def _object_group(layer):
    return {
        "type": "objectgroup",
        **_texts(layer, "name"),
        **_display(layer),
        "draworder": layer.get("draworder", "topdown"),
        **_properties(layer),
        "objects": [_object(marker) for marker in layer.findall("object")],
    }


def board_record(board):
    readers = {"layer": _tile_layer, "objectgroup": _object_group}
    return {
        **FORMAT,
        **_texts(board, "orientation", "renderorder"),
        **_numbers(board, "width", "height", "tilewidth", "tileheight", "nextobjectid"),
        **_properties(board),
        "tilesets": [_tileset(tileset) for tileset in board.findall("tileset")],
        "layers": [readers[layer.tag](layer) for layer in board if layer.tag in readers],
    }
