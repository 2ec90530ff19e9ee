// The in-game bars as a player reads and taps them: what each kind of game shows, the settle style,
// the scores, the level and its experience, the way home and the buttons that stay inert.

#include "ingame/GameUILayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "daily/UI_DailyChallengeScene.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"
#include "gamescene/GameScene.h"
#include "ingame/UI_LevelUpDelegate.h"
#include "ingame/UI_LevelUpDialog.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

// Checks the in-game bars and the level-up dialog through what is on screen, in stored data and in
// analytics. A test usually prepares the stored data and language, starts a game, and only then
// builds the bars, which read that state. Changes to the model or the data reach the bars through
// calls such as updateScore or rewardExp, and step() then plays the animation to a chosen moment.
// Game choice, language, level and event counts are shared by the rows of a table, so loops reset
// them or compare with a count taken beforehand.
class GameUILayerTest : public GameFixture {
protected:
    // Language and level are put back before the base teardown, so that a test that changed them
    // does not decide what a later one shows.
    void TearDown() override {
        setLanguage("en");
        data()->setPlayerLevel(1);
        GameFixture::TearDown();
    }
    GameUILayer* bars() {
        GameUILayer* layer = show<GameUILayer>();
        step();
        return layer;
    }
    static engine::Node* shown(const std::string& text) { return engine::ScreenText::findByText(text); }
    // The experience bar's fill, from the text view ("percent=…").
    static float expPercent() {
        // Takes the first progress timer in the dump and the first percentage after it; 8 is the
        // length of "percent=". A missing timer or value gives -1, which no fill can equal, so the
        // comparison fails instead of parsing nonsense.
        const std::string dump = screen();
        const size_t at = dump.find("ProgressTimer");
        const size_t value = dump.find("percent=", at);
        return at == std::string::npos || value == std::string::npos ? -1.0f
                                                                     : std::stof(dump.substr(value + 8));
    }
};

TEST_F(GameUILayerTest, EachKindOfGameShowsItsTitlesAndScores) {
    struct Case {
        const char* kind;
        int game;  // 0 normal, 1 challenge, 2 postcard level 3, 3 challenge on a target-score board
        std::vector<std::string> shows;
        std::vector<std::string> hides;
        // The least number of labels reading "0". A normal game has two, its score and its best,
        // while a target-score challenge has only the score.
        int zeros;
    };
    const Case cases[] = {
        {"normal", 0, {"Score", "Best"}, {"March 14"}, 2},
        {"challenge", 1, {"March 14"}, {"Score", "Best"}, 0},
        {"postcard", 2, {"Level 3"}, {"Score", "Best"}, 0},
        {"challenge on a target-score board", 3, {"March 14", "Score"}, {"Best"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // These fields are static and outlive a row, so a challenge or postcard left in them could
        // choose the next row's game.
        GameDelegate::isActivityGameMode = false;
        GameDelegate::challengeYear = 0;
        switch (c.game) {
            case 0:
                startNormalGame();
                break;
            case 2:
                // The argument counts from 0, so 2 is the board titled "Level 3".
                startCollectGame(2);
                break;
            default:
                startChallenge(2024, 3, 14);
                break;
        }
        // The collect type has to be set before bars() runs, because the new layer picks its
        // titles from it.
        if (c.game == 1 || c.game == 3) {
            model()->setCollectType(c.game == 1 ? kCollectLeaves : kCollectTargetScore);
        }
        GameUILayer* layer = bars();
        for (const std::string& text : c.shows) {
            EXPECT_TRUE(screenShows(text)) << text << "\n" << screen();
        }
        for (const std::string& text : c.hides) {
            EXPECT_FALSE(screenShows(text)) << text;
        }
        const std::string dump = engine::ScreenText::dumpTree(layer);
        int zeros = 0;
        for (size_t at = dump.find("text=\"0\""); at != std::string::npos;
             at = dump.find("text=\"0\"", at + 1)) {
            ++zeros;
        }
        // The coin count of the game bar is one more "0" (a fresh player's coins are not 0).
        EXPECT_GE(zeros, c.zeros);
        // Bars without a score leave its position at the default (0, 0). A caller that aims an
        // effect at the score must expect that in a leaf challenge or a postcard level.
        EXPECT_EQ(layer->getScoreWorldPos() == engine::Vec2(), c.game == 1 || c.game == 2);
        // The text search covers the whole screen, so old bars left in place would answer for the
        // next row's titles.
        layer->removeFromParent();
    }
}

TEST_F(GameUILayerTest, RussianAndFrenchTitlesAreSmaller) {
    for (const char* code : {"ru", "fr", "en"}) {
        SCOPED_TRACE(code);
        // The language comes first because the bars take their text and font size from it when
        // they are built.
        setLanguage(code);
        startNormalGame();
        GameUILayer* layer = bars();
        auto* title = dynamic_cast<engine::Label*>(shown(LocalizedMgr::getLocalizedString("game_score")));
        ASSERT_TRUE(title) << screen();
        EXPECT_EQ(title->getFontSize(), std::string(code) == "en" ? 18.0f : 14.0f);
        // The smaller titles keep their size and may grow in height, while the English one is
        // shrunk to fit its box.
        EXPECT_EQ(title->getOverflow(), std::string(code) == "en" ? engine::Label::Overflow::Shrink
                                                                  : engine::Label::Overflow::ResizeHeight);
        layer->removeFromParent();
    }
}

TEST_F(GameUILayerTest, TheSettleStyleArrivesInTimeAndItsButtonsStayInert) {
    startNormalGame();
    GameUILayer* layer = bars();
    int calls = 0;
    layer->switchUIStyle(GameUILayer::kNormalStyle, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "the current style answers at once";

    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    layer->switchUIStyle(GameUILayer::kSettleStyle, [&calls] { ++calls; });
    // At 0.31 s the bars are in place but the callback is still to come; it follows by 0.41 s.
    // Code that waits for the callback therefore finds the settle bar fully in.
    step(0.31);
    EXPECT_EQ(layer->getTopUIRect().getMaxY(), visibleHeight) << "the settle bar is in";
    EXPECT_LT(layer->getBottomRect().getMaxY(), 1.0f) << "the bottom bar is away";
    EXPECT_TRUE(screenShows("Player")) << screen();
    EXPECT_EQ(calls, 1);
    step(0.1);
    EXPECT_EQ(calls, 2);

    const std::string before = screen();
    // The call needs its class name: the variable declared here is also called sounds and already
    // hides the function in its own initializer.
    const size_t sounds = GameFixture::sounds("sound/button.mp3");
    // True only says that the picture was found and touched. That the button does nothing is shown
    // afterwards by the unchanged number of button sounds.
    EXPECT_TRUE(tapPicture("shezhi.png"));
    EXPECT_TRUE(tapPicture("home_btn_jiahao.png"));
    step(0.5);
    EXPECT_EQ(GameFixture::sounds("sound/button.mp3"), sounds);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(),
              scene()->getChildrenCount())
        << "no dialog opened";
    EXPECT_NE(before.find("disabled"), std::string::npos);
}

TEST_F(GameUILayerTest, ScoresCountBelowTenThousandAndShareOneScale) {
    startNormalGame();
    GameUILayer* layer = bars();
    model()->setScore(9999.0f);
    // Below 10000 the number counts up over the second given, so the final value is absent at 0.5
    // s and present at 1.1 s.
    layer->updateScore(1.0f);
    step(0.5);
    EXPECT_FALSE(screenShows("9999"));
    step(0.6);
    EXPECT_TRUE(screenShows("9999")) << screen();

    const struct {
        float score;
        float best;
        const char* scoreText;
        // From 10000 on, the text is the value in thousands with two decimals: 999999 / 1000 =
        // 999.999, which rounds to 1000.00K. The second row pairs that wide text with a short
        // "12".
        const char* bestText;
    } cases[] = {{10000.0f, 999999.0f, "10.00K", "1000.00K"}, {12.0f, 999999.0f, "12", "1000.00K"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoreText);
        model()->setScore(c.score);
        // The best goes under the period the model is chasing, since that is the one the bar
        // displays.
        data()->setGameBestScoreByType(model()->getNowBestScoreType(), c.best);
        // From 10000 on a score is set at once; below it counts for the seconds given.
        layer->updateScore(c.score < 10000.0f ? 0.0f : 1.0f);
        step();
        engine::Node* score = shown(c.scoreText);
        engine::Node* best = shown(c.bestText);
        ASSERT_TRUE(score && best) << screen();
        // Both numbers take the smaller fitting scale, never above 0.7. So "12" is drawn as small
        // as "1000.00K" beside it, although it would fit larger.
        EXPECT_EQ(score->getScale(), best->getScale());
        EXPECT_LE(score->getScale(), 0.7f);
    }
}

TEST_F(GameUILayerTest, TheBestShownIsThatOfThePeriodTheGameChases) {
    // Today's best of 100 is the nearest: the bar shows it, not the all-time 500.
    const float bests[] = {100, 200, 300, 400, 500};
    // The period constants index the array directly, so they must run without a gap from today at
    // 0 to all time at 4.
    for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
        data()->setGameBestScoreByType(type, bests[type]);
    }
    // The bests are stored before the game starts, because the game chooses the period to chase
    // from them.
    startNormalGame();
    ASSERT_EQ(model()->getNowBestScoreType(), kBestScoreToday);
    bars();
    EXPECT_TRUE(shown("100")) << screen();
    EXPECT_FALSE(shown("500"));
}

TEST_F(GameUILayerTest, APeriodChangeFlipsTheBestTitleAndALanguageChangeDoesNot) {
    startNormalGame();
    model()->setNowBestScoreType(kBestScoreToday);
    GameUILayer* layer = bars();
    ASSERT_TRUE(screenShows("Today's Best")) << screen();
    model()->setNowBestScoreType(kBestScoreWeek);
    // The model's new period reaches the title through this call. The old text stays for the first
    // half of the flip, the new one is there by 0.3 s, and by 0.5 s the width is back to full.
    layer->updateScore(0.0f);
    step(0.1);
    EXPECT_TRUE(screenShows("Today's Best")) << "still flipping";
    step(0.2);
    EXPECT_TRUE(screenShows("Week's Best"));
    step(0.2);
    engine::Node* title = shown("Week's Best");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->getScaleX(), 1.0f, 0.001f);

    setLanguage("fr");
    layer->refreshLanguage();
    // No step comes before this check, so a language change has to replace the text within the
    // call itself, without a flip.
    EXPECT_FALSE(screenShows("Week's Best")) << "changed at once";
    EXPECT_TRUE(screenShows(LocalizedMgr::getLocalizedString("score_bestweek")));
}

TEST_F(GameUILayerTest, TheLevelShowsTheStoredShareOrTheOneGiven) {
    data()->setPlayerLevel(3);
    // A fifth of what level 4 needs is stored, so level 3 shows 20 percent. Whole-number division
    // can lose a little, hence the tolerance below.
    data()->setExperUpdateNum(ZTUtilities::getUpgradeNeedEx(4) / 5);
    startNormalGame();
    GameUILayer* layer = bars();
    layer->switchUIStyle(GameUILayer::kSettleStyle, nullptr);
    step(0.4);
    // Level 0 means the stored values: the 57 passed with it is ignored.
    layer->updateLevelAndExp(0, 57.0f);
    EXPECT_TRUE(screenShows("Lv.3")) << screen();
    EXPECT_NEAR(expPercent(), 20.0f, 0.01f);

    // 801 lies above the top level of 800 and is treated like 0, so the stored level and share
    // remain.
    layer->updateLevelAndExp(801, 50.0f);
    EXPECT_TRUE(screenShows("Lv.3"));
    EXPECT_NEAR(expPercent(), 20.0f, 0.01f);

    // A level within range is shown as given, and its share of 130 is cut to a full bar of 100.
    layer->updateLevelAndExp(5, 130.0f);
    EXPECT_TRUE(screenShows("Lv.5"));
    EXPECT_FALSE(screenShows("Lv.3"));
    EXPECT_EQ(expPercent(), 100.0f);
}

TEST_F(GameUILayerTest, BackLeavesTheGameTheWayItCameIn) {
    sendAnalytics();
    struct Case {
        const char* kind;
        int game;  // 0 normal, 1 challenge with earlier days to win, 2 postcard
        bool locked;
        const char* lands;  // the kind of node that comes up, "" for nothing
    };
    // The normal game comes last because it alone is saved with the score 37. Run earlier, its
    // save could still be in the store when the other rows check that theirs is absent.
    const Case cases[] = {
        {"postcard", 2, false, "UI_PostcardDialog"},
        {"locked board", 0, true, ""},
        {"challenge", 1, false, "UI_DailyChallengeScene"},
        {"normal", 0, false, "UI_HallScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GameDelegate::isActivityGameMode = false;
        GameDelegate::challengeYear = 0;
        // The game scene starts the game the delegate's fields name.
        data()->SetGuided(true);
        if (c.game == 1) {
            GameDelegate::challengeYear = 2024;
            GameDelegate::challengeMonth = 2;
            GameDelegate::challengeDay = 14;
        } else if (c.game == 2) {
            runActivity("\"type\": 0, \"levels\": [1, 2, 3]");
            GameDelegate::isActivityGameMode = true;
            GameDelegate::activityLevelId = 1;
        }
        GameScene* game = openGame();
        ASSERT_TRUE(game);
        // A challenge's target tip holds the board for its first seconds.
        step(4.0);
        settle();
        // Earlier rows have already sent this event, so each row compares with the count taken
        // just before its own tap.
        const size_t finishes = sentEvents("game_finish").size();
        model()->setScore(37.0f);
        // The lock is set only once the board has settled. Back must then be ignored altogether:
        // no event is sent and no other scene comes up.
        model()->setIsGameOver(c.locked);
        ASSERT_TRUE(tapPicture("fanhui.png")) << screen();
        step(0.5);
        if (!*c.lands) {
            EXPECT_EQ(sentEvents("game_finish").size(), finishes);
            EXPECT_EQ(screen().find("UI_HallScene"), std::string::npos);
            // The board is unlocked again before the loop moves on to a new game.
            model()->setIsGameOver(false);
            continue;
        }
        EXPECT_NE(screen().find(c.lands), std::string::npos) << screen();
        // Only a normal game is saved, as it was when the player left it.
        const std::string saved = store()->getString("GAME_DATA");
        // One comparison checks both directions: the normal game must have saved its 37, and the
        // others must not have.
        EXPECT_EQ(saved.find("\"score\":37.0") != std::string::npos, c.game == 0) << saved;
        ASSERT_EQ(sentEvents("game_finish").size(), finishes + 1);
        EXPECT_NE(sentEvents("game_finish").back().find("\"end_type\":\"home\""), std::string::npos);
        if (c.game == 1) {
            auto* calendar = onRunningScene<UI_DailyChallengeScene>();
            ASSERT_TRUE(calendar);
            EXPECT_TRUE(calendar->getIsFinshPop());
        }
    }
}

TEST_F(GameUILayerTest, TheExperienceBarFillsThroughEachLevelItCovers) {
    data()->setPlayerLevel(5);
    const int need6 = ZTUtilities::getUpgradeNeedEx(6);
    const int need7 = ZTUtilities::getUpgradeNeedEx(7);
    const int need8 = ZTUtilities::getUpgradeNeedEx(8);
    // Two fifths of what level 6 needs puts the bar at 40 percent, which is where the fill starts.
    data()->setExperUpdateNum(need6 * 2 / 5);
    startNormalGame();
    GameUILayer* layer = bars();
    layer->switchUIStyle(GameUILayer::kSettleStyle, nullptr);
    step(0.4);
    ASSERT_NEAR(expPercent(), 40.0f, 0.01f);

    // Two levels' worth and a quarter of the third stored before the flight, as a game's end does.
    data()->setExperUpdateNum(need6 + need7 + need8 / 4);
    int arrived = 0;
    std::vector<int> levels;
    // The first callback marks the arrival at 1.5 s. The bar then fills at 100 percent a second:
    // 40 to 100 by 2.1 s, a full level by 3.1 s, and the last quarter by 3.35 s. The second
    // callback runs once, after all of that.
    layer->rewardExp(
        10, [&arrived] { ++arrived; }, [&levels](int gained) { levels.push_back(gained); });
    step(1.45);
    EXPECT_EQ(arrived, 0);
    step(0.05);
    EXPECT_EQ(arrived, 1) << "1.5 s after the call";
    // At 1.8 s in all, 0.3 s of filling has added 30 to the 40.
    step(0.3);
    EXPECT_NEAR(expPercent(), 70.0f, 2.0f) << "40 to 100 in 0.6 s";
    EXPECT_FALSE(screenShows("Lv.6"));
    // 2.15 s is just past the first full bar, so the level has changed and the fill has begun
    // again from 0.
    step(0.35);
    EXPECT_TRUE(screenShows("Lv.6")) << screen();
    step(0.5);
    EXPECT_NEAR(expPercent(), 55.0f, 2.0f) << "0 to 100 in 1 s";
    step(0.5);
    EXPECT_TRUE(screenShows("Lv.7"));
    // Two levels have been passed, but nothing is reported until the last part is filled, and then
    // as one total of 2.
    EXPECT_TRUE(levels.empty());
    step(0.3);
    EXPECT_NEAR(expPercent(), static_cast<float>(need8 / 4) * 100.0f / static_cast<float>(need8), 0.01f);
    EXPECT_EQ(levels, std::vector<int>({2}));
    EXPECT_EQ(data()->getPlayerLevel(), 5) << "the flight shows, it does not store";

    // At the top level nothing is counted.
    data()->setPlayerLevel(800);
    data()->setExperUpdateNum(1000);
    // The total is still reported, as 0, so code waiting for it goes on. The arrival callback may
    // be null.
    layer->rewardExp(10, nullptr, [&levels](int gained) { levels.push_back(gained); });
    step(3.0);
    EXPECT_EQ(levels, std::vector<int>({2, 0}));
}

class LevelUpDelegate final : public UI_LevelUpDelegate {
public:
    void LevelUpSuccess() override { ++calls; }
    int calls = 0;
};

TEST_F(GameUILayerTest, TheLevelUpDialogStoresTheLevelAndTellsItsOpenerOnce) {
    sendAnalytics();
    const struct {
        int level;
        const char* line;
        int stored;
    } cases[] = {{1, "LEVEL 2", 2}, {800, "LEVEL 800", 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        data()->setPlayerLevel(c.level);
        const int need = ZTUtilities::getUpgradeNeedEx(-1);
        // The extra 3 must survive: the need is taken off and 3 remains, even at level 800 where
        // the level does not rise.
        data()->setExperUpdateNum(need + 3);
        LevelUpDelegate opener;
        const size_t pops = notificationCount(EVENT_DIALOG_POP);
        const size_t popSounds = sounds("sound/popDialog.mp3");
        const size_t buttonSounds = sounds("sound/button.mp3");
        UI_LevelUpDialog* dialog = show<UI_LevelUpDialog>(&opener);
        step(0.3);
        EXPECT_TRUE(screenShows("Level Up!")) << screen();
        EXPECT_TRUE(screenShows(c.line));
        // A plain layer: no dialog notification, no pop sound (the game's play time runs on).
        EXPECT_EQ(notificationCount(EVENT_DIALOG_POP), pops);
        EXPECT_EQ(sounds("sound/popDialog.mp3"), popSounds);
        // Level and experience are stored as the dialog opens, before OK is tapped, so the gain
        // does not depend on how the dialog is left.
        EXPECT_EQ(data()->getPlayerLevel(), c.stored);
        EXPECT_EQ(data()->getExperUpdateNum(), 3);
        ASSERT_FALSE(sentEvents("levelup").empty());
        EXPECT_NE(sentEvents("levelup").back().find("after_level"), std::string::npos);
        ASSERT_TRUE(tap("OK"));
        // The second tap lands while the dialog is closing. Its result is not checked; what
        // matters is that the opener is still told only once.
        tap("OK");
        step(0.25);
        EXPECT_EQ(opener.calls, 0) << "after the close animation";
        step(0.1);
        EXPECT_EQ(opener.calls, 1);
        EXPECT_EQ(sounds("sound/button.mp3"), buttonSounds) << "the confirm closes without a sound";
        step(0.5);
        EXPECT_FALSE(screenShows("Level Up!"));
        EXPECT_EQ(opener.calls, 1);
        (void)dialog;
    }
}

TEST_F(GameUILayerTest, InJapaneseTheLevelLineGoesAboveTheReachedLine) {
    for (const char* code : {"en", "ja"}) {
        SCOPED_TRACE(code);
        setLanguage(code);
        LevelUpDelegate opener;
        UI_LevelUpDialog* dialog = show<UI_LevelUpDialog>(&opener);
        step(0.3);
        engine::Node* reach = shown(LocalizedMgr::getLocalizedString("upgrade_reach"));
        // This line also carries the level number, as in "LEVEL 2", so only a part of its text can
        // be matched.
        engine::Node* line = engine::ScreenText::findByText(LocalizedMgr::getLocalizedString("upgrade_LEVEL"),
                                                            nullptr, engine::ScreenText::Match::Contains);
        ASSERT_TRUE(reach && line) << screen();
        // World y grows upwards, so the greater value is the higher line. Comparing with the
        // language check also demands the opposite order in English.
        EXPECT_EQ(line->getWorldPosition().y > reach->getWorldPosition().y, std::string(code) == "ja");
        dialog->removeFromParent();
    }
}

}  // namespace
