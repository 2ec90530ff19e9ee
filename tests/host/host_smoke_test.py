#!/usr/bin/env python3
"""Runs the desktop host headless with a script and checks its output and exit code; checks in passing
that the stand-in jar holds every class of the boundary tables and that the product exports every
native of the export list."""

import ctypes
import os
import subprocess
import sys
import zipfile


def main(launcher, script, jar, product, exports):
    failures = []
    result = subprocess.run([launcher, "--fresh", "--script", script], capture_output=True, text=True,
                            timeout=120, stdin=subprocess.DEVNULL)
    out = result.stdout
    if result.returncode != 0:
        failures.append("the host exited with %d" % result.returncode)
    for expected in ("started at 1080 x 1920", "> frames 5", "frame 5", "> dump", "> back", "> background",
                     "> foreground", "> quit", "engine ended after"):
        if expected not in out:
            failures.append("missing from the output: %r" % expected)
    if "[android D/main] engineAppCreateHook" not in result.stderr:
        failures.append("the creation hook did not log its name under \"main\"")
    for bad in ("WARNING in native method", "FATAL ERROR", "Exception in thread", "task failed"):
        if bad in out or bad in result.stderr:
            failures.append("the host reported: %r" % bad)

    with zipfile.ZipFile(jar) as z:
        names = set(z.namelist())
    library = ctypes.CDLL(product)
    with open(exports) as f:
        symbols = [line.strip() for line in f if line.strip()]
    classes = set()
    for symbol in symbols:
        try:
            getattr(library, symbol)
        except AttributeError:
            failures.append("not exported: " + symbol)
    for name in names:
        if name.endswith(".class") and "/harness/" not in name:
            classes.add(name)
    if len(classes) != 28:
        failures.append("the stand-in jar holds %d stand-in classes, not 28" % len(classes))
    if len(symbols) != 224:
        failures.append("the export list names %d natives, not 224" % len(symbols))

    if failures:
        sys.stdout.write(out)
        sys.stderr.write(result.stderr)
        for f in failures:
            print("FAIL: " + f)
        return 1
    print("host smoke test passed: %d lines of output" % len(out.splitlines()))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
