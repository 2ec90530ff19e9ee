#!/usr/bin/env python3
"""Checks that the product parses JSON only through its depth-limited helpers.

A plain RapidJSON parse recurses once per nesting level, so a hostile or damaged text nested a few
hundred thousand levels deep ends the process. engine::Json::parse (the engine and the game) and
nimbo::JsonUtil::parse (the SDK) refuse such texts with a parse error; every other parse call in
engine/, sdk/, Classes/, jni/ and host/ is a fault.

Usage: check_json_parse.py [ROOT]   (ROOT defaults to the repository). Exits 1 and prints one line per
fault, "file:line: what", when anything is wrong.
"""

import os
import re
import sys

FOLDERS = ("engine", "sdk", "Classes", "jni", "host")
HELPERS = {"engine/base/Json.cpp", "sdk/core/JsonUtil.cpp"}
CALL = re.compile(r"\.(Parse|ParseStream|ParseInsitu)\s*[<(]")


def faults(root):
    found = []
    for folder in FOLDERS:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                if relative in HELPERS:
                    continue
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        if CALL.search(line.split("//", 1)[0]):
                            found.append(f"{relative}:{number}: parses JSON without a depth limit; call "
                                         "engine::Json::parse (engine, game) or nimbo::JsonUtil::parse (SDK)")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = faults(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
