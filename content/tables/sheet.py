"""Reads a sheet: a line of column names, a line of cell kinds, and then the rows."""

import csv

from kit.lua import Verbatim


def _whole(cell):
    value = int(cell)
    if not -(2**31) <= value < 2**31:
        raise ValueError(f"{cell} does not fit 32 bits")
    return value


def _real(cell):
    value = float(cell)
    return int(value) if value.is_integer() else Verbatim(f"{value:.4f}")


def _truth(cell):
    if cell not in ("true", "false"):
        raise ValueError(f"{cell} is neither true nor false")
    return cell == "true"


def _wholes(cell):
    return Verbatim("{" + ",".join(str(_whole(word)) for word in cell.split()) + "}")


KINDS = {"int": _whole, "real": _real, "bool": _truth, "text": str, "ints": _wholes}


def read_rows(path, number_text):
    """The rows by id, in sheet order and without their blank cells. number_text gives a language cell its number."""
    readers = KINDS | {"language": number_text}
    rows = {}
    with path.open(encoding="utf-8-sig", newline="") as file:
        lines = csv.reader(file)
        names, kinds = next(lines), next(lines)
        for cells in filter(any, lines):
            try:
                row = {name: readers[kind](cell) for name, kind, cell in zip(names, kinds, cells, strict=True) if cell}
                if row["id"] in rows:
                    raise ValueError(f"id {row['id']} is used twice")
            except (KeyError, ValueError) as error:
                raise SystemExit(f"{path.name}, line {lines.line_num}: {error!r}") from error
            rows[row["id"]] = row
    return rows
