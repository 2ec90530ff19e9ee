#!/usr/bin/env python3
"""Checks that no program or library of the build loads two copies of the game's layers.

The product library (and its development twin) holds the objects of every layer (engine, SDK, Android shim, game); everything
else links the layers' own shared libraries (cmake/Layers.cmake). A binary that ends up needing both,
directly or through the libraries it needs, has two of every singleton, scheduler and registry: the
game would run on one and the test would look at the other.

Usage: check_links.py BUILD_DIR. Reads the needed libraries of every ELF file under the build folder
(readelf -d), follows those built there, and exits 1 with one line per fault, "binary: what", when a
binary reaches both the product and a layer library.
"""

import os
import re
import subprocess
import sys

PRODUCTS = {"libnumberpuzzle.so", "libnumberpuzzle_dev.so"}
LAYERS = {"libengine.so", "libnimbo.so", "libandroid_shim.so", "libgame.so"}
NEEDED = re.compile(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]")


def elf_files(build):
    for base, folders, names in os.walk(build):
        folders[:] = [f for f in folders if f != "CMakeFiles"]
        for name in sorted(names):
            path = os.path.join(base, name)
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as file:
                    if file.read(4) == b"\x7fELF":
                        yield path


def needed(path):
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=True).stdout
    return NEEDED.findall(out)


def faults(build):
    direct = {path: needed(path) for path in elf_files(build)}
    built = {}
    for path in direct:
        built.setdefault(os.path.basename(path), path)

    def reach(path, seen):
        for name in direct.get(path, []):
            if name not in seen:
                seen.add(name)
                if name in built:
                    reach(built[name], seen)
        return seen

    found = []
    for path in sorted(direct):
        names = reach(path, set())
        mixed = sorted(names & LAYERS)
        products = sorted(names & PRODUCTS)
        if products and mixed:
            found.append(f"{os.path.relpath(path, build)}: needs {', '.join(products)} and {', '.join(mixed)}")
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-4], file=sys.stderr)
        return 2
    found = faults(sys.argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
