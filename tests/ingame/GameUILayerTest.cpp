// The in-game bars as a player reads and taps them: what each kind of game shows, the settle style,
// the scores, the level and its experience, the way home and the buttons that stay inert.

#include "ingame/GameUILayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

class GameUILayerTest : public GameFixture {
protected:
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
        GameDelegate::isActivityGameMode = false;
        GameDelegate::challengeYear = 0;
        switch (c.game) {
            case 0: startNormalGame(); break;
            case 2: startCollectGame(2); break;
            default: startChallenge(2024, 3, 14); break;
        }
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
        for (size_t at = dump.find("text=\"0\""); at != std::string::npos; at = dump.find("text=\"0\"", at + 1)) {
            ++zeros;
        }
        // The coin count of the game bar is one more "0" (a fresh player's coins are not 0).
        EXPECT_GE(zeros, c.zeros);
        EXPECT_EQ(layer->getScoreWorldPos() == engine::Vec2(), c.game == 1 || c.game == 2);
        layer->removeFromParent();
    }
}

TEST_F(GameUILayerTest, RussianAndFrenchTitlesAreSmaller) {
    for (const char* code : {"ru", "fr", "en"}) {
        SCOPED_TRACE(code);
        setLanguage(code);
        startNormalGame();
        GameUILayer* layer = bars();
        auto* title = dynamic_cast<engine::Label*>(shown(LocalizedMgr::getLocalizedString("game_score")));
        ASSERT_TRUE(title) << screen();
        EXPECT_EQ(title->getFontSize(), std::string(code) == "en" ? 18.0f : 14.0f);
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
    step(0.31);
    EXPECT_EQ(layer->getTopUIRect().getMaxY(), visibleHeight) << "the settle bar is in";
    EXPECT_LT(layer->getBottomRect().getMaxY(), 1.0f) << "the bottom bar is away";
    EXPECT_TRUE(screenShows("Player")) << screen();
    EXPECT_EQ(calls, 1);
    step(0.1);
    EXPECT_EQ(calls, 2);

    const std::string before = screen();
    const size_t sounds = GameFixture::sounds("sound/button.mp3");
    EXPECT_TRUE(tapPicture("shezhi.png"));
    EXPECT_TRUE(tapPicture("home_btn_jiahao.png"));
    step(0.5);
    EXPECT_EQ(GameFixture::sounds("sound/button.mp3"), sounds);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(),
              scene()->getChildrenCount()) << "no dialog opened";
    EXPECT_NE(before.find("disabled"), std::string::npos);
}

TEST_F(GameUILayerTest, ScoresCountBelowTenThousandAndShareOneScale) {
    startNormalGame();
    GameUILayer* layer = bars();
    model()->setScore(9999.0f);
    layer->updateScore(1.0f);
    step(0.5);
    EXPECT_FALSE(screenShows("9999"));
    step(0.6);
    EXPECT_TRUE(screenShows("9999")) << screen();

    const struct {
        float score;
        float best;
        const char* scoreText;
        const char* bestText;
    } cases[] = {{10000.0f, 999999.0f, "10.00K", "1000.00K"}, {12.0f, 999999.0f, "12", "1000.00K"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoreText);
        model()->setScore(c.score);
        data()->setGameBestScoreByType(model()->getNowBestScoreType(), c.best);
        // From 10000 on a score is set at once; below it counts for the seconds given.
        layer->updateScore(c.score < 10000.0f ? 0.0f : 1.0f);
        step();
        engine::Node* score = shown(c.scoreText);
        engine::Node* best = shown(c.bestText);
        ASSERT_TRUE(score && best) << screen();
        EXPECT_EQ(score->getScale(), best->getScale());
        EXPECT_LE(score->getScale(), 0.7f);
    }
}

TEST_F(GameUILayerTest, APeriodChangeFlipsTheBestTitleAndALanguageChangeDoesNot) {
    startNormalGame();
    model()->setNowBestScoreType(kBestScoreToday);
    GameUILayer* layer = bars();
    ASSERT_TRUE(screenShows("Today's Best")) << screen();
    model()->setNowBestScoreType(kBestScoreWeek);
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
    EXPECT_FALSE(screenShows("Week's Best")) << "changed at once";
    EXPECT_TRUE(screenShows(LocalizedMgr::getLocalizedString("score_bestweek")));
}

TEST_F(GameUILayerTest, TheLevelShowsTheStoredShareOrTheOneGiven) {
    data()->setPlayerLevel(3);
    data()->setExperUpdateNum(ZTUtilities::getUpgradeNeedEx(4) / 5);
    startNormalGame();
    GameUILayer* layer = bars();
    layer->switchUIStyle(GameUILayer::kSettleStyle, nullptr);
    step(0.4);
    layer->updateLevelAndExp(0, 57.0f);
    EXPECT_TRUE(screenShows("Lv.3")) << screen();
    EXPECT_NEAR(expPercent(), 20.0f, 0.01f);

    layer->updateLevelAndExp(801, 50.0f);
    EXPECT_TRUE(screenShows("Lv.3"));
    EXPECT_NEAR(expPercent(), 20.0f, 0.01f);

    layer->updateLevelAndExp(5, 130.0f);
    EXPECT_TRUE(screenShows("Lv.5"));
    EXPECT_FALSE(screenShows("Lv.3"));
    EXPECT_EQ(expPercent(), 100.0f);
}

}  // namespace
