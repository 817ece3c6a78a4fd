"""Python values as the plain table text of a data module."""

import json
from typing import NamedTuple

INDENT = "  "


class Grid(NamedTuple):
    """A flat list that is written in rows of a given width."""

    cells: list
    width: int


class Verbatim(str):
    """Text that is already in its written form."""


def _entries(table, indent):
    if isinstance(table, Grid):
        rows = (table.cells[start : start + table.width] for start in range(0, len(table.cells), table.width))
        return [", ".join(_text(cell, indent) for cell in row) for row in rows]
    if isinstance(table, dict):
        return [f"{_key(key)} = {_text(value, indent)}" for key, value in table.items()]
    return [_text(value, indent) for value in table]


def _key(key):
    return key if isinstance(key, str) and key.isascii() and key.isidentifier() else f"[{_text(key, '')}]"


def _text(value, indent):
    if isinstance(value, Verbatim):
        return value
    if not isinstance(value, (Grid, dict, list)):
        return json.dumps(value, ensure_ascii=False)
    lines = "".join(f"{indent}{INDENT}{entry},\n" for entry in _entries(value, indent + INDENT))
    return f"{{\n{lines}{indent}}}" if lines else "{}"


def one_line(record):
    return Verbatim(f"{{ {', '.join(_entries(record, ''))} }}")


def module_text(value):
    return f"return {_text(value, '')}\n"
