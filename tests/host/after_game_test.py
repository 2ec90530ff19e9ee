#!/usr/bin/env python3
"""Runs the after-game walk: tests/host/after_game.script holds a prelude and several runs. Each run is a
launch of its own, on a fresh data folder, of the prelude followed by the run's commands; its start-up
options follow "#> run" on the line that opens it, where "setting:KEY=VALUE" replaces a game setting of
the packaged app configuration for that launch (a whole number, else text). The script's own `expect`
lines are the checks: each launch must exit 0 without a Java stack trace.

Usage: after_game_test.py LAUNCHER SCRIPT"""

import os
import subprocess
import sys
import tempfile

from host_script_test import app_config_with

# Every run plays the saved game of one open pair, past the tutorial, at a level its points do not raise,
# on a day between two timed activities (its end switches them on for a player of two games or more).
BASE = ["--fresh", "--tutorial-done", "--saved-game", "HERE/saved-one-pair-first-best.json",
        "--player", "PLAYER_LEVEL=10", "--clock", "2024-02-14T12:00"]


def runs_of(lines):
    """The prelude's lines, and (options, lines) for each run, in order."""
    prelude, runs = [], []
    for line in lines:
        if line.startswith("#> run"):
            runs.append((line[len("#> run"):].split(), []))
        elif runs:
            runs[-1][1].append(line)
        else:
            prelude.append(line)
    return prelude, runs


def value_of(text):
    try:
        return int(text)
    except ValueError:
        return text


def launch(launcher, here, folder, index, prelude, options, lines):
    settings = {}
    command = [launcher] + [o.replace("HERE/", here + "/") for o in BASE]
    for option in options:
        if option.startswith("setting:"):
            key, _, value = option[len("setting:"):].partition("=")
            settings[key] = value_of(value)
        else:
            command.append(option.replace("HERE/", here + "/"))
    if settings:
        command += ["--app-config", app_config_with(settings, folder)]
    script = os.path.join(folder, "run-%d.script" % index)
    with open(script, "w") as f:
        f.write("\n".join(prelude + lines) + "\n")
    run = subprocess.run(command + ["--script", script], capture_output=True, text=True, timeout=120)
    failures = []
    if run.returncode != 0:
        failures.append("exited with %d" % run.returncode)
    if "Exception in thread" in run.stdout + run.stderr or "\tat " in run.stderr:
        failures.append("printed a Java stack trace")
    if failures:
        sys.stdout.write(run.stdout[-6000:])
        sys.stderr.write(run.stderr)
    return ["run %d (%s): %s" % (index + 1, " ".join(options), f) for f in failures]


def main(launcher, script):
    here = os.path.dirname(os.path.abspath(script))
    with open(script) as f:
        prelude, runs = runs_of(f.read().splitlines())
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for index, (options, lines) in enumerate(runs):
            failures += launch(launcher, here, folder, index, prelude, options, lines)
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
