#!/usr/bin/env python3
"""Runs the desktop host headless on a script (--script) and checks what the screen showed after some of
its commands: each check names a command of the script and texts the screen printed after it must, or
must not, show. The host must exit 0 and print no Java stack trace."""

import subprocess
import sys

# Per script: (command, texts shown after it, texts no longer shown after it).
CHECKS = {
    "tip_dialog.script": [
        ("open createCommonTipDialog 1", ["opened UI_CommonTipDialog"], []),
        # The dialog enters the scene in the next frame, with its pop sound; each sound is told once.
        ("wait 0.4", ['text="Tips"', 'text="Play"', "Tap equal numbers", "sound: sound/popDialog.mp3"],
         ["commontip_TIPS"]),
        ("tap-text Play", ["claimed by ControlButton", "sound: sound/button.mp3"], ["popDialog"]),
    ],
    "attribution.script": [
        ('attribution {"adid":"host1","network":"Organic"}', ['attribution reported as "attr"'], []),
    ],
    "notifications.script": [
        ("notifications", ["no local notification pending"], ["local notifications pending"]),
    ],
}
# After the last command: what the end of the run shows.
FINAL = {"tip_dialog.script": ([], ["UI_CommonTipDialog"]), "attribution.script": ([], []),
         "notifications.script": ([], [])}


def blocks_of(lines):
    """The lines printed after each command, by command, in order."""
    blocks, current = [], None
    for line in lines:
        if line.startswith("> "):
            current = (line[2:], [])
            blocks.append(current)
        elif current:
            current[1].append(line)
    return blocks


def main(launcher, script):
    name = script.rsplit("/", 1)[-1]
    run = subprocess.run([launcher, "--fresh", "--script", script], capture_output=True, text=True, timeout=120)
    failures = []
    if run.returncode != 0:
        failures.append("the host exited with %d" % run.returncode)
    if "Exception in thread" in run.stdout + run.stderr or "\tat " in run.stderr:
        failures.append("a Java stack trace was printed")
    blocks = blocks_of(run.stdout.splitlines())
    used = 0
    for command, shown, gone in CHECKS[name]:
        found = next((i for i in range(used, len(blocks)) if blocks[i][0] == command), None)
        if found is None:
            failures.append("no command %r in the output" % command)
            continue
        used = found + 1
        text = "\n".join(blocks[found][1])
        failures += ["after %r the screen does not show %r" % (command, t) for t in shown if t not in text]
        failures += ["after %r the screen still shows %r" % (command, t) for t in gone if t in text]
    last = "\n".join(blocks[-2][1]) if len(blocks) >= 2 else ""
    shown, gone = FINAL[name]
    failures += ["at the end the screen does not show %r" % t for t in shown if t not in last]
    failures += ["at the end the screen still shows %r" % t for t in gone if t in last]
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        print(run.stdout[-4000:])
        print(run.stderr[-2000:], file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
