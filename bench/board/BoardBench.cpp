// Board-wide pair queries on a full 96 × 9 board: the literal double loop over pairs of live cells
// against the linear walk of the board rules.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "BoardSamples.h"
#include "LiteralPairScan.h"
#include "board/PairRules.h"

namespace {

// The size shared by the boards of this file: 96 * 9 = 864 cells.
constexpr int kRows = 96;
constexpr int kColumns = 9;

// Built once, on the first call, from a fixed seed, so the literal scan and the linear walk get
// the very same board in each run.
const board::DigitGrid& boardWithoutPair() {
    static const board::DigitGrid grid = [] {
        std::mt19937 random(1);
        return boardtest::fullBoardWithoutPair(kRows, kColumns, random);
    }();
    return grid;
}

// Several boards, so that no single lucky deal sets the figure.
const std::vector<board::DigitGrid>& randomBoards() {
    // One generator deals all 64 boards in turn, so they differ from each other, while its fixed
    // seed repeats the same set in each run.
    static const std::vector<board::DigitGrid> boards = [] {
        std::mt19937 random(2);
        std::vector<board::DigitGrid> list;
        for (int i = 0; i < 64; ++i) {
            list.push_back(boardtest::randomBoard(kRows, kColumns, {1.0, 0.0, 0.0, 0.0}, random));
        }
        return list;
    }();
    return boards;
}

// Takes the query as a template parameter, so the compiler can inline it and no indirect call need
// be timed. The boards are fetched before the loop, which keeps the dealing out of the figure.
template <class Query>
void overRandomBoards(benchmark::State& state, Query query) {
    const std::vector<board::DigitGrid>& boards = randomBoards();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(boards[next]));
        // Wraps from board 63 back to 0, so the boards are used evenly over a long run.
        next = (next + 1) % boards.size();
    }
}

// With no pair to find, the search can't end early on a hit, so this shows the cost of a full
// search.
void BM_AnyPairLiteral_NoPair(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(boardtest::anyPairLiteral(boardWithoutPair()));
    }
}
BENCHMARK(BM_AnyPairLiteral_NoPair)->Unit(benchmark::kMicrosecond);

void BM_AnyPair_NoPair(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(board::anyPairLeft(boardWithoutPair()));
    }
}
BENCHMARK(BM_AnyPair_NoPair)->Unit(benchmark::kMicrosecond);

// Here a search may stop at its first pair, so the figure depends on where pairs lie in the
// boards.
void BM_AnyPairLiteral_Random(benchmark::State& state) {
    overRandomBoards(state, [](const board::DigitGrid& grid) { return boardtest::anyPairLiteral(grid); });
}
BENCHMARK(BM_AnyPairLiteral_Random)->Unit(benchmark::kMicrosecond);

void BM_AnyPair_Random(benchmark::State& state) {
    overRandomBoards(state, [](const board::DigitGrid& grid) { return board::anyPairLeft(grid); });
}
BENCHMARK(BM_AnyPair_Random)->Unit(benchmark::kMicrosecond);

// Asks which pair comes first rather than whether there is one. Both versions get false as their
// second argument, to keep the two comparable.
void BM_FirstPairLiteral_Random(benchmark::State& state) {
    overRandomBoards(state,
                     [](const board::DigitGrid& grid) { return boardtest::firstPairLiteral(grid, false); });
}
BENCHMARK(BM_FirstPairLiteral_Random)->Unit(benchmark::kMicrosecond);

void BM_FirstPair_Random(benchmark::State& state) {
    overRandomBoards(state, [](const board::DigitGrid& grid) { return board::firstOpenPair(grid, false); });
}
BENCHMARK(BM_FirstPair_Random)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
