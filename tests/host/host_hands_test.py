#!/usr/bin/env python3
"""The desktop host as a player's hands, run headless.

  host_hands_test.py LAUNCHER script SCRIPT   runs SCRIPT with every start-up option and checks what each
                                              option and command did, the loopback server's app
                                              configuration included, then relaunches on the same data
  host_hands_test.py LAUNCHER refusals        one table of bad input, each row a run of its own: one clear
                                              line, the right exit code, no Java stack trace; and --help
  host_hands_test.py LAUNCHER virtual SCRIPT  runs SCRIPT three times with a seed and a clock: the same
                                              output each time (but for the ports and folders of the run),
                                              and its "wait 10" done in less wall time than it waits
"""

import os
import re
import shutil
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

LOOPBACK = re.compile(r"^loopback server on 127\.0\.0\.1: plain (\d+), TLS (\d+), CA (.+)$")
PACKAGED = re.compile(r"^app configuration of this run: .* \(packaged as (.+)\)$")
COMMANDS = ["tap", "tap-text", "tap-picture", "tap-cell", "drag", "play-pair", "expect", "expect-gone", "expect-picture",
            "expect-gone-picture", "open", "back",
            "wait", "frames", "background", "foreground", "dump", "play-ad", "buy", "ad-ready", "ad-fail",
            "purchase-fail", "share-fail", "prices", "consent", "more-refresh", "gameshow", "view-tap", "view-close", "noads-clear", "ads", "attribution", "notifications",
            "cloud", "help", "quit"]


def stack_trace(text):
    return "Exception in thread" in text or "\tat " in text or "Exception:" in text


def run_live(command, on_line):
    """Runs the host, handing each line of its output to on_line while it runs."""
    host = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    out, err = [], []
    errors = threading.Thread(target=lambda: err.extend(host.stderr), daemon=True)
    errors.start()
    for line in host.stdout:
        out.append(line.rstrip("\n"))
        on_line(out[-1])
    code = host.wait(timeout=120)
    errors.join(timeout=10)
    return code, out, "".join(err)


def block_after(lines, command):
    start = lines.index("> " + command) + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("> ")), len(lines))
    return lines[start:end]


def check_script(launcher, script):
    failures = []
    work = tempfile.mkdtemp(prefix="host-hands-")
    data = os.path.join(work, "player")
    saved = os.path.join(work, "saved.json")
    config = os.path.join(work, "appconfig.json")
    with open(saved, "w") as f:
        f.write('{"round":3}')
    config_text = '{"game_function_setting":{"probe":"served"}}'
    with open(config, "w") as f:
        f.write(config_text)
    probes = {}

    def on_line(line):
        match = LOOPBACK.match(line)
        if match:
            tls, ca = int(match.group(2)), match.group(3)
            url = "https://127.0.0.1:%d/pellumres/projconfig2/com.pellum.number_puzzle/2.5.0.json" % tls
            try:
                with urllib.request.urlopen(url, timeout=10, context=ssl.create_default_context(cafile=ca)) as r:
                    probes["served"] = r.read().decode()
            except OSError as e:
                probes["served"] = "unreachable: %s" % e
        match = PACKAGED.match(line)
        if match:
            with open(match.group(1)) as f:
                probes["packaged"] = f.read()

    options = ["--data", data, "--seed", "7", "--clock", "2024-05-05T10:00", "--player", "My_Coins=321",
               "--player", "GAME_TODAY_MERGE_NUMBER_COUNT_2024_125=200", "--tutorial-done", "--saved-game", saved,
               "--app-config", config, "--app-version", "2.5.0", "--size", "750x1334",
               "--data-file", "probe.json=" + saved, "--script", script]
    code, out, err = run_live([launcher] + options, on_line)
    if code != 0:
        failures.append("the host exited with %d" % code)
    if stack_trace("\n".join(out) + err):
        failures.append("a Java stack trace was printed")
    # 10:00 of 5 May 2024 in the run's zone (UTC); the clock may have ticked on by a second.
    if not any(line.startswith("clock set: the SDK device clock reads 171490320") for line in out):
        failures.append("the clocks were not set to 5 May 2024, 10:00")
    for line in ("player data: My_Coins=321", "player data: GAME_TODAY_MERGE_NUMBER_COUNT_2024_125=200",
                 "player data: GAME_GUIDED=true", "player data: GAME_DATA=@" + saved,
                 "random seed: 7", "app version: 2.5.0", "started at 750 x 1334",
                 "data file: probe.json from " + saved):
        if line not in out:
            failures.append("missing from the output: %r" % line)
    for what in ("served", "packaged"):
        if probes.get(what) != config_text:
            failures.append("the %s app configuration is %r, not the file's" % (what, probes.get(what)))
    expected = {
        "expect Tips": "expect: shown: Tips",
        "tap-cell 0 0": "tapped cell (0,0): claimed by ObtuseScrollView",
        "drag 375 600 375 700": "dragging: claimed by ObtuseScrollView",
        "play-pair 2": "no board on screen after 0 moves",
        "tap-picture x.png": "tapped ControlButton",
        "expect-gone Tips": "expect-gone: not shown: Tips",
        "expect-picture x.png": "expect-picture: shown: x.png",
        "expect-gone-picture UI/common/x.png": "expect-gone-picture: not shown: UI/common/x.png",
    }
    for command, said in expected.items():
        try:
            block = block_after(out, command)
        except ValueError:
            failures.append("no command %r in the output" % command)
            continue
        if not block or not block[0].startswith(said):
            failures.append("after %r: %r, not %r" % (command, block[:1], said))
    probe = os.path.join(data, "probe.json")
    if not os.path.exists(probe) or open(probe).read() != '{"round":3}':
        failures.append("--data-file did not copy the file into the data folder")
    journal = os.path.join(data, "engine-store.journal")
    stored = open(journal, "rb").read() if os.path.exists(journal) else b""
    for key in (b"My_Coins", b"GAME_GUIDED", b'{"round":3}'):
        if key not in stored:
            failures.append("the store in --data lacks %r" % key)

    # A relaunch on the same data folder meets the same player.
    with open(os.path.join(work, "again.script"), "w") as f:
        f.write("frames 1\n")
    code, out, err = run_live([launcher, "--data", data, "--script", os.path.join(work, "again.script")],
                              lambda line: None)
    if code != 0 or "data folder: " + data not in out:
        failures.append("the relaunch on the same data folder failed (%d)" % code)
    if b"My_Coins" not in open(journal, "rb").read():
        failures.append("the relaunch lost the player's data")
    shutil.rmtree(work, ignore_errors=True)
    return failures


# Each row a run of its own: name, arguments, script text (None: no script), exit code, the fragment of
# the one line on standard error.
REFUSALS = [
    ("unknown option", ["--sed", "3"], None, 2, "unknown option --sed; did you mean --seed?"),
    ("option without its value", ["--seed"], None, 2, "--seed needs N"),
    ("side of 0", ["--size", "0x1920"], None, 2, "--size: each side is a whole number of pixels from 1"),
    ("size without a height", ["--size", "1080"], None, 2, "--size takes WIDTHxHEIGHT"),
    ("seed not a number", ["--seed", "seven"], None, 2, "--seed takes a whole number from 0 to 4294967295"),
    ("clock not a local time", ["--clock", "2024-05-05 10:00"], None, 2,
     "--clock takes a local date and time YYYY-MM-DDTHH:MM"),
    ("unknown player key", ["--player", "NO_SUCH_KEY=1"], None, 2, '"NO_SUCH_KEY" is a key of neither'),
    ("player value of the wrong type", ["--player", "My_Coins=lots"], None, 2, "the value is a whole number"),
    ("player without a value", ["--player", "My_Coins"], None, 2, "--player takes KEY=VALUE"),
    ("missing saved game", ["--saved-game", "/no/saved.json"], None, 2, "--saved-game: cannot read the file"),
    ("data file without its name", ["--data-file", os.path.abspath(__file__)], None, 2, "--data-file takes NAME=FILE"),
    ("data file named with a folder", ["--data-file", "../statisticsdata.json=" + os.path.abspath(__file__)], None, 2,
     "the name ../statisticsdata.json is not a plain file name of the data folder"),
    ("data file that cannot be read", ["--data-file", "statisticsdata.json=/no/stats.json"], None, 2,
     "--data-file statisticsdata.json: cannot read the file"),
    ("missing script", ["--script", "/no/such.script"], None, 2, "--script: cannot read the file"),
    ("missing app configuration", ["--app-config", "/no/appconfig.json"], None, 2, "--app-config: cannot read"),
    ("missing developer switches", ["--test-switches", "/no/test.json"], None, 2, "--test-switches: cannot read"),
    ("empty app version", ["--app-version", ""], None, 2, "--app-version needs a version"),
    ("two data folders", ["--fresh", "--data", "/tmp/x"], None, 2, "--fresh and --data both name"),
    ("unknown command", [], "frames 1\ntap-txt PLAY\n", 2, "line 2: unknown command tap-txt; did you mean tap-text?"),
    ("wait not a number", [], "wait soon\n", 2, "line 1: wait: SECONDS is a number, not soon"),
    ("wait too long", [], "wait 601\n", 2, "line 1: wait: waits 0 to 600 seconds"),
    ("no frames", [], "frames 0\n", 2, "line 1: frames: N is a whole number from 1 to 36000"),
    ("cell of a negative row", [], "tap-cell -1 0\n", 2, "line 1: tap-cell: ROW is a whole number from 0 up"),
    ("play-pair of no moves", [], "play-pair 0\n", 2, "line 1: play-pair: N is a whole number from 1"),
    ("drag without its end", [], "drag 10 20\n", 2, "line 1: drag: takes 4 arguments, not 2"),
    ("drag to a word", [], "drag 10 20 30 up\n", 2, "line 1: drag: Y2 is a number, not up"),
    ("attribution without its text", [], "attribution\n", 2, "line 1: attribution: give the attribution JSON"),
    ("ad of an unknown kind", [], "ad-ready splash 1\n", 2, "line 1: ad-ready: takes interstitial, video, bbanner"),
    ("ad of an unknown grade", [], "ad-ready video 3\n", 2, "line 1: ad-ready: takes none, 1, 2, 4, not 3"),
    ("unknown ad failure", [], "ad-fail late\n", 2, "line 1: ad-fail: takes nofill, noreward, noshow, not late"),
    ("unknown purchase failure", [], "purchase-fail refund\n", 2, "line 1: purchase-fail: takes fail, cancel"),
    ("share failure of a kind", [], "share-fail cancel\n", 2, "line 1: share-fail: takes no arguments"),
    ("consent of neither answer", [], "consent maybe\n", 2, "line 1: consent: takes grant, refuse, not maybe"),
    ("negative refresh count", [], "more-refresh -1 0\n", 2, "line 1: more-refresh: A is a whole number from 0 up"),
    ("gameshow of no native", [], "gameshow\n", 2, "line 1: gameshow: which native?"),
    ("gameshow of an unknown native", [], "gameshow hasInterstitials\n", 2,
     "line 1: gameshow: no native hasInterstitials of OrvaneGameShow; did you mean hasInterstitial?"),
    ("gameshow without its argument", [], "gameshow showInterstitial\n", 2,
     "line 1: gameshow: showInterstitial takes 1 argument, not 0"),
    ("gameshow of a word for a flag", [], "gameshow setInterstitialEnable yes\n", 2,
     "line 1: gameshow: setInterstitialEnable's argument 1 is true or false, not yes"),
    ("gameshow of a word for a number", [], "gameshow showStickeeNative two hall\n", 2,
     "line 1: gameshow: showStickeeNative's argument 1 is a whole number"),
    ("gameshow of what a script cannot give", [], "gameshow nativeSetContext a b\n", 2,
     "line 1: gameshow: nativeSetContext takes what a script cannot give (Context)"),
    ("view-tap of an unknown view", [], "view-tap popup\n", 2,
     "line 1: view-tap: takes screen, stickee, banner, more, not popup"),
    ("view-tap of no view", [], "view-tap\n", 2, "line 1: view-tap: takes the view and, for more, the game's number"),
    ("view-tap of game 0", [], "view-tap more 0\n", 2, "line 1: view-tap: N is a whole number from 1 up, not 0"),
    ("view-tap of a numbered banner", [], "view-tap banner 2\n", 2,
     "line 1: view-tap: only the more-games view takes a game's number"),
    ("view-close of the banner", [], "view-close banner\n", 2,
     "line 1: view-close: takes screen, stickee, more, not banner"),
    # In a script a tap on a view that does not show fails the run, as a tap-text that finds nothing does.
    ("view-tap of a view not shown", [], "frames 1\nview-tap screen\n", 1, 'line 2: view-tap "screen" failed',
     "no interstitial view shows"),
    ("play-ad of no kind", [], "play-ad\n", 2, "line 1: play-ad: takes 1 argument, not 0"),
    ("notifications of something", [], "notifications all\n", 2, "line 1: notifications: takes no arguments"),
    ("cloud of no operation", [], "cloud\n", 2, "line 1: cloud: which operation?"),
    ("cloud of an unknown operation", [], "cloud sync\n", 2, "line 1: cloud: takes start, login, push, pull"),
    ("cloud start without its app id", [], "cloud start\n", 2, "line 1: cloud: start takes the app id"),
    ("cloud push of nothing", [], "cloud push\n", 2, "line 1: cloud: push takes the text to save"),
    ("failing expect", [], "frames 1\n# nothing shows it\nexpect PLAY\n", 1, 'line 3: expect "PLAY" failed'),
    ("failing expect-gone", [], "open createCommonTipDialog 1\nwait 0.4\nexpect-gone Tips\n", 1,
     'line 3: expect-gone "Tips" failed'),
    ("expect-picture of no picture", [], "expect-picture\n", 2, "line 1: expect-picture: which picture?"),
    ("failing expect-picture", [], "frames 1\nexpect-picture x.png\n", 1, 'line 2: expect-picture "x.png" failed'),
    ("failing expect-gone-picture", [], "open createCommonTipDialog 1\nwait 0.4\nexpect-gone-picture UI/common/x.png\n",
     1, 'line 3: expect-gone-picture "UI/common/x.png" failed'),
    ("data folder that is a file", ["--data", os.path.abspath(__file__)], None, 2, "is a file, not a folder"),
    ("coins out of range", ["--player", "My_Coins=1099511627776"], None, 2,
     '--player My_Coins: "1099511627776" is out of range'),
    ("open of an unknown operation", [], "frames 1\nopen createNoSuchDialog\n", 2,
     "line 2: open: no operation createNoSuchDialog; the operations: createCommonTipDialog"),
    ("open with a word for a number", [], "open createCommonTipDialog one\n", 2,
     'line 1: open createCommonTipDialog: "one" is not a whole number'),
    ("open with a number too few", [], "open createFreeCoinsDialog 1\n", 2,
     "line 1: open createFreeCoinsDialog: takes 2 whole number(s)"),
    ("open with one of two optional numbers", [], "open UI_IAPNewShopDialog 5\n", 2,
     "line 1: open UI_IAPNewShopDialog: takes 0 or 2 whole number(s); open UI_IAPNewShopDialog [X Y]"),
    # In a script a miss fails the run at its line, as a failing expect does.
    ("tap-text of no text on screen", [], "frames 1\ntap-text No such text\n", 1,
     'line 2: tap-text "No such text" failed'),
    ("tap-picture of no picture on screen", [], "frames 1\ntap-picture nothing.png\n", 1,
     'line 2: tap-picture "nothing.png" failed'),
    ("tap-cell without a board", [], "frames 1\ntap-cell 0 0\n", 1, 'line 2: tap-cell "0 0" failed'),
    ("tap-cell on a covered board", ["--tutorial-done"],
     "wait 4\ntap-text New Game\nwait 1.5\nopen createPrizeDrawLayer 1 1 0\nwait 0.4\ntap-cell 0 0\n", 1,
     'line 6: tap-cell "0 0" failed', "the board is covered by UI_PrizeDrawLayer"),
    # The board's key to its marks is not something it shows.
    ("expect of the board's key", ["--tutorial-done"], "wait 4\ntap-text New Game\nwait 1.5\nexpect selected\n", 1,
     'line 4: expect "selected" failed', "| marks: 5 live, (5) dead, [5] selected"),
]


def check_refusals(launcher):
    failures = []
    work = tempfile.mkdtemp(prefix="host-refusals-")
    for row in REFUSALS:
        name, args, script, code, fragment = row[:5]
        shown = row[5] if len(row) > 5 else None
        command = [launcher] + args
        if script is not None:
            path = os.path.join(work, name.replace(" ", "-") + ".script")
            with open(path, "w") as f:
                f.write(script)
            command += ["--fresh", "--script", path]
        run = subprocess.run(command, capture_output=True, text=True, timeout=120)
        told = [line for line in run.stderr.splitlines() if line.startswith("run.sh: ")]
        if run.returncode != code:
            failures.append("%s: exit %d, not %d" % (name, run.returncode, code))
        if len(told) != 1 or fragment not in told[0]:
            failures.append("%s: told %r, not one line with %r" % (name, told, fragment))
        if stack_trace(run.stdout + run.stderr):
            failures.append("%s: a Java stack trace was printed" % name)
        if code == 2 and run.stderr.strip() != (told[0] if told else ""):
            failures.append("%s: more than the one line on standard error: %r" % (name, run.stderr[-300:]))
        if code == 1:
            after = run.stdout.split(" failed: ", 1)
            if len(after) < 2 or "\nframe " not in after[1]:
                failures.append("%s: the screen was not shown after the failing line" % name)
        if shown is not None and shown not in run.stdout:
            failures.append("%s: the output does not show %r" % (name, shown))
    failures += check_told(launcher, work)
    shutil.rmtree(work, ignore_errors=True)
    run = subprocess.run([launcher, "--help"], capture_output=True, text=True, timeout=60)
    if run.returncode != 0 or run.stderr or not run.stdout.startswith("usage:"):
        failures.append("--help: exit %d, stderr %r" % (run.returncode, run.stderr[:200]))
    for command in COMMANDS:
        if "\n  " + command + " " not in run.stdout:
            failures.append("--help does not list the command %r" % command)
    return failures


def check_told(launcher, work):
    """Input the host takes, telling what it did with it: a damaged store of the Java side, named with its
    error but never shown; a frame far taller than wide, whose picture stays small."""
    failures = []
    data = os.path.join(work, "damaged")
    os.makedirs(data)
    with open(os.path.join(data, "NBUserDefault.json"), "w") as f:
        f.write('{"cloud_userid": "player-secret-4711", ')
    script = os.path.join(work, "one-frame.script")
    with open(script, "w") as f:
        f.write("frames 1\n")
    run = subprocess.run([launcher, "--data", data, "--script", script], capture_output=True, text=True, timeout=120)
    told = [line for line in run.stderr.splitlines() if "NBUserDefault.json unreadable" in line]
    if run.returncode != 0 or len(told) != 1 or "(JSON: " not in told[0]:
        failures.append("damaged NBUserDefault.json: exit %d, told %r" % (run.returncode, told))
    if "player-secret-4711" in run.stdout + run.stderr:
        failures.append("damaged NBUserDefault.json: its contents were printed")
    if not os.path.exists(os.path.join(data, "NBUserDefault.json.damaged-1")):
        failures.append("damaged NBUserDefault.json: not kept aside")

    run = subprocess.run([launcher, "--fresh", "--size", "1x16384", "--script", script], capture_output=True,
                         text=True, timeout=120)
    # The picture's rows are the longest run of lines between its borders.
    rows, longest = 0, 0
    for line in run.stdout.splitlines():
        rows = rows + 1 if re.match(r"^\|.*\|$", line) else 0
        longest = max(longest, rows)
    if run.returncode != 0 or not 1 <= longest <= 240:
        failures.append("--size 1x16384: exit %d, a picture of %d rows" % (run.returncode, longest))
    return failures


def mask(line, run):
    """A line of the output with what differs between runs by design (ports, folders) named instead."""
    for value, name in run:
        line = line.replace(value, name)
    return line


def check_virtual(launcher, script):
    """Three runs of the script with a seed and a clock print the same output, and wait faster than the
    wall clock."""
    failures = []
    outputs = []
    waited = []
    for attempt in range(3):
        seen = {}

        def on_line(line):
            now = time.monotonic()
            match = LOOPBACK.match(line)
            if match:
                seen["ports"] = [(match.group(1), "PLAIN"), (match.group(2), "TLS"), (match.group(3), "CA")]
            if line.startswith("data folder: "):
                seen["data"] = line[len("data folder: "):]
            if line == "> wait 10":
                seen["wait"] = now
            elif line.startswith("> ") and "wait" in seen and "waited" not in seen:
                seen["waited"] = now - seen["wait"]

        options = ["--fresh", "--tutorial-done", "--seed", "7", "--clock", "2024-05-05T10:00", "--script", script]
        code, out, err = run_live([launcher] + options, on_line)
        if code != 0 or stack_trace("\n".join(out) + err):
            failures.append("run %d: exit %d%s" % (attempt + 1, code, ", a Java stack trace" if stack_trace(err) else ""))
        names = seen.get("ports", []) + [(seen.get("data", "\0"), "DATA")]
        outputs.append([mask(line, names) for line in out])
        waited.append(seen.get("waited"))
    for attempt in (1, 2):
        if outputs[attempt] != outputs[0]:
            differ = next((i for i, (a, b) in enumerate(zip(outputs[0], outputs[attempt])) if a != b),
                          min(len(outputs[0]), len(outputs[attempt])))
            failures.append("run %d differs from run 1 at line %d: %r, not %r" % (
                attempt + 1, differ + 1, outputs[attempt][differ:differ + 1], outputs[0][differ:differ + 1]))
    print("wall time of \"wait 10\" in each run: %s" % ", ".join(
        "%.2f s" % w if w is not None else "?" for w in waited))
    if any(w is None or w >= 10 for w in waited):
        failures.append("wait 10 did not run on virtual time: %r" % waited)
    return failures


def main(launcher, mode, *rest):
    if mode == "virtual":
        failures = check_virtual(launcher, rest[0])
    else:
        failures = check_script(launcher, rest[0]) if mode == "script" else check_refusals(launcher)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
