#!/usr/bin/env bash
# Configures and builds into build/ (or $PUZZLE_BUILD_DIR), in parallel ($PUZZLE_JOBS jobs, by default one
# per core): everything, or only the target $PUZZLE_TARGET names. Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PUZZLE_BUILD_DIR:-$root/build}"
"$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j"${PUZZLE_JOBS:-$(nproc)}" ${PUZZLE_TARGET:+--target "$PUZZLE_TARGET"}
