// The saved game, written after every move: a full board's document serialised and stored, with the
// store's flush and, now and then, its compaction and syncs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BoardOnScene.h"
#include "board/GameModel.h"
#include "board/SavedGame.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"

namespace {

// A normal game whose 96 × 9 board is full, a third of it dead: a document of about 30 kB.
GameMapLayer* fullBoard() {
    boardbench::setUpEngine();
    GameModel::getInstance()->initGameData();
    GameMapLayer* board = boardbench::boardOnNewScene();
    for (int r = 0; r < board->getRowCount(); ++r) {
        for (int c = 0; c < board->getColumnCount(); ++c) {
            // Values stay within 1 to 9 and shift from row to row: row 0 runs 1, 2, 3 and so on,
            // while row 1 starts 8, 9, 1.
            NumberCube* cube = board->addCube(r, c, (r * 7 + c) % 9 + 1, false);
            // Cells whose row and column add up to a multiple of 3 are disabled, as columns 0, 3
            // and 6 in row 0.
            cube->setEnabled((r + c) % 3 != 0, false);
        }
    }
    return board;
}

void BM_SaveGameData(benchmark::State& state) {
    testsupport::TempDir dir;
    engine::FileUtils::getInstance()->setWritableDirectory(dir.path());
    nimbo::Sta::setClockSource([] { return int64_t{1709812800} * 1000000; });
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->reloadAfterKill();
    GameMapLayer* board = fullBoard();
    GameModel* game = GameModel::getInstance();
    // Taken after the board is built, so that compactions during the set-up are subtracted from
    // the result.
    const uint64_t compactionsBefore = store->compactionCount();
    uint64_t largestFile = 0;
    size_t documentBytes = 0;
    for (auto _ : state) {
        // Both values move on with each pass, so successive saves do not store an identical
        // document.
        game->setOperateTimes(game->getOperateTimes() + 1);
        game->setPlayTime(game->getPlayTime() + 1.5f);
        // A new document each time puts its allocations in the measured cost; the board and the
        // model then fill it through the same allocator before it is stored.
        rapidjson::Document document(rapidjson::kObjectType);
        board->saveMapData(document, document.GetAllocator());
        SavedGame::writeModel(*game, document, document.GetAllocator());
        SavedGame::store(document);
        // Sampled after each save, because a compaction can shrink the file and the final size
        // would miss the peak.
        largestFile = std::max(largestFile, store->fileSize());
        documentBytes = store->getString(SavedGame::kKey).size();
    }
    // The counter is divided by the iterations: 5 compactions over 1000 saves are reported as
    // 0.005.
    state.counters["compactions_per_save"] =
        benchmark::Counter(static_cast<double>(store->compactionCount() - compactionsBefore),
                           benchmark::Counter::kAvgIterations);
    state.counters["document_bytes"] = static_cast<double>(documentBytes);
    state.counters["largest_journal_bytes"] = static_cast<double>(largestFile);
    store->reloadAfterKill();
}
BENCHMARK(BM_SaveGameData)->MinTime(2.0);

}  // namespace
