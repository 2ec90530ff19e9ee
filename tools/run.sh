#!/usr/bin/env bash
# Builds what the desktop host needs (the target desktop_host: no tests, no benchmarks) and runs the
# game in it. Arguments go to the host: --script FILE runs the commands of a file, --fresh starts with
# an empty data folder, --help lists the commands.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PUZZLE_BUILD_DIR:-$root/build}"
PUZZLE_TARGET=desktop_host "$root/tools/build.sh" >&2
exec "$build/host/puzzle-host" "$@"
