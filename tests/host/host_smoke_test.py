#!/usr/bin/env python3
"""Runs the desktop host headless, its commands fed from a script through its terminal input, and checks
its output and exit code: the screen through the engine's text view after each command, the loopback
server it started (answering on the ports and with the CA it handed to the SDK, and gone once the host
has ended), and the clocks moved by "background SECONDS". Checks in passing that the stand-in jar holds
every class of the boundary tables and that the product exports every native of the export list."""

import ctypes
import json
import os
import queue
import re
import socket
import ssl
import subprocess
import sys
import threading
import time
import urllib.request
import zipfile

WIDTH, HEIGHT = 1080, 1920
COLUMNS = 60
# A character cell is about twice as high as it is wide.
ROWS = round(COLUMNS * HEIGHT / WIDTH / 2)
AWAY = 90
LOOPBACK = re.compile(r"^loopback server on 127\.0\.0\.1: plain (\d+), TLS (\d+), CA (.+)$")
# One node of the text view: Kind ["name"] [#tag] pos=(x,y) size=WxH z=Z ...
NODE = re.compile(r'^( *)[A-Za-z_]+( "(\\.|[^"\\])*")?( #-?\d+)? pos=\(-?[\d.]+,-?[\d.]+\) size=[\d.]+x[\d.]+ z=-?\d+')


def read_lines(stream, lines, arrived):
    for line in stream:
        lines.append(line.rstrip("\n"))
        arrived.put(lines[-1])
    arrived.put(None)


def wait_for_loopback(arrived, failures):
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        try:
            line = arrived.get(timeout=max(0.0, deadline - time.monotonic()))
        except queue.Empty:
            break
        if line is None:
            break
        match = LOOPBACK.match(line)
        if match:
            return int(match.group(1)), int(match.group(2)), match.group(3)
    failures.append("the host did not name its loopback server")
    return None


def probe_loopback(plain, tls, ca, failures):
    """The canned IP answers over both listeners; TLS is checked against the CA handed to the SDK."""
    try:
        with urllib.request.urlopen("http://127.0.0.1:%d/json" % plain, timeout=10) as answer:
            if json.load(answer).get("countryCode") != "US":
                failures.append("the plain listener gave another IP answer")
        context = ssl.create_default_context(cafile=ca)
        with urllib.request.urlopen("https://127.0.0.1:%d/json/" % tls, timeout=10, context=context) as answer:
            if json.load(answer).get("country_code") != "US":
                failures.append("the TLS listener gave another IP answer")
    except (OSError, ValueError) as e:
        failures.append("the loopback server did not answer: %s" % e)


def block_after(lines, command):
    """The lines a command printed, up to the next command."""
    start = lines.index("> " + command) + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("> ")), len(lines))
    return lines[start:end]


def screen_after(lines, command):
    """The screen a command printed: from its header on, after what was heard meanwhile (sounds, the
    store's answers)."""
    block = block_after(lines, command)
    first = next((i for i, line in enumerate(block) if line.startswith("frame ")), len(block))
    return block[first:]


def check_screen(block, header, failures):
    """A header line, the node tree in the text view's form, then a picture of the window."""
    if not block or not block[0].startswith(header):
        failures.append("the screen does not start with %r: %r" % (header, block[:1]))
        return
    border = "+" + "-" * COLUMNS + "+"
    if block.count(border) != 2:
        failures.append("no %d-column picture of the screen after %r" % (COLUMNS, header))
        return
    top = block.index(border)
    tree, rows = block[1:top], block[top + 1:len(block) - 1 - block[::-1].index(border)]
    if len(rows) != ROWS or any(len(r) != COLUMNS + 2 or r[0] != "|" or r[-1] != "|" for r in rows):
        failures.append("the picture is not %d rows of %d columns" % (ROWS, COLUMNS))
    if "no running scene" not in block[0] and (not tree or not tree[0].startswith("Scene ")):
        failures.append("a running scene is not the root of the node tree: %r" % tree[:1])
    for line in tree:
        if not NODE.match(line):
            failures.append("not a line of the text view: %r" % line)


def check_output(out, before, after, failures):
    for expected in ("started at %d x %d" % (WIDTH, HEIGHT), "> frames 5", "> dump", "> back", "> foreground",
                     "> quit", "engine ended after", "loopback server stopped"):
        if expected not in out:
            failures.append("missing from the output: %r" % expected)
    lines = out.splitlines()
    try:
        # Commands come from the terminal, so frames have run before the first one arrived.
        waited = screen_after(lines, "frames 5")
        frame = re.match(r"frame (\d+)", waited[0] if waited else "")
        if not frame or int(frame.group(1)) < 5:
            failures.append("frames 5 did not show the screen 5 frames on: %r" % waited[:1])
        else:
            check_screen(waited, frame.group(0), failures)
            check_screen(screen_after(lines, "dump"), frame.group(0), failures)
        tap = block_after(lines, "tap 375 667")
        if not tap or not (tap[0] == "not claimed" or tap[0].startswith("claimed by ")):
            failures.append("tap did not report who claimed it: %r" % tap[:1])
        tapped = block_after(lines, "tap-text PLAY")
        if not tapped or not (tapped[0].startswith("no visible node shows ") or tapped[0].startswith("tapped ")):
            failures.append("tap-text did not go through the text view: %r" % tapped[:1])
        away = block_after(lines, "background %d" % AWAY)
        clocks = re.match(r"away %d s: the SDK device clock reads (\d+) and the game clock (\d+) \(%d s ahead\)"
                          % (AWAY, AWAY), away[0] if away else "")
        if not clocks:
            failures.append("background %d did not move the clocks: %r" % (AWAY, away[:1]))
        else:
            for name, reading in (("device", clocks.group(1)), ("game", clocks.group(2))):
                if not before + AWAY <= int(reading) <= after + AWAY:
                    failures.append("the %s clock read %s, not %d s after now" % (name, reading, AWAY))
    except ValueError as e:
        failures.append("a command is missing from the output: %s" % e)


def check_stopped(plain, tls, ca, failures):
    if os.path.exists(ca):
        failures.append("the loopback server's CA file outlived the host")
    for port in (plain, tls):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=2).close()
            failures.append("port %d still accepts connections after the host ended" % port)
        except OSError:
            pass


def check_boundary(jar, product, exports, failures):
    with zipfile.ZipFile(jar) as z:
        names = set(z.namelist())
    library = ctypes.CDLL(product)
    with open(exports) as f:
        symbols = [line.strip() for line in f if line.strip()]
    for symbol in symbols:
        try:
            getattr(library, symbol)
        except AttributeError:
            failures.append("not exported: " + symbol)
    classes = {n for n in names if n.endswith(".class") and "/harness/" not in n}
    if len(classes) != 28:
        failures.append("the stand-in jar holds %d stand-in classes, not 28" % len(classes))
    if len(symbols) != 224:
        failures.append("the export list names %d natives, not 224" % len(symbols))


def main(launcher, script, jar, product, exports):
    failures = []
    host = subprocess.Popen([launcher, "--fresh"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    out_lines, err_lines, arrived = [], [], queue.Queue()
    readers = [threading.Thread(target=read_lines, args=(host.stdout, out_lines, arrived), daemon=True),
               threading.Thread(target=read_lines, args=(host.stderr, err_lines, queue.Queue()), daemon=True)]
    for reader in readers:
        reader.start()
    loopback = wait_for_loopback(arrived, failures)
    if loopback:
        probe_loopback(*loopback, failures)
    before = int(time.time())
    with open(script) as f:
        try:
            host.stdin.write(f.read())
            host.stdin.close()
        except BrokenPipeError:
            failures.append("the host stopped reading commands")
    try:
        code = host.wait(timeout=120)
    except subprocess.TimeoutExpired:
        host.kill()
        code = host.wait()
        failures.append("the host did not end within 120 s")
    after = int(time.time())
    for reader in readers:
        reader.join(timeout=10)
    out, err = "\n".join(out_lines), "\n".join(err_lines)

    if code != 0:
        failures.append("the host exited with %d" % code)
    check_output(out, before, after, failures)
    if loopback:
        check_stopped(*loopback, failures)
    if "[android D/main] engineAppCreateHook" not in err:
        failures.append("the creation hook did not log its name under \"main\"")
    for bad in ("WARNING in native method", "FATAL ERROR", "Exception in thread", "task failed"):
        if bad in out or bad in err:
            failures.append("the host reported: %r" % bad)
    check_boundary(jar, product, exports, failures)

    if failures:
        print(out)
        print(err, file=sys.stderr)
        for f in failures:
            print("FAIL: " + f)
        return 1
    print("host smoke test passed: %d lines of output" % len(out_lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
