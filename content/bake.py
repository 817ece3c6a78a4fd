"""Bakes everything in res/ and src/Config that has a source here.

    make content                everything
    make content ONLY=sound     some steps only
"""

import importlib
import sys

# Each step is a package with a bake() function. Later steps use what earlier ones made.
STEPS = ["tables", "board", "boards", "cast", "icon", "screens", "sound", "models", "video"]


def main(asked):
    unknown = [name for name in asked if name not in STEPS]
    if unknown:
        sys.exit(f"unknown step {unknown[0]}; the steps are {', '.join(STEPS)}")
    for name in STEPS:
        if not asked or name in asked:
            print(f"baking {name}", flush=True)
            importlib.import_module(name).bake()


if __name__ == "__main__":
    main(sys.argv[1:])
