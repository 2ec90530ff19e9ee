/*
 * Plays a whole game with a driver that knows only the rules, noting each move and the board's
 * text after it, then repeats the noted moves on the board layer and compares the texts step by
 * step. The two runs can agree only if they deal the same numbers, so playTwice seeds the
 * generator and starts the game anew before each of them. The replay also does the bookkeeping on
 * the model that the layer leaves to its scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MapMergeEndData.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "gamescene/BoardNotifications.h"
#include "gamescene/GameMapLayer.h"
#include "tests/board/BoardSamples.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayedGame.h"

using testsupport::PlayedGame;

// Games played through the rules, then again on the board layer with the player's taps and the add
// button: after every move both give the same board.
class PlayedGamesOnTheBoard : public testsupport::GameFixture {
protected:
    struct Played {
        std::vector<PlayedGame::Move> moves;
        std::vector<std::string> boards;  // the first deal, then the board after each move
    };

    // The result has one board more than it has moves: boards[0] is the deal and boards[m + 1]
    // follows moves[m]. The limit of 400 moves ends a game that would otherwise go on for long.
    Played playByTheRules(uint32_t seed) {
        Played played;
        PlayedGame game(seed);
        game.start();
        played.boards.push_back(boardtest::boardToText(game.grid()));
        while (!game.isOver() && played.moves.size() < 400) {
            played.moves.push_back(game.chooseMove());
            game.play(played.moves.back());
            played.boards.push_back(boardtest::boardToText(game.grid()));
        }
        return played;
    }

    void replayOnTheBoard(const Played& played) {
        std::vector<MapMergeEndData> records;
        // The handler copies each record, and it writes to a local vector, so the subscription
        // must not outlive this method.
        engine::Subscription merges = engine::NotificationCenter::getInstance()->subscribe(
            boardnotifications::kMergeEnd,
            [&records](void* object) { records.push_back(*static_cast<MapMergeEndData*>(object)); });
        const int mode = model()->getIsChallenge() ? 2 : 0;
        showBoard();
        board()->initMap(mode);
        board()->showInitAni(board()->getAllCubes(1), 0.5f);
        settle();
        ASSERT_EQ(boardtest::boardToText(board()->toDigitGrid()), played.boards[0]);
        for (size_t m = 0; m < played.moves.size(); ++m) {
            SCOPED_TRACE("move " + std::to_string(m + 1));
            const PlayedGame::Move& move = played.moves[m];
            if (move.addition) {
                board()->addNewNumbers();
                model()->setLeftAddCnt(model()->getLeftAddCnt() - 1);
                model()->setUseAddCnt(model()->getUseAddCnt() + 1);
                settle();
            } else {
                ASSERT_TRUE(tapCell(move.pair.first.row, move.pair.first.column));
                ASSERT_TRUE(tapCell(move.pair.second.row, move.pair.second.column));
                settle();
                // Since the list is cleared after each pair, a size of one means that this pair
                // reported its merge exactly once.
                ASSERT_EQ(records.size(), 1u);
                // What the scene does with the move.
                model()->addOperateTimes();
                model()->addScore(records.back().points);
                model()->updateBestScore();
                records.clear();
                // A cleared board starts the next round at once, because the text recorded for
                // this move already shows the new deal.
                if (board()->checkMapEmpty()) {
                    PlayedGame::beforeNextRound();
                    board()->initMap(mode);
                    PlayedGame::afterNextRound();
                    board()->showInitAni(board()->getAllCubes(1), 0.0f);
                    settle();
                }
            }
            ASSERT_EQ(boardtest::boardToText(board()->toDigitGrid()), played.boards[m + 1]);
        }
    }

    // Plays the game twice from the same start.
    template <typename Start>
    void playTwice(uint32_t seed, Start start) {
        engine::Random::getInstance()->seed(seed);
        start();
        const Played played = playByTheRules(seed);
        // A game that ends after a few moves would make the comparison below nearly empty.
        ASSERT_GT(played.moves.size(), 10u);
        // The first run has used up random numbers and changed the model, so both are put back
        // before the replay.
        engine::Random::getInstance()->seed(seed);
        start();
        replayOnTheBoard(played);
    }
};

TEST_F(PlayedGamesOnTheBoard, ANormalGame) {
    playTwice(3, [] {
        data()->setPlayTimes(4);
        startNormalGame();
    });
}

TEST_F(PlayedGamesOnTheBoard, ABubbleGame) {
    playTwice(7, [this] { startCollectGame(35); });
}

TEST_F(PlayedGamesOnTheBoard, ADailyChallenge) {
    playTwice(21, [] { startChallenge(2024, 3, 9); });
}
