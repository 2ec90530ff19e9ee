#!/usr/bin/env bash
# Runs every GoogleTest program of a build whole, each in one process, in parallel (the tests labelled
# whole, which tools/test.sh runs beside the one-case-per-process ones). With --shuffle SEED (given
# once or more) it runs them again in a shuffled order, once per seed.
#
#   tools/run-whole.sh                          # in declared order
#   tools/run-whole.sh --shuffle 1 --shuffle 2  # and twice shuffled
#   PUZZLE_BUILD_DIR=build-asan tools/run-whole.sh -R engine_tests
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PUZZLE_BUILD_DIR:-$root/build}"
seeds=()
ctest_args=()
while (($#)); do
    case "$1" in
        --shuffle) seeds+=("$2"); shift 2 ;;
        *) ctest_args+=("$1"); shift ;;
    esac
done
cd "$build"
run() { ctest -L whole -j"${PUZZLE_JOBS:-$(nproc)}" --output-on-failure --timeout 900 ${ctest_args[@]+"${ctest_args[@]}"}; }
run
for seed in ${seeds[@]+"${seeds[@]}"}; do
    echo "--- shuffled, seed $seed"
    GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed" run
done
