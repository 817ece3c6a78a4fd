"""Turns the sheets into the data modules of src/Config and gathers their texts in the language table."""

from itertools import count

from kit.files import CONFIG, CONTENT, write_text
from kit.lua import module_text, one_line
from tables.sheet import read_rows

SHEETS = CONTENT / "tables" / "sheets"
BANNER = "-- Written by the table generator. Do not edit: change {} in content/tables/sheets and bake again.\n"

# Sheets that the game does not load. Their texts stay out of the language table, and their language cells keep an
# older numbering that starts where it says here.
LEFTOVERS = {"adverN": 1, "buff": 29, "cachaN": 49, "discreteData": 49, "item": 67, "shopN": 215}


def _write(name, source, table):
    write_text(CONFIG / f"{name}.lua", BANNER.format(source) + module_text(table))


def _bake_sheet(sheet, first_number):
    """Writes a sheet's module and returns the texts of its language cells, in the order of their numbers."""
    texts = []
    numbers = count(first_number)

    def number_text(text):
        texts.append(text)
        return next(numbers)

    rows = read_rows(sheet, number_text)
    _write(sheet.stem, sheet.name, {key: one_line(row) for key, row in rows.items()})
    return texts


def bake():
    language = []
    for sheet in sorted(SHEETS.glob("*.csv")):
        if sheet.stem in LEFTOVERS:
            _bake_sheet(sheet, LEFTOVERS[sheet.stem])
        else:
            language += _bake_sheet(sheet, len(language) + 1)
    _write("language", "the language cells", language)
