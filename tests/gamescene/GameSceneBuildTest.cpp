// The game scene as a player meets it: how it is laid out on two phone shapes, what it deals or
// restores, how the game starts, what it does every frame, and that leaving it leaves nothing behind.

#include "gamescene/GameScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/textview/ScreenText.h"
#include "gameflow/GameInterface.h"
#include "gamescene/BoardNotifications.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ScoreProgressBar.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameUILayer.h"
#include "shop/OcbMgr.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

// Each test prepares the phone shape, the stored text and the kind of game, opens the scene, and
// lets time run in small steps to compare what then stands on screen and in the model. The kind is
// chosen by state outside the scene, namely the player's guided flag, the activity statics and the
// store, so all of it must be in place before openGame. Part of that state outlives a game, and
// the tests that loop over several games put it back between rounds. The later tests turn to the
// scene's life: the observers it adds and removes, its place in GameInterface, the play-time clock
// and the watchdog over input locks.
constexpr const char* kSavedGameKey = "GAME_DATA";

// SetUp gives every test the 750 by 1334 shape, so a test that chooses another phone leaves
// nothing behind for the next.
class GameSceneBuild : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        phone(750.0f, 1334.0f);
    }

    // The design size start-up fits to a phone of that frame: 750 wide, as tall as the phone's shape.
    static void phone(float width, float height) {
        engine::View* view = engine::Director::getInstance()->getView();
        view->setFrameSize(engine::Size(width, height));
        // Scales the frame to a width of 750: a frame of 375 by 667 would give 750 by 1334. The
        // global is set first because the design resolution on the next line is taken from it.
        kSizeDevice = engine::Size(750.0f, 750.0f * height / width);
        view->setDesignResolutionSize(kSizeDevice.width, kSizeDevice.height, engine::View::Policy::ShowAll);
    }

    // An activity of that type (0 postcard, 1 ranking match) running; the next game is its first level.
    void startActivityGame(int type) {
        runActivity("\"type\": " + std::to_string(type) + ", \"levels\": [1, 2, 3]");
        // An unguided player would get the tutorial instead of the activity's level.
        data()->SetGuided(true);
        // Static, so it stays up after the game is gone; a test that goes on to another kind of
        // game has to lower it.
        GameDelegate::isActivityGameMode = true;
        GameDelegate::activityLevelId = 1;
    }
};

// A saved normal game of round 3 with a score of 120 and one open pair.
const char* const kSavedPair =
    R"({"cubeMap":[[{"cubeNum":4,"cubeEnabled":true},{"cubeNum":4,"cubeEnabled":true}]],)"
    R"("score":120.0,"stageLevel":3,"isOperateStart":true,"operateTimes":7,"leftAddCnt":2})";

TEST_F(GameSceneBuild, TheBoardLiesBetweenTheBarsOnEveryPhoneShape) {
    const struct {
        float frameHeight;
        float designHeight;
        int rowsPerPage;
    } phones[] = {{1334.0f, 1334.0f, 10}, {1625.0f, 1625.0f, 14}};
    for (const auto& shape : phones) {
        SCOPED_TRACE(shape.designHeight);
        // The shape has to be set before the game is opened, since the scene is laid out for the
        // size it finds.
        phone(750.0f, shape.frameHeight);
        startNormalGame();
        GameScene* game = openGame();
        ASSERT_TRUE(game);
        step(0.4);

        const engine::Rect top = game->getUILayer()->getTopUIRect();
        const engine::Rect bottom = game->getUILayer()->getBottomRect();
        // The top bar moves with the phone: its lower edge is at 1334 - 136 = 1198 or 1625 - 136 =
        // 1489. The bottom bar keeps the same place on both shapes.
        EXPECT_FLOAT_EQ(top.getMinY(), shape.designHeight - 136.0f);
        EXPECT_FLOAT_EQ(top.size.width, 750.0f);
        // Above the banner (50 high without the Java side).
        EXPECT_FLOAT_EQ(bottom.getMinY(), 50.0f);
        EXPECT_FLOAT_EQ(bottom.getMaxY(), 203.0f);

        // Nine cells take 96 % of the width; as many rows as fit between the margins make a page.
        GameMapLayer* board = game->getMapLayer();
        // A cell is 750 * 0.96 / 9 = 80 wide on screen; dividing by the cube's own width gives the
        // scale for the whole board.
        const float scale = 750.0f * 0.96f / 9.0f / GameModel::kCubeWidth;
        EXPECT_FLOAT_EQ(board->getScale(), scale);
        EXPECT_EQ(model()->getResizePageRow(), shape.rowsPerPage);
        // Free height on the first phone: 1198 - 113 = 1085 down to 203 + 10 = 213, which is 872.
        // On the taller one it is 1376 - 213 = 1163.
        const float upper = top.getMinY() - 113.0f;
        const float lower = bottom.getMaxY() + 10.0f;
        // Rounded down, so a row that would fit only in part is not counted. This ties the rows in
        // the table to the margins and the scale.
        EXPECT_EQ(static_cast<int>(std::floor((upper - lower) / (scale * GameModel::kCubeHeight))),
                  shape.rowsPerPage);
        const engine::Rect box = board->getWorldBoundingBox();
        // The board is centred in the free space in both directions; the 0.01 allows for rounding
        // in the scaled box.
        EXPECT_NEAR(box.getMidX(), 375.0f, 0.01f);
        EXPECT_NEAR(box.getMidY(), (upper + lower) / 2.0f, 0.01f);
        EXPECT_GE(box.getMinY(), lower - 0.01f);
        EXPECT_LE(box.getMaxY(), upper + 0.01f);

        // The layers in their order.
        EXPECT_EQ(board->getLocalZOrder(), 10);
        // The bars and the title share 20, above the board at 10 and below the flying things at
        // 30.
        EXPECT_EQ(game->getUILayer()->getLocalZOrder(), 20);
        EXPECT_EQ(game->getAnimLayer()->getLocalZOrder(), 30);
        EXPECT_EQ(game->getProgressBar()->getLocalZOrder(), 20);
        const std::string dump = engine::ScreenText::dumpScreen();
        // The sizes stop after the width because the height differs between the two phones.
        for (const char* line : {"ZTBgLayer pos=(0,0) size=750x", "ZTPopLayer pos=(0,0) size=750x",
                                 "tex=\"kolibo/daoju_jia.png\""}) {
            EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
        }
        // At 40 the guard lies above the three layers, ready to cover them once it is shown.
        EXPECT_NE(dump.find("z=40 hidden opacity=0"), std::string::npos) << "the touch guard waits hidden";
        EXPECT_TRUE(screenShows("Round 1"));
        // The round title stands 30 under the top bar, centred.
        ScoreProgressBar* title = game->getProgressBar();
        // The position is the title's middle, so half its height comes off before the gap of 30.
        EXPECT_FLOAT_EQ(title->getPositionY(), top.getMinY() - title->getContentSize().height / 2.0f - 30.0f);
        EXPECT_FLOAT_EQ(title->getPositionX(), 375.0f);
    }
}

TEST_F(GameSceneBuild, EachKindOfGameDealsOrRestoresItsBoard) {
    enum Kind { kTutorial, kChallenge, kPostcard, kRanking, kNormal };
    // The first five cases find the same saved pair, so the kind alone decides whether it is used.
    // The last five are normal games with nothing to restore: an empty text, a broken one, and
    // three that parse as JSON but hold no object.
    const struct {
        const char* name;
        Kind kind;
        const char* saved;
        bool restored;
    } cases[] = {
        {"tutorial", kTutorial, kSavedPair, false},     {"challenge", kChallenge, kSavedPair, false},
        {"postcard", kPostcard, kSavedPair, false},     {"ranking match, saved", kRanking, kSavedPair, true},
        {"normal, saved", kNormal, kSavedPair, true},   {"normal, nothing saved", kNormal, "", false},
        {"normal, unparsable", kNormal, "{bad", false}, {"normal, an array", kNormal, "[]", false},
        {"normal, a number", kNormal, "1", false},      {"normal, a text", kNormal, "\"x\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the game is opened, which is when a saved game is looked for.
        store()->setString(kSavedGameKey, c.saved);
        switch (c.kind) {
            case kTutorial:
                data()->SetGuided(false);
                break;
            case kChallenge:
                nextChallenge(2024, 1, 5);
                break;
            case kPostcard:
            case kRanking:
                // The postcard is activity type 0 and the ranking match type 1; of the two, only
                // the ranking match takes the saved game up.
                startActivityGame(c.kind == kPostcard ? 0 : 1);
                break;
            case kNormal:
                // Needed because the tutorial case ran earlier in this loop and left the player
                // unguided.
                data()->SetGuided(true);
                break;
        }
        GameScene* game = openGame();
        ASSERT_TRUE(game);
        step(0.4);
        EXPECT_EQ(game->isRestored(), c.restored);
        // A normal game drops a stored text that is no saved game; the other kinds leave it alone.
        const bool dropped = c.kind == kNormal && !c.restored;
        // For the kinds that ignore the saved game this shows that opening them does not destroy
        // it: the player can still return to it.
        EXPECT_EQ(store()->getString(kSavedGameKey), dropped ? "" : c.saved);
        if (c.restored) {
            // The two fours of the saved map, and nothing dealt beside them.
            EXPECT_EQ(rows(), std::vector<std::string>{"44"});
            EXPECT_EQ(model()->getStageLevel(), 3);
            EXPECT_TRUE(screenShows("Round 3")) << screen();
            EXPECT_TRUE(screenShows("120"));
            // The restored cells are simply there.
            EXPECT_TRUE(board()->getCube(0, 0)->isVisible());
        } else {
            // The saved board has exactly two cells, so more than two means that a board was
            // dealt.
            EXPECT_GT(board()->getAllCubes(1).size(), 2u) << grid();
        }
        EXPECT_EQ(screenShows("Skip"), c.kind == kTutorial);
        EXPECT_EQ(screenShows("How to Play"), c.kind == kTutorial);
        if (c.kind == kTutorial) {
            EXPECT_TRUE(model()->getShouldGuide());
            EXPECT_FALSE(board()->guideCells().empty()) << "the tutorial's own board";
        }
        if (c.kind == kChallenge) {
            EXPECT_EQ(model()->getChallengeTarget(), 700) << "5 January plays the 700-point board";
        }
        // The flag is static and would make an activity game of the next case.
        GameDelegate::isActivityGameMode = false;
    }
}

TEST_F(GameSceneBuild, TheDealtCellsComeInOnceTheStartWaitIsOver) {
    startNormalGame();
    openGame();
    // Just short of the start wait. The 0.05 below carries the clock past it, and the 0.6 after
    // that gives the cells time to appear.
    step(0.28);
    EXPECT_FALSE(board()->getAllCubes(1).front()->isVisible()) << "dealt cells wait for the start";
    step(0.05);
    step(0.6);
    // One hidden cell was enough to show the wait, but here every cell must have arrived.
    for (NumberCube* cube : board()->getAllCubes(1)) {
        EXPECT_TRUE(cube->isVisible());
    }
    EXPECT_TRUE(model()->getIsGameStart());
    // One sound for the whole board, not one for each cell.
    EXPECT_EQ(sounds("sound/number_copy.wav"), 1u);
}

TEST_F(GameSceneBuild, TheBackgroundWearsItsThemesDecorations) {
    // Theme 2 is rain: its drops lie on the game's own background.
    data()->setCurrentGameBg(2);
    startNormalGame();
    GameScene* game = openGame();
    const auto& decorations = ZTUtilities::getInstance()->getBgAnimations();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(decorations.empty());
    for (engine::Node* decoration : decorations) {
        ASSERT_TRUE(decoration->getParent());
        // Two levels up, from the decoration to the background layer to the scene. This ties the
        // decorations to this game and not to a background left from before.
        EXPECT_EQ(decoration->getParent()->getParent(), game);
        EXPECT_STREQ(decoration->getParent()->kindName(), "ZTBgLayer");
    }
}

TEST_F(GameSceneBuild, AGameFetchesTheMoreGamesListOnceItIsDue) {
    // From the fifth game (the default start level) the list is fetched on every start.
    const struct {
        const char* what;
        int games;
        bool cached;
        bool fetches;
    } cases[] = {
        {"four games", 4, false, false},
        {"five games", 5, false, true},
        {"the list is cached", 5, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The callback is the test's sign of a fetch. It is static, so one left by the case before
        // would look like a new fetch.
        OcbMgr::sMoreRefreshCallback = nullptr;
        ZTUtilities::getInstance()->setCachMoreFinish(c.cached);
        // Four and five lie on either side of the limit; the third case keeps the five games and
        // changes only the cache.
        data()->setPlayTimes(c.games);
        startNormalGame();
        openGame();
        step(0.6);
        EXPECT_EQ(static_cast<bool>(OcbMgr::sMoreRefreshCallback), c.fetches);
    }
    // Cleared so that no callback from these games stays behind for a later test.
    OcbMgr::sMoreRefreshCallback = nullptr;
}

TEST_F(GameSceneBuild, TheGiftBoxsEndStartsTheCellsWhenItShowsFirst) {
    data()->SetGuided(false);
    openGame();
    step(0.4);
    // The tutorial's board waits for no timer; the gift box's end brings the cells in.
    const size_t before = sounds("sound/number_copy.wav");
    // The sounds were counted after the tutorial had opened, so the one more expected below can
    // come only from this event.
    postCustomEvent(GAME_GIFT_CD_BOX_END);
    step(0.6);
    EXPECT_EQ(sounds("sound/number_copy.wav"), before + 1);
}

TEST_F(GameSceneBuild, LeavingTakesEveryObserverAndListenerAlong) {
    const char* const names[] = {EVENT_DIALOG_POP,
                                 EVENT_DIALOG_CLOSE,
                                 EVENT_CHANGE_BG,
                                 NOTIFICATION_ALLTASKEND_CHANGE,
                                 EVENT_CHANGE_LANGUAGE,
                                 boardnotifications::kMergeStart,
                                 boardnotifications::kMergeEnd,
                                 boardnotifications::kInitMap,
                                 GAME_SCORE_FACTOR_RISE_NEW_CLOSE,
                                 "GAME_SCORE_TARGET_TIP_LAYER_CLOSED",
                                 boardnotifications::kShakeAdd,
                                 NOTICE_GAME_GUIDE_SKIP,
                                 boardnotifications::kShakeTips};
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Objects outside the scene may watch the same names, so the test compares with the counts
    // from before and does not expect plain 0 and 1.
    std::vector<size_t> before;
    for (const char* name : names) {
        before.push_back(centre->observerCount(name));
    }
    const size_t listenersBefore = dispatcher->getListenerCount();

    startNormalGame();
    openGame();
    step(0.4);
    for (size_t i = 0; i < std::size(names); ++i) {
        // Exactly one more: a name registered twice by the scene would show here as two.
        EXPECT_EQ(centre->observerCount(names[i]), before[i] + 1) << names[i];
    }
    EXPECT_TRUE(GameInterface::GetInstance()->IsInGame());

    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The steps give the director frames in which to change the scenes and let the old one go
    // before the counts are read again.
    step();
    step();
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(centre->observerCount(names[i]), before[i]) << names[i];
    }
    // A bound and not an equality, because the count covers the whole dispatcher: listeners of
    // whatever ran before the game may have gone with it.
    EXPECT_LE(dispatcher->getListenerCount(), listenersBefore);
    EXPECT_FALSE(GameInterface::GetInstance()->IsInGame());
    // Nothing of the scene is reached any more (the address sanitizer would tell).
    bool flag = true;
    MapMergeEndData move;
    for (const char* name : names) {
        // A merge-end observer reads its data as a move record, so that name gets one and the
        // others get the flag. The name is turned into a string so that the text is compared and
        // not the pointer.
        centre->postNotification(name, name == std::string(boardnotifications::kMergeEnd)
                                           ? static_cast<void*>(&move)
                                           : static_cast<void*>(&flag));
    }
    // These two go out as custom events, the second way in which something left of the scene could
    // still be reached.
    postCustomEvent(GAME_SHOW_BONUS_LAYER);
    postCustomEvent(GAME_GIFT_CD_BOX_END);
    step();
}

// A game whose scene knows nothing of the one that left before it.
struct OtherGame : GameDelegate {
    void SaveGameData() override {}
    void DoReborn() override {}
    void DoGameOver() override {}
    void HideBonus() override {}
    // A position chosen to be recognised: reading (1, 2) through GameInterface proves that this
    // object answered.
    engine::Vec2 GetTopGemIconPos() override { return engine::Vec2(1, 2); }
    engine::Vec2 GetBonusIconPos() override { return engine::Vec2(); }
    engine::Vec2 getBagWorldPos() override { return engine::Vec2(); }
};

TEST_F(GameSceneBuild, LeavingLeavesAnotherRunningGameInPlace) {
    startNormalGame();
    openGame();
    step(0.4);
    OtherGame other;
    // Set while the first game is still running, so that its scene leaves with a delegate in place
    // that is not its own.
    GameInterface::GetInstance()->setDelegate(&other);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step();
    EXPECT_EQ(GameInterface::GetInstance()->getDelegate(), &other);
    EXPECT_EQ(GameInterface::GetInstance()->GetTopGemIconPos(), engine::Vec2(1, 2));
    // The other game lives on this test's stack, so the singleton must let go of it before the
    // test returns.
    GameInterface::GetInstance()->setDelegate(nullptr);
}

TEST_F(GameSceneBuild, PlayTimeRunsFromTheFirstMoveWhileNoDialogIsOpen) {
    startNormalGame();
    openGame();
    step(1.0);
    EXPECT_FLOAT_EQ(model()->getPlayTime(), 0.0f) << "no move yet";
    // Stands in for the first move, which is what starts the clock.
    model()->setIsOperateStart(true);
    step(1.0);
    // Time is added frame by frame and need not come to exactly one second, hence the tolerance.
    EXPECT_NEAR(model()->getPlayTime(), 1.0f, 0.02f);

    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Posted twice because open dialogs are counted: with a mere flag the first close would start
    // the clock again.
    centre->postNotification(EVENT_DIALOG_POP);
    centre->postNotification(EVENT_DIALOG_POP);
    step(1.0);
    centre->postNotification(EVENT_DIALOG_CLOSE);
    step(1.0);
    EXPECT_NEAR(model()->getPlayTime(), 1.0f, 0.02f) << "one of two dialogs is still open";
    centre->postNotification(EVENT_DIALOG_CLOSE);
    step(1.0);
    // Of the last three seconds only this one counted, so the total goes from 1 to 2.
    EXPECT_NEAR(model()->getPlayTime(), 2.0f, 0.03f);

    model()->setIsGameOver(true);
    step(1.0);
    EXPECT_NEAR(model()->getPlayTime(), 2.0f, 0.03f) << "the game has ended";
}

TEST_F(GameSceneBuild, AnInputLockLeftOverFromAnAnimationIsReleasedByTheWatchdog) {
    startNormalGame();
    openGame();
    step(1.0);
    ASSERT_EQ(model()->getBreakTouchCount(), 0);
    // Two locks, so that the end of the test shows the count going to 0 and not just down by one.
    model()->addBreakTouchCount();
    model()->addBreakTouchCount();
    // Frames and the game clock going on together, as on a phone.
    double clock = kValentine;
    // Moves the clock and the frames by the same amount in each round. The clock is captured by
    // reference and runs on from call to call, to 3.0, 3.5 and 4.5 seconds. The 1e-9 keeps
    // rounding from adding a frame at the end.
    auto live = [this, &clock](double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) {
            clock += kFrame;
            setClock(clock);
            step();
        }
    };
    live(3.0);
    EXPECT_EQ(model()->getBreakTouchCount(), 2) << "3 s is not over 3 s";
    live(0.5);
    // At 3.5 seconds the lock is old enough, but the watchdog looks once a second: at 3 it was not
    // yet over the limit, and the next look comes at 4.
    EXPECT_EQ(model()->getBreakTouchCount(), 2);
    live(1.0);
    EXPECT_EQ(model()->getBreakTouchCount(), 0) << "released within the next whole second";
    EXPECT_EQ(model()->getBreakTouchTimer(), 0.0);
}

}  // namespace
