#!/usr/bin/env bash
# Builds the game and runs it in the desktop host. Arguments go to the host: --script FILE runs the
# commands of a file, --fresh starts with an empty data folder, --help lists the commands.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PUZZLE_BUILD_DIR:-$root/build}"
"$root/tools/build.sh" >&2
exec "$build/host/puzzle-host" "$@"
