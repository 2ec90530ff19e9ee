#!/usr/bin/env bash
# Builds the game and runs it in the desktop host. Arguments go to the host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PUZZLE_BUILD_DIR:-$root/build}"
"$root/tools/build.sh" >&2
exec "$build/host/puzzle_host_placeholder" "$@"
