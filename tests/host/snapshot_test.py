#!/usr/bin/env python3
"""Runs the desktop host on snapshot.script with --snapshots and checks the pictures: each a PNG of the
frame's size, the hall's "New Game" button showing its picture's colour at its centre, one picture per
command in the snapshots folder, and one line for each snapshot that cannot be written."""

import collections
import os
import re
import stat
import struct
import subprocess
import sys
import tempfile
import zlib

WIDTH, HEIGHT = 540, 960


def read_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB, RGBA or palette PNG without interlacing."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG")
    at, idat, header, palette = 8, b"", None, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 3, 6) or interlace:
        raise ValueError("%s: depth %d colour type %d interlace %d" % (path, depth, colour, interlace))
    channels = {2: 3, 3: 1, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        if colour == 3:
            rows.append([tuple(palette[line[x] * 3:line[x] * 3 + 3]) for x in range(width)])
        else:
            rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def most_common(rows, x0, y0, x1, y1):
    counts = collections.Counter(rows[y][x] for y in range(y0, y1) for x in range(x0, x1))
    return counts.most_common(1)[0][0]


def screen_after(out, command):
    """The text view printed after a command of the script."""
    start = out.index("> " + command + "\n")
    end = out.find("\n> ", start + 1)
    return out[start:end if end >= 0 else len(out)]


def button_box(screen, text):
    """The '#' frame around a text in the text view's picture: (left, top, right, bottom) as fractions."""
    grid = [line[2:-2] for line in screen.split("\n") if line.startswith("||") and line.endswith("||")]
    for row, line in enumerate(grid):
        column = line.find(text)
        if column < 0:
            continue
        left = line.rfind("#", 0, column)
        right = line.find("#", column + len(text))
        top = row
        while top > 0 and grid[top - 1][left] == "#" and grid[top - 1][right] == "#" and \
                set(grid[top - 1][left:right + 1]) != {"#"}:
            top -= 1
        bottom = row
        while bottom + 1 < len(grid) and set(grid[bottom + 1][left:right + 1]) != {"#"}:
            bottom += 1
        return ((left + 0.5) / len(line), (top - 0.5) / len(grid), (right + 0.5) / len(line),
                (bottom + 1.5) / len(grid))
    raise AssertionError("no button shows %r in the text picture" % text)


def main(launcher, script, assets):
    failures = []
    with tempfile.TemporaryDirectory() as work:
        read_only = os.path.join(work, "read-only.png")
        with open(read_only, "wb") as f:
            f.write(b"kept")
        os.chmod(read_only, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        snaps = os.path.join(work, "snaps")
        run = subprocess.run([launcher, "--fresh", "--tutorial-done", "--seed", "7", "--size",
                              "%dx%d" % (WIDTH, HEIGHT), "--snapshots", snaps, "--script", script],
                             cwd=work, capture_output=True, text=True, timeout=240)
        out, err = run.stdout, run.stderr
        if run.returncode != 0:
            failures.append("exit code %d\n%s" % (run.returncode, err[-3000:]))
        if "Exception" in err:
            failures.append("a Java exception:\n" + err[-3000:])

        for name in ("loading.png", "hall.png", "game.png"):
            path = os.path.join(work, name)
            if not os.path.exists(path):
                failures.append(name + " was not written")
                continue
            with open(path, "rb") as f:
                head = f.read(24)
            width, height = struct.unpack(">II", head[16:24])
            if head[:8] != b"\x89PNG\r\n\x1a\n" or (width, height) != (WIDTH, HEIGHT):
                failures.append("%s: %dx%d, wanted a PNG of %dx%d" % (name, width, height, WIDTH, HEIGHT))
            if "snapshot: %s (%dx%d)" % (path, WIDTH, HEIGHT) not in out:
                failures.append("no line told " + name)

        # The hall's "New Game" button: at its centre the colour of its picture.
        hall = os.path.join(work, "hall.png")
        if os.path.exists(hall):
            screen = screen_after(out, "snapshot hall.png")
            match = re.search(r'ControlButton [^\n]*tex="([^"]+)"[^\n]*\n\s+Label [^\n]*text="New Game"', screen)
            if not match:
                failures.append("no New Game button in the hall's dump")
            else:
                _, _, picture = read_png(os.path.join(assets, match.group(1)))
                wanted = most_common(picture, 0, 0, len(picture[0]), len(picture))
                left, top, right, bottom = button_box(screen, "New Game")
                cx, cy = (left + right) / 2 * WIDTH, (top + bottom) / 2 * HEIGHT
                dx, dy = (right - left) * WIDTH * 0.15, (bottom - top) * HEIGHT * 0.15
                _, _, rows = read_png(hall)
                shown = most_common(rows, int(cx - dx), int(cy - dy), int(cx + dx), int(cy + dy))
                if max(abs(a - b) for a, b in zip(shown, wanted)) > 3:
                    failures.append("the New Game button's centre shows %s, its picture %s is %s"
                                    % (shown, match.group(1), wanted))

        # What cannot be written: one line each, nothing written, the read-only file kept.
        # Before the first frame: no scene, for the command and for --snapshots alike.
        if err.count("run.sh: snapshot: no scene is running") != 2 or \
                os.path.exists(os.path.join(work, "before-any-scene.png")):
            failures.append("a snapshot before any scene was not told as such (twice) or wrote a file")
        for why in ("run.sh: snapshot: needs a FILE to write the picture to",
                    "run.sh: snapshot: no folder %s" % os.path.join(work, "no-such-folder"),
                    "run.sh: snapshot: read-only.png is read-only",
                    "run.sh: snapshot: . is a folder"):
            if err.count(why) != 1:
                failures.append("wanted one line %r on stderr, got %d" % (why, err.count(why)))
        with open(read_only, "rb") as f:
            if f.read() != b"kept":
                failures.append("the read-only file was overwritten")
        if "expect: shown: Round 1" not in out:
            failures.append("the run did not go on after the refused snapshots")

        # One picture after every command, numbered, named by the command (none of the first: no scene).
        commands = [line.split()[0] for line in open(script) if line.strip() and not line.startswith("#")]
        wanted = ["%03d-%s.png" % (i + 1, name) for i, name in enumerate(commands)][1:]
        got = sorted(os.listdir(snaps)) if os.path.isdir(snaps) else []
        if got != wanted:
            failures.append("snapshots folder holds %s, wanted %s" % (got, wanted))

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        print(out[-4000:])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
