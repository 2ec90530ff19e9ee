#!/usr/bin/env bash
# Sets up the machine, builds everything in parallel and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PUZZLE_BUILD_DIR:-$root/build}"
"$root/tools/build.sh" "$@"
cd "$build"
ctest -j"${PUZZLE_JOBS:-$(nproc)}" --output-on-failure --timeout 300
