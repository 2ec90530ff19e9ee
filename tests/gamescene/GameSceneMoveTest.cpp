// A move's aftermath as a player sees it: what flies, counts and shows after a pair, in each kind of
// game; the score's count-up; the best-score and combo labels, where they stand and when they sound;
// and when the game is saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "board/MapMergeEndData.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "gameflow/GameInterface.h"
#include "gamescene/BoardNotifications.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "gamescene/ScoreProgressBar.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"

namespace {

using testsupport::GameFixture;

// Moves come in two ways here: some tests tap a real pair on the board, others post the board's
// merge-end report themselves with the points, combo kind and deleted rows they need. Posting it
// leaves the board as it is and makes the score exact, so count-ups, labels and saves can be
// checked by number. A best score that is broken takes the place of a combo label, so tests about
// scores and combos first put the bests out of reach. Saves are counted from the store's list of
// writes and compared before and after a move.
class GameSceneMove : public GameFixture {
protected:
    // The game's board replaced by rows of the test's own, once the start is over.
    GameScene* openWith(const std::vector<std::string>& rows) {
        GameScene* game = openGame();
        step(1.0);
        board()->clearAllCubes();
        fill(rows);
        return game;
    }

    // The board's report of a scored move, as it posts it.
    static void reportMove(MapMergeEndData move) {
        // The record is this function's own copy and the pointer is good only until the post
        // returns.
        engine::NotificationCenter::getInstance()->postNotification(boardnotifications::kMergeEnd, &move);
    }

    // The first cell lies 50 to the left of the second at the same height. By default the second
    // stands at 375, the middle of the 750 wide screen, where no label needs to be moved in from
    // an edge.
    static MapMergeEndData move(float points, int comboKind, int deletedRows,
                                engine::Vec2 second = {375, 700}) {
        MapMergeEndData record;
        record.firstX = second.x - 50.0f;
        record.firstY = second.y;
        record.secondX = second.x;
        record.secondY = second.y;
        record.points = points;
        record.comboKind = comboKind;
        record.deletedRows = deletedRows;
        return record;
    }

    // A player whose best scores of every period are out of reach.
    static void unbeatenBests() {
        // The types are consecutive numbers, so the loop covers every period from today to all
        // time.
        for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
            data()->setGameBestScoreByType(type, 100000.0f);
        }
    }

    // The score label (the board shows its digits as one block of text).
    static bool showsExactly(const std::string& text) {
        return engine::ScreenText::findByText(text) != nullptr;
    }

    static constexpr const char* kSavedGame = "GAME_DATA";
    // Has no count of moves, so it cannot be mistaken for a save made by the game under test.
    static constexpr const char* kOlderGame = R"({"score":5.0})";

    // Times the saved game was written since the test began.
    size_t saves() const {
        const std::vector<std::string> keys = storeWrites();
        return static_cast<size_t>(std::count(keys.begin(), keys.end(), kSavedGame));
    }

    static std::string comboText(int kind) {
        // Kinds 1 to 4 take the keys numbered 9, 13, 12 and 11, so kind 2 reads
        // end_percent_new_13. The empty first entry keeps kind and index the same; a kind above 4
        // would run past the array.
        const char* const keys[] = {"", "end_percent_new_9", "end_percent_new_13", "end_percent_new_12",
                                    "end_percent_new_11"};
        return LocalizedMgr::getLocalizedString(keys[kind]);
    }
};

TEST_F(GameSceneMove, EachKindOfGameShowsItsMove) {
    enum Kind { kNormal, kChallenge, kLeaves, kFlowers, kTutorial };
    // Flying score and saving are separate matters: the challenge and the flower postcard score
    // like a normal game but leave the saved game alone.
    const struct {
        const char* name;
        Kind kind;
        bool scoreFlies;
        bool collectFlies;
        bool countsForTheDay;
        bool saved;  // else an older saved game stays as it was
    } kinds[] = {
        {"normal", kNormal, true, false, true, true},
        {"target-score challenge", kChallenge, true, false, true, false},
        {"leaf postcard", kLeaves, false, true, true, false},
        {"flower postcard", kFlowers, true, false, true, false},
        {"tutorial", kTutorial, false, false, false, false},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        switch (k.kind) {
            case kNormal:
                startNormalGame();
                break;
            case kChallenge:
                nextChallenge(2024, 1, 1);
                break;
            case kLeaves:
                nextCollectGame(0);
                break;
            case kFlowers:
                nextCollectGame(60);
                break;
            case kTutorial:
                data()->SetGuided(false);
                GameDelegate::isActivityGameMode = false;
                break;
        }
        const int mergedBefore = data()->getTodayMergeNumberCount();
        // A normal game starts with nothing saved, so that it deals. The others get an older save,
        // which shows whether the move overwrites it.
        store()->setString(kSavedGame, k.saved ? "" : kOlderGame);
        GameScene* game = openGame();
        ASSERT_TRUE(game);
        step(3.0);  // past a target's opening tip
        // The tutorial keeps its own board, because the move has to be made on the cells it points
        // to.
        if (k.kind != kTutorial) {
            // On the leaf board the pair is e and 5, which yields one leaf; on the others it is
            // two fives.
            board()->clearAllCubes();
            // The last row keeps a pair for after the move: a board without one ends a game that has no
            // additions.
            fill({k.kind == kLeaves ? "e5" : "55", "123456789", "11"});
        }
        settle();
        const int guideStep = model()->getGuideStep();
        const float scoreBefore = model()->getScore();
        // Read once the board is at rest, so that only the move itself is measured.
        const size_t savesBefore = saves();
        if (k.kind == kTutorial) {
            ASSERT_GE(board()->guideCells().size(), 2u);
            const IntVec2 a = board()->guideCells()[0];
            const IntVec2 b = board()->guideCells()[1];
            ASSERT_TRUE(tapCell(a.row, a.column));
            ASSERT_TRUE(tapCell(b.row, b.column));
        } else {
            ASSERT_TRUE(tapCell(0, 0));
            ASSERT_TRUE(tapCell(0, 1));
        }
        // Catches the points or the leaf in flight; after settling they would be gone.
        step(0.2);
        const std::string flying = engine::ScreenText::dumpScreen();
        // Taken from the model, which has the new score while the text is still flying. On a board
        // without score this is 0, and the test for more than 0 keeps a stray +0 from counting.
        const int points = static_cast<int>(model()->getScore() - scoreBefore);
        EXPECT_EQ(flying.find("text=\"+" + std::to_string(points) + "\"") != std::string::npos && points > 0,
                  k.scoreFlies)
            << flying;
        EXPECT_EQ(flying.find("shuye") != std::string::npos && k.kind == kLeaves, k.collectFlies) << flying;
        EXPECT_EQ(model()->getOperateTimes(), 1);
        // A pair is two numbers, so the day's count goes up by 2 and not by 1.
        EXPECT_EQ(data()->getTodayMergeNumberCount(), mergedBefore + (k.countsForTheDay ? 2 : 0));
        // A save a move, where the game is saved, and one more after a combo label.
        const size_t combos = static_cast<size_t>(model()->getShowComboTimes());
        // Whether this pair earns a combo label is left to the game: without one a single save is
        // expected, with one there are two.
        EXPECT_EQ(saves() - savesBefore, k.saved ? 1u + combos : 0u);
        if (k.saved) {
            EXPECT_NE(store()->getString(kSavedGame).find("\"operateTimes\":1"), std::string::npos);
        } else {
            EXPECT_EQ(store()->getString(kSavedGame), kOlderGame);
        }
        settle();
        step(1.0);
        if (k.kind == kTutorial) {
            // The tutorial counts the move and goes to its next step, yet gives no points.
            EXPECT_EQ(model()->getGuideStep(), guideStep + 1) << "the tutorial goes on";
            EXPECT_FLOAT_EQ(model()->getScore(), scoreBefore);
        } else if (k.kind == kLeaves) {
            EXPECT_FLOAT_EQ(model()->getScore(), scoreBefore) << "no score on a leaf board";
            EXPECT_TRUE(screenShows("1/" + std::to_string(model()->getChallengeTarget()))) << screen();
        } else {
            EXPECT_GT(model()->getScore(), scoreBefore);
            EXPECT_TRUE(screenShows(std::to_string(static_cast<int>(model()->getScore())))) << screen();
        }
        if (k.kind == kNormal) {
            EXPECT_GT(game->getProgressBar()->getProgressPercent(), 0.0f);
        }
        // Static, so it would carry over into the next kind of game.
        GameDelegate::isActivityGameMode = false;
    }
}

TEST_F(GameSceneMove, ScoresBelowTenShowAtOnceAndFromTenTheyCountUp) {
    unbeatenBests();
    startNormalGame();
    openGame();
    step(1.0);
    reportMove(move(9.5f, 0, 0));
    // No step in between: a score of 9.5 is shown at once and without its fraction.
    EXPECT_TRUE(showsExactly("9")) << screen();
    reportMove(move(10.0f, 0, 0));
    // 9.5 + 10 = 19.5, to be shown as 19. After 0.3 seconds neither end value is on screen; after
    // 0.62 in all the count is done.
    step(0.3);
    EXPECT_FALSE(showsExactly("9"));
    EXPECT_FALSE(showsExactly("19")) << "still counting: " << screen();
    step(0.32);
    EXPECT_TRUE(showsExactly("19")) << screen();
    EXPECT_EQ(model()->getOperateTimes(), 2);

    // A report without its record changes nothing.
    engine::NotificationCenter::getInstance()->postNotification(boardnotifications::kMergeEnd);
    EXPECT_EQ(model()->getOperateTimes(), 2);
}

TEST_F(GameSceneMove, EachComboShowsOnceARoundWhereThePlayerLooks) {
    unbeatenBests();
    startNormalGame();
    openGame();
    step(1.0);
    // The label's height is tied to the board's own position, so the expected values are built
    // from it.
    const float boardY = board()->getPositionY();
    const size_t soundsBefore = sounds("sound/cmbo.wav");

    // Near the left edge and low on the board: the label keeps 150 from the side and 50 above the board.
    reportMove(move(20.0f, 2, 0, engine::Vec2(20.0f, boardY + 60.0f)));
    step(0.4);
    engine::Node* label = engine::ScreenText::findByText(comboText(2));
    ASSERT_TRUE(label) << screen();
    // The move was at 20 from the left edge, and the label is pushed in to 150.
    EXPECT_NEAR(label->getWorldPosition().x, 150.0f, 0.5f);
    // Comes to 105 above the board's position, for a move 60 above it.
    EXPECT_NEAR(label->getWorldPosition().y, boardY + 50.0f + 60.0f - 10.0f + 5.0f, 1.0f);
    EXPECT_EQ(sounds("sound/cmbo.wav"), soundsBefore + 1);
    step(1.0);
    EXPECT_FALSE(screenShows(comboText(2))) << "the label has gone";

    // The same kind again in the round shows nothing; another kind that deleted a row shows silently.
    reportMove(move(20.0f, 2, 0));
    step(0.3);
    EXPECT_FALSE(screenShows(comboText(2)));
    reportMove(move(20.0f, 4, 1));
    step(0.3);
    EXPECT_TRUE(screenShows(comboText(4))) << screen();
    // Still the one sound from the first label: the repeat showed nothing, and the label with a
    // deleted row adds none.
    EXPECT_EQ(sounds("sound/cmbo.wav"), soundsBefore + 1);
    // Kinds 2 and 4, once each; the refused repeat does not count.
    EXPECT_EQ(model()->getShowComboTimes(), 2);
}

TEST_F(GameSceneMove, ABrokenBestShowsItsLabelInsteadOfTheCombo) {
    for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
        // The same 100 for every period, so the single move of 150 breaks them all at once.
        data()->setGameBestScoreByType(type, 100.0f);
    }
    startNormalGame();
    openGame();
    step(1.0);
    const size_t soundsBefore = sounds("sound/cmbo.wav");
    reportMove(move(150.0f, 3, 0));
    step(0.3);
    EXPECT_FALSE(screenShows(comboText(3))) << screen();
    // The combo is dropped, not put off: it is not counted as shown either.
    EXPECT_EQ(model()->getShowComboTimes(), 0);
    const std::string dump = engine::ScreenText::dumpScreen();
    EXPECT_NE(dump.find("kolibo/bestScore/"), std::string::npos) << dump;
    EXPECT_NE(dump.find("spines/tfbg.json"), std::string::npos);
    // With every period broken, the label is the one for the all-time best.
    EXPECT_TRUE(screenShows(LocalizedMgr::getLocalizedString("new_bestall"))) << dump;
    EXPECT_EQ(dump.find("new_best"), std::string::npos) << "the label shows its text, not its key";
    // The best and the combo came in one move, but there is one sound.
    EXPECT_EQ(sounds("sound/cmbo.wav"), soundsBefore + 1);
    step(2.0);
    EXPECT_EQ(engine::ScreenText::dumpScreen().find("kolibo/bestScore/"), std::string::npos) << "it has gone";
}

TEST_F(GameSceneMove, AReportWithoutItsMoveChangesNothing) {
    startNormalGame();
    openGame();
    step(1.0);
    // The whole screen as text, taken when the start is over, so any label, number or flying thing
    // that the report caused would show as a difference.
    const std::string before = engine::ScreenText::dumpScreen();
    const int merged = data()->getTodayMergeNumberCount();
    engine::NotificationCenter::getInstance()->postNotification(boardnotifications::kMergeEnd, nullptr);
    step(0.3);
    EXPECT_EQ(model()->getOperateTimes(), 0);
    EXPECT_FLOAT_EQ(model()->getScore(), 0.0f);
    EXPECT_EQ(data()->getTodayMergeNumberCount(), merged);
    // The empty report must not count as the first move, which would start the play-time clock.
    EXPECT_FALSE(model()->getIsOperateStart());
    EXPECT_EQ(engine::ScreenText::dumpScreen(), before);
}

TEST_F(GameSceneMove, AMoveSavesOnceAndAComboLabelSavesOnceMore) {
    const struct {
        const char* name;
        bool unbeaten;
        int comboKind;
        size_t saves;
    } cases[] = {
        {"a plain move", true, 0, 1},
        {"a move with a combo label", true, 3, 2},
        {"a broken best with a combo: the best's label only", false, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
            // A best of 100 is beaten by the 150 points below, one of 100000 is not; this alone
            // decides between the combo label and the best's.
            data()->setGameBestScoreByType(type, c.unbeaten ? 100000.0f : 100.0f);
        }
        startNormalGame();
        openGame();
        step(1.0);
        const size_t before = saves();
        reportMove(move(150.0f, c.comboKind, 0));
        // Counted with no step after the report, so the saves have to be made while the report is
        // handled.
        EXPECT_EQ(saves() - before, c.saves);
    }
}

TEST_F(GameSceneMove, ARevivedGameIsSavedAndAnEndedOneIsNot) {
    unbeatenBests();
    startNormalGame();
    // The fives leave a pair on the board, so the game does not end by itself before the test says
    // so.
    openWith({"55", "123"});
    settle();
    size_t before = saves();
    // Goes through GameInterface, as a caller outside the scene would do it, and so also needs the
    // scene to be its delegate.
    GameInterface::GetInstance()->DoReborn();
    EXPECT_EQ(saves() - before, 1u);
    EXPECT_EQ(model()->getResueCnt(), 1);
    EXPECT_FALSE(model()->getIsGameOver());

    model()->setIsGameOver(true);
    const std::string saved = store()->getString(kSavedGame);
    // Counted again after the end, so that the save made by the revival is left out.
    before = saves();
    GameInterface::GetInstance()->SaveGameData();
    // The count shows that nothing was written, and the text below that the last save was not
    // altered or removed.
    EXPECT_EQ(saves(), before);
    EXPECT_EQ(store()->getString(kSavedGame), saved) << "the last save of the game stays";
}

}  // namespace
