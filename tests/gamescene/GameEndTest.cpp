// The end of a game as a player meets it: the last move, the screens after it in their order and
// timings, and the way on to the next game; and the two prop buttons below the board.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "board/GameModel.h"
#include "daily/UI_FinishChallengeLayer.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/NineSliceSprite.h"
#include "gameflow/GameInterface.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "ingame/GameUILayer.h"
#include "postgame/UITaskCheckUpdate.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

constexpr const char* kSavedGameKey = "GAME_DATA";

// A saved normal game of score 120 whose first row holds those digits (the rest are empty), with that
// many additions left.
std::string savedGame(const std::string& digits, int leftAdditions) {
    std::string row;
    for (char digit : digits) {
        row += std::string(row.empty() ? "" : ",") + R"({"cubeNum":)" + digit + R"(,"cubeEnabled":true})";
    }
    std::string rows = "[" + row + "]";
    for (int r = 1; r < 96; ++r) {
        rows += ",[]";
    }
    return R"({"cubeMap":[)" + rows +
           R"(],"score":120.0,"isOperateStart":true,"operateTimes":14,"stageLevel":1,"leftAddCnt":)" +
           std::to_string(leftAdditions) + "}";
}

// One open pair (the two fives) and no addition left: the pair is the game's last move.
std::string lastPairGame() {
    return savedGame("55123", 0);
}

class GameEnd : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        data()->SetGuided(true);
        // Past the levels whose first 10 points level up, and with a best this game does not reach.
        data()->setPlayerLevel(10);
        data()->setExperUpdateNum(0);
        for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
            data()->setGameBestScoreByType(type, storedBest());
        }
    }
    // The best of every period before the game (bests only ever rise).
    virtual float storedBest() const { return 5000.0f; }

    GameScene* openSaved(const std::string& saved) {
        store()->setString(kSavedGameKey, saved);
        GameScene* game = openGame();
        step(0.5);
        settle();
        return game;
    }

    static GameScene* running() {
        return dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
    }

    // The first node of that kind on the running scene, depth first; null for none.
    static engine::Node* findKind(const std::string& kind, engine::Node* from = nullptr) {
        if (!from) {
            from = engine::Director::getInstance()->getRunningScene();
        }
        for (engine::Node* child : from->getChildren()) {
            if (kind == child->kindName()) {
                return child;
            }
            if (engine::Node* found = findKind(kind, child)) {
                return found;
            }
        }
        return nullptr;
    }

    // Steps frames of `seconds` until a node of that kind shows, at most `limit` seconds; the time taken,
    // or a negative value when it never came.
    double stepUntil(const std::string& kind, double limit, double seconds = 0.05) {
        for (double t = 0.0; t <= limit; t += seconds) {
            if (findKind(kind)) {
                return t;
            }
            step(seconds);
        }
        return -1.0;
    }

    // Steps frames until the move has ended the game; false when it never did.
    bool stepUntilOver() {
        for (int frame = 0; frame < 200 && !model()->getIsGameOver(); ++frame) {
            step();
        }
        return model()->getIsGameOver();
    }

    void playTheLastPair() {
        ASSERT_TRUE(tapCell(0, 0));
        ASSERT_TRUE(tapCell(0, 1));
    }

    // The saved game of one last pair played to its result layer; false when it never came.
    bool playToTheResultLayer() {
        openSaved(lastPairGame());
        playTheLastPair();
        return stepUntilOver() && stepUntil("UI_FinishLayer", 10.0) >= 0.0;
    }
};

TEST_F(GameEnd, TheLastMoveOfANormalGameLeadsThroughTheFinishToTheNextGame) {
    GameScene* game = openSaved(lastPairGame());
    ASSERT_TRUE(game);
    const int games = data()->getPlayTimes();
    playTheLastPair();
    ASSERT_TRUE(stepUntilOver());
    EXPECT_EQ(data()->getExperUpdateNum(), 0) << "not yet closed";
    EXPECT_FALSE(store()->getString(kSavedGameKey).empty());
    step(0.45);
    EXPECT_EQ(data()->getExperUpdateNum(), 0) << "not yet closed";
    step(0.1);
    EXPECT_EQ(data()->getExperUpdateNum(), 10) << "closed half a second after the move";
    EXPECT_EQ(data()->getPlayTimes(), games + 1);
    EXPECT_TRUE(store()->getString(kSavedGameKey).empty()) << "the saved game goes with the game";
    EXPECT_FALSE(findKind("UI_BestLayer")) << "no new best";

    // The cells drop, then the final board shows on its card while the bars switch to the settle look.
    ASSERT_GE(stepUntil("NumberCube", 0.0), 0.0);
    double waited = 0.0;
    while (game->getMapLayer()->isVisible() && waited < 5.0) {
        step(0.05);
        waited += 0.05;
    }
    ASSERT_FALSE(game->getMapLayer()->isVisible()) << "the board goes once its cells have dropped";
    step(0.1);
    EXPECT_TRUE(screenShows("Lv.10")) << screen();

    // The experience, the after-game queue (empty) and then the result layer.
    const double toResult = stepUntil("UI_FinishLayer", 8.0);
    ASSERT_GE(toResult, 2.5) << "the final board stays 2.5 s, the experience flies 1.5 s";
    EXPECT_GT(model()->getScore(), 120.0f);
    EXPECT_TRUE(screenShows(std::to_string(static_cast<int>(model()->getScore())))) << screen();
    // Continue shows once the game's star has flown into the star bar.
    step(2.0);
    ASSERT_TRUE(tap("OK")) << screen();
    step(0.6);
    step(0.6);
    GameScene* next = running();
    ASSERT_TRUE(next);
    EXPECT_NE(next, game) << "the next game";
    EXPECT_FALSE(model()->getIsGameOver());
    EXPECT_EQ(model()->getScore(), 0.0f);
}

TEST_F(GameEnd, ANewAllTimeBestShowsTheBestLayerBeforeTheCellsDrop) {
    // The all-time best was broken earlier in this game.
    std::string saved = lastPairGame();
    saved.insert(1, R"("breakHistoryBest":true,)");
    GameScene* game = openSaved(saved);
    playTheLastPair();
    ASSERT_TRUE(stepUntilOver());
    step(0.6);
    engine::Node* best = findKind("UI_BestLayer");
    ASSERT_TRUE(best);
    EXPECT_EQ(best->getLocalZOrder(), 99);
    step(3.0);
    EXPECT_TRUE(game->getMapLayer()->isVisible()) << "the cells wait for the best layer";
    EXPECT_FALSE(findKind("UI_FinishLayer"));
}

// Every best stands just above the saved game's 120: the last pair's point breaks the all-time best.
class GameEndNearTheBest : public GameEnd {
protected:
    float storedBest() const override { return 120.5f; }
};

TEST_F(GameEndNearTheBest, AnAllTimeBestBrokenInPlayShowsTheBestLayer) {
    openSaved(lastPairGame());
    playTheLastPair();
    ASSERT_TRUE(stepUntilOver());
    EXPECT_TRUE(model()->getBreakHistoryBest());
    EXPECT_GE(stepUntil("UI_BestLayer", 3.0), 0.0) << screen();
    EXPECT_FALSE(findKind("UI_FinishLayer"));
}

TEST_F(GameEnd, AContinuedGameWithNoMoveLeftEndsAtOnce) {
    // No pair and no addition: the restored board is the final one.
    openSaved(savedGame("123", 0));
    ASSERT_TRUE(stepUntilOver());
    EXPECT_GE(stepUntil("UI_FinishLayer", 15.0), 0.0) << screen();
}

TEST_F(GameEnd, AContinuedGameWhoseBonusWasOfferedShowsItsBonusButtonAgain) {
    std::string saved = savedGame("55123", 0);
    saved.insert(1, R"("boxStatus":2,)");
    openSaved(saved);
    // The bonus button is the only button on the bar's "cao1.png".
    std::istringstream view(screen());
    std::vector<std::string> buttons;
    for (std::string line; std::getline(view, line);) {
        if (line.find("ControlButton") != std::string::npos &&
            line.find("tex=\"kolibo/cao1.png\"") != std::string::npos) {
            buttons.push_back(line);
        }
    }
    ASSERT_EQ(buttons.size(), 1u) << screen();
    EXPECT_EQ(buttons[0].find(" hidden "), std::string::npos) << buttons[0];
}

TEST_F(GameEnd, NoPairWithAdditionsLeftPointsAtTheAddButtonAndTheLastAdditionEndsTheGame) {
    // After the fives, 1 2 3 stay: no pair, one addition left.
    GameScene* game = openSaved(savedGame("55123", 1));
    playTheLastPair();
    for (int frame = 0; frame < 120; ++frame) {
        step();
    }
    EXPECT_FALSE(model()->getIsGameOver());
    EXPECT_EQ(data()->getShowAddNumberTimes(), 0);
    EXPECT_TRUE(screenShows("No pairs? Tap + to add numbers")) << "the add tip's sign\n" << screen();
    ASSERT_TRUE(tapPicture("daoju_jia.png"));
    EXPECT_EQ(data()->getShowAddNumberTimes(), 1) << "dismissed by the tap";
    EXPECT_EQ(model()->getLeftAddCnt(), 0);
    // 1 2 3 1 2 3 has no pair either: the game ends half a second after the addition.
    ASSERT_TRUE(stepUntilOver());
    EXPECT_EQ(data()->getExperUpdateNum(), 0);
    step(0.55);
    EXPECT_EQ(data()->getExperUpdateNum(), 10);
    EXPECT_TRUE(game->getUILayer());
    // The addition that dismissed the tip ended the game: the tip does not come back over the final
    // board, nor under the result layer.
    step(5.5);
    EXPECT_FALSE(screenShows("No pairs? Tap + to add numbers")) << screen();
    ASSERT_GE(stepUntil("UI_FinishLayer", 10.0), 0.0) << screen();
    step(1.0);
    EXPECT_FALSE(screenShows("No pairs? Tap + to add numbers")) << screen();
}

TEST_F(GameEnd, TheBonusChestWaitsForItsTurnAndTheThirdGame) {
    const struct {
        const char* name;
        int gamesBefore;
        int turns;  // "EndShowRewardTimes"
        int turnsAfter;
    } cases[] = {
        {"two turns to wait: one is used, no chest", 5, 2, 1},
        {"fewer than three games: no chest", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->setPlayTimes(c.gamesBefore);
        data()->setEndShowRewardTimes(c.turns);
        // This session has looked for an update already, and no star box is full: nothing stands
        // before the result layer's OK.
        UITaskCheckUpdate::needCheckUpdate = false;
        data()->setStarPreNum(0);
        ASSERT_TRUE(playToTheResultLayer()) << screen();
        for (double t = 0.0; t < 5.0 && !screenShows("OK"); t += 0.1) {
            step(0.1);
        }
        ASSERT_TRUE(tap("OK"));
        step(0.3);
        EXPECT_EQ(data()->getEndShowRewardTimes(), c.turnsAfter);
        EXPECT_FALSE(findKind("UI_EndShowReward")) << screen();
        step(1.0);
        EXPECT_NE(running(), nullptr) << "on to the next game";
        EXPECT_FALSE(model()->getIsGameOver());
    }
}

TEST_F(GameEnd, AtTheHighestLevelTheExperienceStopsAtAFullBar) {
    data()->setPlayerLevel(800);
    const int cap = ZTUtilities::getUpgradeNeedEx(-1);
    ASSERT_GT(cap, 0);
    data()->setExperUpdateNum(cap - 3);
    ASSERT_TRUE(playToTheResultLayer()) << screen();
    EXPECT_EQ(data()->getExperUpdateNum(), cap) << "not past a level's worth";
    EXPECT_EQ(data()->getPlayerLevel(), 800);
    EXPECT_FALSE(findKind("UI_LevelUpDialog"));
    const std::string dump = engine::ScreenText::dumpScreen();
    EXPECT_NE(dump.find("ProgressTimer"), std::string::npos);
    EXPECT_NE(dump.find("percent=100"), std::string::npos) << dump;
}

TEST_F(GameEnd, AChallengesResultLayersComeInTheirOrder) {
    const struct {
        const char* name;
        bool won;
        int before;   // other days of February won before this game
        bool replay;  // the played day was won before
        std::vector<int> modes;
        const char* trophy;  // "" for none
    } cases[] = {
        {"lost", false, 0, false, {4}, ""},
        {"another first win", true, 3, false, {1, 2}, ""},
        {"a replay", true, 3, true, {1, 2}, ""},
        {"the 10th win", true, 9, false, {1, 2, 3}, "You won the Bronze trophy!"},
        {"the 20th win", true, 19, false, {1, 2, 3}, "You won the Silver trophy!"},
        {"the last win of the month", true, 28, false, {1, 2, 3}, "You won the Gold trophy!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsMgr::getInstance()->cleanData();
        for (int day = 1, won = 0; won < c.before; ++day) {
            if (day != 10) {
                StatisticsMgr::getInstance()->setChallengeData(2024, 2, day, false);
                ++won;
            }
        }
        if (c.replay) {
            StatisticsMgr::getInstance()->setChallengeData(2024, 2, 10, false);
        }
        nextChallenge(2024, 2, 10);
        GameScene* game = openGame();
        step(4.0);  // past the target's opening tip
        board()->clearAllCubes();
        fill({"55", "123"});  // after the fives, no pair and no addition
        model()->setLeftAddCnt(0);
        settle();
        playTheLastPair();
        model()->setIsGameWin(c.won);
        ASSERT_TRUE(stepUntilOver()) << grid() << screen();
        // Each result layer as it comes, until the after-game screens.
        std::vector<int> modes;
        bool calendar = false;
        bool trophy = false;
        engine::Node* last = nullptr;
        for (double t = 0.0; t < 12.0 && !findKind("UI_FinishLayer"); t += 0.05) {
            step(0.05);
            auto* layer = dynamic_cast<UI_FinishChallengeLayer*>(findKind("UI_FinishChallengeLayer"));
            if (layer && layer != last) {
                modes.push_back(layer->getMode());
                EXPECT_EQ(layer->getLocalZOrder(), layer->getMode() == 3 ? 198 : 99);
                EXPECT_EQ(layer->getDelegate() != nullptr, layer->getMode() == 2);
            }
            last = layer;
            calendar = calendar || screenShows("Daily Challenge");
            trophy = trophy || (*c.trophy && screenShows(c.trophy));
        }
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(calendar, c.won && !c.replay) << "the crown's flight opens the month";
        EXPECT_EQ(trophy, *c.trophy != '\0');
        EXPECT_FALSE(game->getMapLayer()->isVisible()) << "the cells dropped";
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        step();
    }
}

}  // namespace
