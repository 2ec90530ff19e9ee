#!/usr/bin/env python3
"""Checks the floors of the game code and the layers of the project from their #include lines.

The layers: `engine/` includes only itself; `sdk/` includes only itself and the build settings;
`Classes/` (the game) may include both. Inside `Classes/` every folder stands on a floor (FLOORS
below, written down in Classes/README.md); a file includes only its own floor and the floors below,
except for the named exceptions, each with its reason. No two units of `Classes/` (a class's header
and source together) include each other in a circle, except the allowed ones.

Usage: check_floors.py [ROOT]   (ROOT defaults to the repository). Exits 1 and prints one line per
fault, "file:line: what", when anything is wrong.
"""

import os
import re
import sys
from dataclasses import dataclass, field

# Floor of each folder of Classes/ ("" is the top of Classes/: eventEx.h, IntVec2.h). A folder that is
# not listed is a fault, so every new folder is given its floor here and in Classes/README.md.
FLOORS = {
    # 1. Plain data and rules, with the outgoing façades beside them.
    "": 1,
    "app": 1,
    "board": 1,
    "bridge": 1,
    "analytics": 1,
    "remote": 1,
    # 2. Managers and services.
    "activity": 2,
    "gameflow": 2,
    "services": 2,
    "shop": 2,
    "toolkit": 2,
    # 3. Scenes, layers and dialogs, one folder per subsystem.
    "dialogs": 3,
    "gamescene": 3,
    "ingame": 3,
    "postgame": 3,
    "hall": 3,
    "daily": 3,
    "activities": 3,
    "shopui": 3,
    # 4. The roof.
    "frame": 4,
    "bridge/entries": 4,
}

# Upward includes the game's own rules ask for: (including unit, included unit, reason). Units are
# paths under Classes/ without the extension. An exception that no include uses any more is a fault
# too, so that the list only shrinks with the code. A unit allowed to include "*" is a factory: it
# builds the screens that reach it from below, so its own includes close no circle.
EXCEPTIONS = [
    ("toolkit/UI_Creator", "*", "the factory builds every screen; callers below reach screens through it"),
    ("app/GameDataMgr", "shop/IapMgr", "the product table hears the store's price event"),
    ("board/GameModel", "activity/ActivityManager",
     "the game's rules depend on which timed activity runs; its end switches activities on"),
    ("board/SavedGame", "activity/ActivityManager", "only the ranking match's games are saved, under its id"),
    ("board/GameModel", "services/StaMgr", "a finished game's level is a milestone of the attribution events"),
    ("bridge/QXIAP", "toolkit/ZTAutoWarnVideo", "a successful purchase takes down the video warning bar"),
    ("toolkit/ZTUtilitiesFlights", "hall/UI_HallScene", "coin flights land on the live hall's coin icon"),
    ("toolkit/ZTUtilitiesFlights", "shopui/UI_GameCenterScene",
     "coin flights land on the live more-games screen's coin icon, before the hall's"),
]

# Units that count as one (a key table and its service).
SAME_UNIT = {"app/GameDataKeys": "app/GameDataService"}

# The circles allowed: the ad and purchase façades call each other, as the bridge asks; the activity
# manager starts, ticks and ends the ranking match, which reads the current activity and writes its
# rewards back, and a progress record's award lights the manager's red dot.
ALLOWED_CIRCLES = [{"bridge/QXAD", "bridge/QXIAP"},
                   {"activity/ActivityManager", "activity/MatchGameManager", "activity/ActivityData"}]

# Generated headers: where they stand. The build settings belong to no layer of code.
GENERATED = {
    "BuildSettings.h": ("settings", None),
    "bridge/JavaBoundary.h": ("game", "bridge/JavaBoundary.h"),
    "sdk/android/JavaBoundary.h": ("sdk", "sdk/android/JavaBoundary.h"),
}

# What each layer may include.
LAYERS = {
    "engine": {"engine"},
    "sdk": {"sdk", "settings"},
    "game": {"game", "sdk", "engine", "settings"},
}
LAYER_ROOTS = {"engine": "engine", "sdk": "sdk", "game": "Classes"}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


@dataclass
class Tables:
    floors: dict = field(default_factory=lambda: dict(FLOORS))
    exceptions: list = field(default_factory=lambda: list(EXCEPTIONS))
    same_unit: dict = field(default_factory=lambda: dict(SAME_UNIT))
    allowed_circles: list = field(default_factory=lambda: [set(c) for c in ALLOWED_CIRCLES])


@dataclass
class Include:
    source: str  # repository path of the including file
    line: int
    text: str  # as written
    layer: str  # layer of the included file
    target: str  # for the game: the path under Classes/; else the repository path


def unit_of(path, tables):
    stem = os.path.splitext(path)[0]
    return tables.same_unit.get(stem, stem)


def folder_of(path, tables):
    """The longest folder of FLOORS that holds a path under Classes/, or None."""
    parts = path.split("/")[:-1]
    while parts:
        folder = "/".join(parts)
        if folder in tables.floors:
            return folder
        parts.pop()
    return "" if "/" not in path else None


def source_files(root):
    for layer, top in LAYER_ROOTS.items():
        base = os.path.join(root, top)
        for directory, _, names in os.walk(base):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(directory, name)
                    yield layer, os.path.relpath(full, root).replace(os.sep, "/")


def resolve(root, layer, source, quoted, text):
    """(layer, target) of an include of ours, ("external", None) for a library's, or None when a
    quoted include names nothing that exists."""
    if text in GENERATED:
        return GENERATED[text]
    here = os.path.dirname(source)
    candidates = []
    if quoted:
        candidates.append(os.path.normpath(os.path.join(here, text)).replace(os.sep, "/"))
    candidates.append(text)
    if layer == "game" or quoted:
        candidates.append("Classes/" + text)
    for candidate in candidates:
        if not os.path.isfile(os.path.join(root, candidate)):
            continue
        for other, top in LAYER_ROOTS.items():
            if candidate.startswith(top + "/"):
                return other, candidate[len(top) + 1 :] if other == "game" else candidate
        return "outside", candidate
    if quoted and text.split("/")[0] in LAYER_ROOTS:
        return None
    return ("external", None) if not quoted else None


def read_includes(root, layer, source):
    with open(os.path.join(root, source), encoding="utf-8", errors="replace") as handle:
        for number, line in enumerate(handle, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1) == '"', match.group(2)


def check(root, tables=None):
    """The faults of the tree under root, as "file:line: what" lines (empty when all is well)."""
    tables = tables or Tables()
    faults = []
    used_exceptions = set()
    edges = {}  # unit -> {unit: (source, line, text)}
    units = set()
    for layer, source in source_files(root):
        under = source[len("Classes/") :] if layer == "game" else None
        if under is not None:
            units.add(unit_of(under, tables))
            if folder_of(under, tables) is None:
                faults.append(f"{source}:1: folder {os.path.dirname(under)}/ has no floor (add it to the "
                              f"floor table of tools/check_floors.py and to Classes/README.md)")
                continue
        for number, quoted, text in read_includes(root, layer, source):
            where = f"{source}:{number}"
            found = resolve(root, layer, source, quoted, text)
            if found is None:
                faults.append(f'{where}: includes "{text}", which is not in this tree')
                continue
            to_layer, target = found
            if to_layer == "external":
                continue
            if to_layer not in LAYERS[layer]:
                faults.append(f'{where}: includes "{text}": {layer} includes nothing of {to_layer}')
                continue
            if under is None or to_layer != "game":
                continue
            check_floor(tables, faults, used_exceptions, where, under, target, text)
            a, b = unit_of(under, tables), unit_of(target, tables)
            if a != b and (a, "*") not in {exception[:2] for exception in tables.exceptions}:
                edges.setdefault(a, {}).setdefault(b, (where, text))
    for exception in tables.exceptions:
        if exception[:2] not in used_exceptions:
            faults.append(f"tools/check_floors.py:1: the exception {exception[0]} -> {exception[1]} "
                          f"is used by no include any more: remove it")
    faults.extend(find_circles(edges, tables))
    return faults


def check_floor(tables, faults, used_exceptions, where, under, target, text):
    from_folder = folder_of(under, tables)
    to_folder = folder_of(target, tables)
    if to_folder is None:
        return  # reported where that file is read
    upper, lower = tables.floors[to_folder], tables.floors[from_folder]
    if upper <= lower:
        return
    unit, other = unit_of(under, tables), unit_of(target, tables)
    for exception in tables.exceptions:
        if exception[0] == unit and exception[1] in ("*", other):
            used_exceptions.add(exception[:2])
            return
    faults.append(f'{where}: includes "{text}", a floor-{upper} file ({to_folder}/), from floor {lower} '
                  f"({from_folder or 'top'}/): a file includes only its own floor and those below")


def find_circles(edges, tables):
    """Circles among units (strongly connected parts of more than one unit), one fault each."""
    index, low, stack, on_stack, parts = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for child in sorted(edges.get(node, {})):
            if child not in index:
                visit(child)
                low[node] = min(low[node], low[child])
            elif child in on_stack:
                low[node] = min(low[node], index[child])
        if low[node] == index[node]:
            part = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                part.append(top)
                if top == node:
                    break
            if len(part) > 1:
                parts.append(sorted(part))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    faults = []
    for part in parts:
        if set(part) in tables.allowed_circles:
            continue
        members = set(part)
        links = [f"{edges[a][b][0]} ({a} -> {b})" for a in part for b in sorted(edges.get(a, {})) if b in members]
        first = links[0].split(" ")[0]
        faults.append(f"{first}: include circle among {', '.join(part)}: " + "; ".join(links))
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(os.path.abspath(root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
