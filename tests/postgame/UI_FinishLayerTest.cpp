// The result layer and the star box as a player meets them without ads: the title, the score or the
// collected count, the best, the stamps and crowns, the statistics button, the star flying into the
// bar and the box it opens, the box's rewards and its claim, the continue button and the more-games
// row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "board/GameCollectType.h"
#include "board/GameModel.h"
#include "engine/textview/ScreenText.h"
#include "hall/UI_StatisticsDialog.h"
#include "postgame/UITaskStarMove.h"
#include "postgame/UI_FinishLayer.h"
#include "postgame/UI_StarBoxDialog.h"
#include "sdk/config/AppMoreItem.h"
#include "tests/postgame/ResultOpeners.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::ScreenText;
using resultopeners::BoxOpener;
using testsupport::GameFixture;
using Scene = resultopeners::GameSceneStandIn;

// Plays the result layer and the star box with no ads and checks labels, timing, sounds and stored
// player data. ResultLayer starts a game with an empty two-star bar, and its open() builds the
// layer from the model and hands it the scene to tell. A layer settles coins, star and failure
// counts once for each game end, so the tests that loop over these values start a new game for
// each case. StarBox shows the box directly, without a layer, and MoreGames reuses ResultLayer
// with a list of other games set through ZTUtilities.
class ResultLayer : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        startNormalGame();
        data()->setStarPreNum(0);
        data()->setOpenStarBoxTimes(0);
    }
    // The challenge flag, date and target come from the model, so the game or challenge has to be
    // started first. Score, coins, bests and the win are passed in by the test; a won challenge
    // therefore sets the win here and in the model.
    UI_FinishLayer* open(int score, bool allBest = false, bool dayBest = false, bool win = false,
                         int coins = 0) {
        UI_FinishLayer* layer =
            show<UI_FinishLayer>(score, coins, allBest, dayBest, 75.0f, 0.0, model()->getIsChallenge(), win,
                                 model()->getChallengeYear(), model()->getChallengeMonth(),
                                 model()->getChallengeDay(), model()->getChallengeTarget());
        if (layer) {
            layer->setDelegate(&scene_);
        }
        return layer;
    }
    Scene scene_;
};

TEST_F(ResultLayer, ANormalGameShowsItsScoreAndBestAndItsStampLandsAfterAFewTenths) {
    // The stored best is above the score of 864, so the label has to show 2500 even with the day's
    // best flagged.
    data()->setGameBestScoreByType(kBestScoreAllTime, 2500.0f);
    const size_t seals = sounds("sound/knock_seal.mp3");
    const size_t opens = sounds("sound/upgrade.mp3");
    UI_FinishLayer* layer = open(864, false, true);
    ASSERT_TRUE(layer);
    EXPECT_TRUE(screenShows("Score")) << screen();
    EXPECT_TRUE(screenShows("864"));
    EXPECT_TRUE(screenShows("Best 2500")) << screen();
    engine::Node* stamp = ScreenText::findByPicture("finish/besttoday.png");
    EXPECT_FALSE(stamp) << "hidden until it lands";
    // 0.25 s and then 0.35 s bracket the moment the stamp appears. The two sounds are checked
    // later, at 0.6 s.
    step(0.25);
    EXPECT_FALSE(ScreenText::findByPicture("finish/besttoday.png"));
    step(0.1);
    EXPECT_TRUE(ScreenText::findByPicture("finish/besttoday.png"));
    step(0.25);
    EXPECT_EQ(sounds("sound/knock_seal.mp3"), seals + 1);
    EXPECT_EQ(sounds("sound/upgrade.mp3"), opens + 1);
}

TEST_F(ResultLayer, AWonCollectChallengeOfTodayShowsTheCountAgainstTheTargetAndTheCrown) {
    const struct {
        int day;
        bool win;
        const char* crown;  // "" for none
    } cases[] = {{14, true, "finish/huangguan1.png"}, {13, true, "finish/huangguan2.png"}, {14, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        startChallenge(2024, 2, c.day);
        // Fixes what is collected, so the icon looked up below does not depend on what the
        // challenge of that day asks for.
        model()->setCollectType(kCollectLeaves);
        model()->setIsGameWin(c.win);
        const int target = model()->getChallengeTarget();
        // Keeps the count of 7 below the target in each case, so the label is a true part count
        // such as 7/8.
        ASSERT_GE(target, 8);
        UI_FinishLayer* layer = open(7, false, false, c.win);
        ASSERT_TRUE(layer);
        const std::string shown = "7/" + std::to_string(target);
        EXPECT_TRUE(screenShows(shown)) << screen();
        EXPECT_TRUE(screenShows("Target"));
        EXPECT_FALSE(screenShows("Best"));
        engine::Node* icon = ScreenText::findByPicture("spines/shuye.png");
        engine::Node* score = ScreenText::findByText(shown);
        ASSERT_TRUE(score);
        engine::Node* panel = score->getParent();
        // The icon sits at 40 percent of the panel's width less 70, and 20 further right without a
        // win, when no tick is shown. On a panel 600 wide that is 170 for a win and 190 otherwise.
        const float iconX = panel->getContentSize().width * 0.4f - 70.0f + (c.win ? 0.0f : 20.0f);
        // The collect icon may be a plain picture or a node known only by its tag, and the same
        // position is required of either.
        if (icon) {
            EXPECT_FLOAT_EQ(icon->getPositionX(), iconX);
        } else {
            engine::Node* tagged = panel->getChildByTag(100);
            ASSERT_TRUE(tagged) << "the collect icon";
            EXPECT_FLOAT_EQ(tagged->getPositionX(), iconX);
        }
        EXPECT_FALSE(ScreenText::findByPicture("finish/tongjianniu.png")) << "no statistics in a challenge";
        EXPECT_EQ(ScreenText::findByPicture("UI/common/duihao.png") != nullptr, c.win);
        step(0.35);
        if (*c.crown) {
            EXPECT_TRUE(ScreenText::findByPicture(c.crown)) << screen();
        } else {
            EXPECT_FALSE(ScreenText::findByPicture("finish/huangguan1.png"));
        }
        // Takes the layer away at once, so the lookups of the next case cannot find this one's
        // labels and crown.
        layer->removeFromParent();
    }
}

TEST_F(ResultLayer, ABrokenWeeklyBestTitlesTheLayer) {
    model()->setBreakBestScoreType(static_cast<GameBestScoreType>(1));
    ASSERT_FALSE(model()->getBreakBestShowString().empty());
    // The key is read from the model and not written out, so the expected title follows whatever
    // the model gives for this type.
    const std::string key = model()->getBreakBestShowString();
    open(900);
    step(0.9);
    EXPECT_TRUE(screenShows(LocalizedMgr::getLocalizedString(key))) << key << "\n" << screen();
}

TEST_F(ResultLayer, AMissingBonusVideoAndAFailedFlipLoadAreCountedAsTheLayerOpens) {
    // No video is ready here. A counted bonus-video failure asks for the next lower grade at once (from
    // grade 2 on); a flip failure stays counted while the flip grade is 1.
    const struct {
        int bonusGrade;
        int flipsLeft;
        bool flipFailed;
        int gradeAfter;
        int videoFailures;
        int flipFailures;
    } cases[] = {{2, 1, true, 1, 0, 1}, {1, 1, true, 1, 1, 1}, {0, 0, true, 0, 0, 0}, {1, 2, false, 1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bonusGrade << " " << c.flipsLeft << " " << c.flipFailed);
        startNormalGame();  // each case ends a game of its own
        data()->setcurrentBounsVideoType(c.bonusGrade);
        data()->resetBounsVideoFailTimes();
        // Held at 1 in each case, the grade at which a flip failure remains in the count and can
        // be read.
        data()->setcurrentFlipInterType(1);
        data()->setFlipInterTodayLastTimes(c.flipsLeft);
        data()->setCurrentLevelFlipLoadFailed(c.flipFailed);
        data()->resetFlipInterFailTimes();
        UI_FinishLayer* layer = open(100);
        EXPECT_EQ(data()->getcurrentBounsVideoType(), c.gradeAfter);
        EXPECT_EQ(data()->getCurrentBounsVideoFailTimes(), c.videoFailures);
        EXPECT_EQ(data()->getCurrentFlipInterFailTimes(), c.flipFailures);
        if (layer) {
            layer->removeFromParent();
        }
    }
}

// Builds the layer twice for one game end and once for the next, and compares the totals after
// each.
TEST_F(ResultLayer, ALayerBuiltAgainForTheSameGameEndGrantsNothingMore) {
    // No video is ready and a flip load failed: each settled game end counts one failure of each.
    data()->setcurrentBounsVideoType(1);
    data()->resetBounsVideoFailTimes();
    data()->setcurrentFlipInterType(1);
    data()->setFlipInterTodayLastTimes(1);
    data()->setCurrentLevelFlipLoadFailed(true);
    data()->resetFlipInterFailTimes();
    const int coins = data()->getCurrentCoins();
    // The coins are the gain since the start of the test, while the other three are plain totals,
    // which work as gains because they begin at 0.
    struct Granted {
        int coins, stars, videoFailures, flipFailures;
    };
    // Captures by reference and asks data() at each call, so it gives the state at that moment.
    const auto granted = [&] {
        return Granted{data()->getCurrentCoins() - coins, data()->getStarPreNum(),
                       data()->getCurrentBounsVideoFailTimes(), data()->getCurrentFlipInterFailTimes()};
    };
    const auto expectGranted = [&](const Granted& want) {
        const Granted got = granted();
        EXPECT_EQ(got.coins, want.coins);
        EXPECT_EQ(got.stars, want.stars);
        EXPECT_EQ(got.videoFailures, want.videoFailures);
        EXPECT_EQ(got.flipFailures, want.flipFailures);
    };

    UI_FinishLayer* first = open(864, false, false, false, 40);
    ASSERT_TRUE(first);
    // One game end is worth the 40 coins passed in, one star and one failure of each kind.
    expectGranted({40, 1, 1, 1});
    step(0.3);
    EXPECT_TRUE(screenShows("864")) << screen();
    EXPECT_TRUE(screenShows("0/2"));
    // Removed 0.3 s in, long before its star lands, so the bar has not yet counted the star that
    // is already stored.
    first->removeFromParent();
    step();

    {
        // The block ends this trace before the next one begins; otherwise failures in the last
        // part would carry both messages.
        SCOPED_TRACE("built again for the same end");
        UI_FinishLayer* again = open(864, false, false, false, 40);
        ASSERT_TRUE(again);
        // The same totals as after the first layer: the game end is settled already, and only the
        // display is built again.
        expectGranted({40, 1, 1, 1});
        step(0.3);
        EXPECT_TRUE(screenShows("864")) << "the same result\n" << screen();
        EXPECT_TRUE(screenShows("0/2"));
        // 2.1 s in all, past the landing of the star.
        step(1.8);
        EXPECT_TRUE(screenShows("1/2")) << "the star already stored lands as before\n" << screen();
        again->removeFromParent();
        step();
    }

    SCOPED_TRACE("the next game's end");
    startNormalGame();
    ASSERT_TRUE(open(864, false, false, false, 40));
    // Totals over two game ends, so each number is twice that of the first: 40 and 40 make 80
    // coins.
    expectGranted({80, 2, 2, 2});
}

TEST_F(ResultLayer, StatisticsOpenOnlyAfterTwoSeconds) {
    open(100);
    step(1.5);
    // The tap does reach the button at 1.5 s; what is held back is the dialog. After the next
    // steps the layer is just over 2 s old and the same tap opens it.
    ASSERT_TRUE(tapPicture("finish/tongjianniu.png"));
    step();
    EXPECT_FALSE(onRunningScene<UI_StatisticsDialog>()) << "taps of the first two seconds do nothing";
    step(0.6);
    ASSERT_TRUE(tapPicture("finish/tongjianniu.png"));
    step();
    EXPECT_TRUE(onRunningScene<UI_StatisticsDialog>()) << screen();
}

TEST_F(ResultLayer, EachLayerStoresOneStarAndTheFullBarOpensTheStarBox) {
    // The bar holds 2 stars before the first opening and 4 after it. In the second row the new
    // star makes 2/2, the box takes both stars and counts an opening, and the bar then reads 0/4.
    const struct {
        int stored;
        int openings;
        const char* before;
        const char* after;
        bool box;
        const char* refreshed;
    } cases[] = {
        {0, 0, "0/2", "1/2", false, "1/2"},
        {1, 0, "1/2", "2/2", true, "0/4"},
        {3, 1, "3/4", "4/4", true, "0/4"},
        {1, 1, "1/4", "2/4", false, "2/4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        startNormalGame();  // each case ends a game of its own
        data()->setStarPreNum(c.stored);
        data()->setOpenStarBoxTimes(c.openings);
        Scene scene;
        UI_FinishLayer* layer = open(100);
        layer->setDelegate(&scene);
        // The star is stored as the layer opens. The bar still shows the old count, because the
        // flag and number below mark one star as flying.
        EXPECT_EQ(data()->getStarPreNum(), c.stored + 1);
        EXPECT_TRUE(UITaskStarMove::bCollectStar);
        EXPECT_EQ(UITaskStarMove::collectStarNum, 1);
        EXPECT_TRUE(screenShows(c.before)) << screen();
        // 1.7 s and then 1.9 s bracket the landing, which raises the shown count, clears the flag
        // and opens a box if the bar is full.
        step(1.7);
        EXPECT_FALSE(screenShows("OK")) << "no button while the star flies";
        EXPECT_FALSE(onRunningScene<UI_StarBoxDialog>());
        step(0.2);
        EXPECT_TRUE(screenShows(c.after)) << screen();
        EXPECT_FALSE(UITaskStarMove::bCollectStar);
        EXPECT_EQ(UITaskStarMove::collectStarNum, 0);
        EXPECT_EQ(sounds("sound/starBox.mp3") > 0, true);
        EXPECT_EQ(onRunningScene<UI_StarBoxDialog>() != nullptr, c.box);
        if (c.box) {
            // The claim button appears only after the cards, so the box needs this time before it
            // can be tapped.
            step(3.0);
            EXPECT_FALSE(screenShows("OK")) << "no button before the box has left";
            ASSERT_TRUE(tap("Claim")) << screen();
            // One second after the claim the box is still on its way out, and it has left by 1.4
            // s. Only then may the continue button come.
            step(1.0);
            EXPECT_FALSE(screenShows("OK"));
            step(0.4);
            EXPECT_FALSE(onRunningScene<UI_StarBoxDialog>());
        }
        step(0.4);
        EXPECT_TRUE(screenShows(c.refreshed)) << screen();
        ASSERT_TRUE(tap("OK")) << screen();
        tap("OK");
        step(0.35);
        EXPECT_EQ(scene.closes, std::vector<std::string>{"0 0"}) << "one close, no video without ads";
    }
}

class StarBox : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
    }
};

// Opens the box for three stored states and follows it from the grant at opening, through the
// cards and the claim, to its leaving.
TEST_F(StarBox, TheFirstBoxGivesOneHintAndTwoCoinSlotsLaterOnesThreeCoinSlots) {
    // A coin slot gives 15 to 25, so two slots range from 30 to 50 and three from 45 to 75. The
    // price is the full bar: 5 stored with a bar of 4 leaves 1, and 2 stored with a bar of 2
    // leaves 0.
    const struct {
        int openings;
        int stored;
        int hints;
        int coinsLow;
        int coinsHigh;
        int storedAfter;
    } cases[] = {{0, 2, 1, 30, 50, 0}, {1, 5, 0, 45, 75, 1}, {4, 4, 0, 45, 75, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openings);
        data()->setOpenStarBoxTimes(c.openings);
        // Keeps flag 3 in step with the openings: not done for the first box, done for later ones.
        // Opening the box sets it, as checked below.
        data()->setUIToolTipDone(3, c.openings > 0);
        data()->setStarPreNum(c.stored);
        const int coins = data()->getCurrentCoins();
        const int hints = data()->getGamePropTipsNum();
        const size_t unlocks = sentEvents("treasure_unlock").size();
        sendAnalytics();
        BoxOpener opener;
        UI_StarBoxDialog* box = show<UI_StarBoxDialog>(&opener, true);
        ASSERT_TRUE(box);
        const resultrules::RewardSlots slots = box->getSlots();
        EXPECT_EQ(resultrules::hintsOf(slots), c.hints);
        const int won = resultrules::coinsOf(slots);
        EXPECT_GE(won, c.coinsLow);
        EXPECT_LE(won, c.coinsHigh);
        EXPECT_EQ(data()->getCurrentCoins(), coins + won) << "granted as it opens";
        EXPECT_EQ(data()->getGamePropTipsNum(), hints + c.hints);
        EXPECT_EQ(data()->getStarPreNum(), c.storedAfter);
        EXPECT_EQ(data()->getOpenStarBoxTimes(), c.openings + 1);
        EXPECT_TRUE(data()->getUIToolTipDone(3));
        const std::vector<std::string> events = sentEvents("treasure_unlock");
        ASSERT_EQ(events.size(), unlocks + 1);
        // The event carries its numbers as quoted strings, so the quotes are part of the search
        // and 4 cannot match 45.
        EXPECT_NE(events.back().find("\"coin\":\"" + std::to_string(won) + "\""), std::string::npos)
            << events.back();
        EXPECT_NE(events.back().find("\"tool\":\"" + std::to_string(c.hints) + "\""), std::string::npos);
        EXPECT_TRUE(screenShows("Star Box")) << screen();
        for (const resultrules::RewardSlot& slot : slots) {
            EXPECT_TRUE(screenShows("+" + std::to_string(slot.amount)));
        }
        EXPECT_FALSE(screenShows("Claim")) << "the claim waits for the cards";
        step(2.0);
        // Three cards make three sounds, and the count runs on over the cases, so it has to be a
        // multiple of three.
        EXPECT_EQ(sounds("sound/starBoxCard.mp3") % 3, 0u);
        ASSERT_TRUE(screenShows("Claim")) << screen();
        EXPECT_FALSE(screenShows("x3")) << "no video without ads";
        EXPECT_FLOAT_EQ(ScreenText::findByPicture("UI/challenge/diban.png")->getContentSize().height, 960.0f);
        EXPECT_FLOAT_EQ(ScreenText::findByPicture("UI/setting/anniu_green.png")->getPositionY(), 190.0f);
        const size_t changes = notificationCount(gamenotifications::kCoinsChanged);
        ASSERT_TRUE(tap("Claim"));
        // The box is leaving by now, and a second tap must not tell the opener again.
        tap("Claim");
        EXPECT_EQ(opener.claimed, 1);
        // One notification for each coin slot: two for the box with a hint, three for the others.
        EXPECT_EQ(notificationCount(gamenotifications::kCoinsChanged), changes + (c.hints ? 2u : 3u));
        EXPECT_EQ(data()->getCurrentCoins(), coins + won) << "the claim only flies the coins";
        step(1.4);
        EXPECT_EQ(opener.closed, 1);
        EXPECT_FALSE(screenShows("Star Box"));
        // Waits well past the box's leaving, so a late second call to the opener would show up in
        // the counts.
        step(2.0);
        EXPECT_EQ(opener.claimed, 1);
        EXPECT_EQ(opener.closed, 1);
    }
}

TEST_F(StarBox, TheProgressViewClosesWithItsCloseButton) {
    BoxOpener opener;
    const int coins = data()->getCurrentCoins();
    // With false the box only shows the progress: it grants no coins, and leaving it reports a
    // close without a claim.
    show<UI_StarBoxDialog>(&opener, false);
    step(0.3);
    EXPECT_EQ(data()->getCurrentCoins(), coins);
    ASSERT_TRUE(tapPicture("UI/common/x.png"));
    step(0.4);
    EXPECT_EQ(opener.closed, 1);
    EXPECT_EQ(opener.claimed, 0);
    EXPECT_FALSE(screenShows("Star Box"));
}

class MoreGames : public ResultLayer {
protected:
    void SetUp() override {
        ResultLayer::SetUp();
        data()->setPlayTimes(6);
    }
    static nimbo::AppMoreItem game(const std::string& name, const std::string& icon) {
        nimbo::AppMoreItem item;
        item.setName(name);
        // No image address is set, so the row has only the name to show for these games.
        item.setPackage("com.example." + name);
        (void)icon;
        return item;
    }
};

TEST_F(MoreGames, TheRowShowsFromItsStartLevelWithTheListsNames) {
    // By default the row appears from 5 games played and is absent at 4. A start level of 0 turns
    // it off even at 9.
    const struct {
        int played;
        const char* settings;
        size_t items;
        bool row;
    } cases[] = {
        {4, "", 4, false},
        {5, "", 4, true},
        {9, R"({"06_MoreStartLevel": 0})", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        setGameSettings(c.settings);
        data()->setPlayTimes(c.played);
        std::vector<nimbo::AppMoreItem> list;
        for (size_t i = 0; i < c.items; ++i) {
            list.push_back(game("Game" + std::to_string(i), ""));
        }
        ZTUtilities::getInstance()->setMore(list);
        UI_FinishLayer* layer = open(100);
        step(0.5);
        engine::Node* panel = ScreenText::findByPicture("finish/diban1.png");
        ASSERT_TRUE(panel);
        // With the row the panel gets 50 shorter and the star bar moves up from 250 to 450, which
        // frees the space beneath for the games.
        EXPECT_FLOAT_EQ(panel->getContentSize().height, c.row ? 350.0f : 400.0f);
        EXPECT_FLOAT_EQ(ScreenText::findByPicture("UI/getstar/jindutiao2.png")->getPositionY(),
                        c.row ? 450.0f : 250.0f);
        EXPECT_EQ(ScreenText::findByPicture("finish/diban3.png") != nullptr, c.row);
        EXPECT_EQ(screenShows("Game0"), c.row) << screen();
        layer->removeFromParent();
    }
}

}  // namespace
