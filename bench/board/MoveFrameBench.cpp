// The frame cost while a merge chain runs on a full 96 × 9 board: each move kills a touching pair,
// deletes the top row and slides the 95 rows below it up.

#include <benchmark/benchmark.h>

#include "BoardOnScene.h"
#include "board/GameModel.h"
#include "engine/events/Input.h"
#include "gamescene/NumberCube.h"

namespace {

using boardbench::kFrame;

// Columns 0 and 1 hold live 5s and every other cell is a disabled 1, so tapping the pair in row 0
// leaves no live cell there.
GameMapLayer* freshFullBoard() {
    engine::Director* director = engine::Director::getInstance();
    GameMapLayer* board = boardbench::boardOnNewScene();
    for (int r = 0; r < board->getRowCount(); ++r) {
        board->addCube(r, 0, 5, true);
        board->addCube(r, 1, 5, true);
        for (int c = 2; c < board->getColumnCount(); ++c) {
            board->addCube(r, c, 1, true)->setEnabled(false, false);
        }
    }
    board->updateMapInnerHeight(false);
    director->step(kFrame);
    director->step(kFrame);
    return board;
}

// One iteration is one frame, not one move: a tap pair goes in when the board accepts touches, and
// the frames until it does so again are timed.
void BM_MoveFrame(benchmark::State& state) {
    boardbench::setUpEngine();
    engine::Director* director = engine::Director::getInstance();
    GameModel::getInstance()->initGameData();
    GameMapLayer* board = freshFullBoard();
    size_t moves = 0;
    size_t frames = 0;
    for (auto _ : state) {
        if (board->canTouch()) {
            state.PauseTiming();
            // An empty corner means the rows are used up, so a new board replaces the old pointer
            // while the clock is paused.
            if (!board->getCube(0, 0)) {
                board = freshFullBoard();
            }
            engine::Input::tap(board->getGridWorldPos(0, 0));
            engine::Input::tap(board->getGridWorldPos(0, 1));
            ++moves;
            state.ResumeTiming();
        }
        director->step(kFrame);
        ++frames;
    }
    state.counters["moves"] = static_cast<double>(moves);
    // With no move made the ratio is reported as 0 instead of dividing by zero.
    state.counters["frames_per_move"] =
        moves ? static_cast<double>(frames) / static_cast<double>(moves) : 0.0;
}
BENCHMARK(BM_MoveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
