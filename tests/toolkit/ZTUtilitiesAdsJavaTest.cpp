// The ad gating rules on a set clock, with the desktop host's ads sandbox answering which ads are ready
// at which grade: the general switch, the interstitial gates and their cool-downs, the reward rules,
// the big-banner slot and the bonus-video offer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "sdk/config/AppConfigItem.h"
#include "sdk/config/AppConfigManagerAux.h"
#include "sdk/stats/Sta.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/FillRecords.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZTUtilities.h"

namespace {

using jvm::JavaArgs;
using testsupport::FillRecords;
using testsupport::GameFixture;

class AdGating : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
    }
    static void ready(const char* kind, int grades) { adssandbox::ready(kind, grades); }
    // How many times the interstitial placement was asked for since the last call: one per reported miss.
    static size_t missesReported() {
        size_t misses = 0;
        for (const jvm::JavaCall& call : jvm::callsOf(jvm::take(), "QXJni", "enablePlacementSubs")) {
            misses += call.args == JavaArgs{"fullscreen_0"} ? 1 : 0;
        }
        return misses;
    }
};

// Every type is refused, those outside 1 to 4 included. The switches are read once a process, so each
// reason is a case of its own.
void expectNoAdOfAnyType() {
    GameFixture::data()->setPlayTimes(10);
    for (int type : {1, 2, 3, 4, 0, 5, -1}) {
        EXPECT_FALSE(ZTUtilities::ShouldShowAD(static_cast<ADType>(type))) << type;
    }
}

TEST_F(AdGating, NoAdOfAnyKindWhileNoAdsIsOwned) {
    jvm::answer("UnityIap", "isIAPNoAD", "true");
    expectNoAdOfAnyType();
}

TEST_F(AdGating, NoAdOfAnyKindWhileTheVideoTestSwitchIsOn) {
    writeAsset("test.json", R"({"VideoTest": true})");
    expectNoAdOfAnyType();
}

TEST_F(AdGating, NoAdOfAnyKindWhileThePublicitySwitchIsOn) {
    writeAsset("test.json", R"({"Publicity": true})");
    expectNoAdOfAnyType();
}

TEST_F(AdGating, InterstitialsFromOneFinishedGameAndBannersFromTwo) {
    const struct {
        int type;
        bool atGames[3];  // after 0, 1 and 2 finished games
    } cases[] = {
        {1, {false, true, true}},  {2, {false, false, true}}, {3, {false, false, true}},
        {4, {false, false, true}}, {0, {true, true, true}},   {5, {true, true, true}},
    };
    for (int games = 0; games < 3; ++games) {
        data()->setPlayTimes(games);
        for (const auto& c : cases) {
            EXPECT_EQ(ZTUtilities::ShouldShowAD(static_cast<ADType>(c.type)), c.atGames[games])
                << "type " << c.type << " after " << games << " games";
        }
    }
}

TEST_F(AdGating, TheInterstitialCoolDownsPassAtStartAndRunFromTheLastFullScreenAd) {
    data()->setPlayTimes(3);
    ready("interstitial", 1);
    EXPECT_TRUE(ZTUtilities::canPlayInterAD(16, 4, false));
    EXPECT_TRUE(ZTUtilities::canUseToolPlayInterAD(4, 4, false));

    // Either setter stamps both readers.
    data()->setFinishADLatestLoadTime(kValentine);
    const struct {
        double after;
        bool finish;
        bool tool;
    } times[] = {
        {0, false, false}, {119, false, false}, {120, true, false}, {299, true, false}, {300, true, true}};
    for (const auto& t : times) {
        setClock(kValentine + t.after);
        EXPECT_EQ(ZTUtilities::canPlayInterAD(16, 4, false), t.finish) << t.after;
        EXPECT_EQ(ZTUtilities::canUseToolPlayInterAD(4, 4, false), t.tool) << t.after;
    }
    EXPECT_EQ(missesReported(), 0u) << "a cool-down is no missed opportunity";
}

TEST_F(AdGating, WithoutAnInterstitialTheGatesReportAMissWhateverTheCrossPromotionAllowance) {
    data()->setPlayTimes(3);
    for (int left : {0, 3}) {
        data()->setOcbInterTodayLastTimes(left);
        for (bool allowCross : {false, true}) {
            EXPECT_FALSE(ZTUtilities::canPlayInterAD(16, 4, allowCross)) << left << allowCross;
            EXPECT_FALSE(ZTUtilities::canUseToolPlayInterAD(4, 4, allowCross)) << left << allowCross;
            EXPECT_EQ(missesReported(), 2u) << left << allowCross;
        }
    }
}

TEST_F(AdGating, TheGameOverInterstitialWaitsOutAShortGameRightAfterOne) {
    data()->setPlayTimes(3);
    const struct {
        int lastInterGame;  // 0: none yet
        int game;
        float seconds;
        bool ready;
        bool allowed;
        size_t misses;
    } cases[] = {
        {0, 1, 10.0f, true, true, 0},   {5, 6, 119.0f, true, false, 0}, {5, 5, 10.0f, true, false, 0},
        {5, 6, 120.0f, true, true, 0},  {5, 7, 10.0f, true, true, 0},   {5, 6, 119.0f, false, false, 0},
        {5, 7, 10.0f, false, false, 1},
    };
    for (const auto& c : cases) {
        ready("interstitial", c.ready ? 1 : 0);
        data()->setShowInterLevel(c.lastInterGame);
        data()->setGameStartTimes(c.game);
        EXPECT_EQ(ZTUtilities::canPlayGameOverInterAD(c.seconds, 0.0), c.allowed)
            << c.lastInterGame << " " << c.game << " " << c.seconds << " " << c.ready;
        EXPECT_EQ(missesReported(), c.misses);
    }
}

// A missed game-over interstitial reaches the statistics as an unfilled screen ad of the game-over
// event, numbered on from the last fill of its type; a game kept from its interstitial is no miss.
TEST_F(AdGating, AMissedGameOverInterstitialIsRecordedAsAnUnfilledScreenAdOfItsEvent) {
    auto config = std::make_shared<nimbo::AppConfigItem>();
    config->setStaIsAdPresentOn(true);
    nimbo::AppConfigManagerAux::getInstance().install(config);
    FillRecords fills;
    data()->setPlayTimes(3);
    ready("interstitial", 0);
    const struct {
        int lastInterGame;
        int game;
        float seconds;
        std::vector<std::string> records;
    } cases[] = {
        {0, 1, 10.0f, {"/sta/fill mode=screen ad_id=16 event_id=1 is_show=false"}},
        {5, 6, 10.0f, {}},
        {5, 7, 10.0f, {"/sta/fill mode=screen ad_id=16 event_id=2 is_show=false"}},
    };
    for (const auto& c : cases) {
        data()->setShowInterLevel(c.lastInterGame);
        data()->setGameStartTimes(c.game);
        EXPECT_FALSE(ZTUtilities::canPlayGameOverInterAD(c.seconds, 0.0));
        EXPECT_EQ(fills.take(), c.records) << c.lastInterGame << " " << c.game;
    }
    // With the presentation statistics off, the miss is still reported to the ad side, unrecorded.
    nimbo::AppConfigManagerAux::getInstance().install(std::make_shared<nimbo::AppConfigItem>());
    missesReported();
    EXPECT_FALSE(ZTUtilities::canPlayGameOverInterAD(10.0f, 0.0));
    EXPECT_EQ(missesReported(), 1u);
    EXPECT_EQ(fills.take(), std::vector<std::string>{});
}

TEST_F(AdGating, TheRewardRulesPickAReadyVideoOnTiesAndABetterInterstitialOtherwise) {
    const struct {
        int type;
        int video;         // grade mask ready
        int interstitial;  // grade mask ready
        int games;
        bool noInter;
        bool has;
        bool playVideo;
        bool playInter;
    } cases[] = {
        // Video only.
        {1, 4, 1, 5, false, true, true, false},
        {1, 0, 1, 5, false, false, false, false},
        // Below two finished games no interstitial pays a reward, but the choice itself does not count
        // games: a grade-4 video and a grade-1 interstitial pick the interstitial.
        {2, 0, 1, 1, false, false, false, false},
        {2, 4, 1, 1, false, true, false, true},
        {2, 0, 4, 2, false, true, false, true},
        // Level 2 or more for the interstitial of type 3.
        {3, 2, 2, 5, false, true, true, false},
        {3, 4, 1, 5, false, true, false, true},
        {3, 0, 4, 5, false, false, false, false},
        {3, 0, 1, 5, true, false, false, false},
        // A ready video always wins type 4.
        {4, 4, 1, 5, false, true, true, false},
        {4, 0, 2, 5, false, true, false, true},
        {4, 0, 4, 5, false, false, false, false},
        {0, 1, 1, 5, false, false, false, false},
    };
    for (const auto& c : cases) {
        ready("video", c.video);
        ready("interstitial", c.interstitial);
        data()->setPlayTimes(c.games);
        const ADRewardType type = static_cast<ADRewardType>(c.type);
        bool playVideo = false;
        bool playInter = false;
        ZTUtilities::sholdPlayRewardAdType(type, playVideo, playInter, c.noInter);
        EXPECT_EQ(ZTUtilities::hasAdReward(type, c.noInter), c.has)
            << c.type << " video " << c.video << " interstitial " << c.interstitial << " games " << c.games;
        EXPECT_EQ(playVideo, c.playVideo)
            << c.type << " video " << c.video << " interstitial " << c.interstitial;
        EXPECT_EQ(playInter, c.playInter)
            << c.type << " video " << c.video << " interstitial " << c.interstitial;
    }
}

TEST_F(AdGating, NoInterstitialIsOfferedAsARewardFor120SecondsAfterOne) {
    data()->setPlayTimes(5);
    ready("interstitial", 1);
    EXPECT_FALSE(ZTUtilities::bInterVideoCountDown());
    ZTUtilities::setInterVideoPlayTime();
    for (double after : {0.0, 119.0, 120.0}) {
        setClock(kValentine + after);
        bool playVideo = false;
        bool playInter = false;
        ZTUtilities::sholdPlayRewardAdType(ADRewardType::VideoOrGoodInterstitial, playVideo, playInter,
                                           ZTUtilities::bInterVideoCountDown());
        EXPECT_EQ(playInter, after >= 120.0) << after;
        EXPECT_FALSE(playVideo);
    }
}

TEST_F(AdGating, AReadyNativeAdTakesTheBigBannersSlot) {
    const struct {
        int native;
        int bigBanner;
        int type;
    } cases[] = {{1, 1, 0}, {4, 0, 0}, {2, 4, 0}, {0, 1, 3}, {0, 2, 2}, {0, 4, 1}, {0, 6, 2}, {0, 0, -1}};
    for (const auto& c : cases) {
        ready("native", c.native);
        ready("bbanner", c.bigBanner);
        EXPECT_EQ(ZTUtilities::getBigBannerType(), c.type) << c.native << " " << c.bigBanner;
    }
}

TEST_F(AdGating, TheBonusVideoStaysAwayForItsGamesThenNeedsAVideoOfItsLevel) {
    data()->setShowBounsVideoLevel(10);
    const struct {
        int games;
        int video;  // grade mask ready
        bool offered;
    } cases[] = {{11, 1, false}, {12, 1, true}, {12, 2, false}, {12, 0, false}};
    for (const auto& c : cases) {
        data()->setPlayTimes(c.games);
        ready("video", c.video);
        EXPECT_EQ(ZTUtilities::shouldShowBouns(false), c.offered) << c.games << " " << c.video;
    }
    // After a failed load the stored level is lowered; a reward sets it back to a grade-1 video.
    data()->setcurrentBounsVideoType(2);
    ready("video", 2);
    EXPECT_TRUE(ZTUtilities::shouldShowBouns(false));
    ZTUtilities::resetBounsPara();
    EXPECT_FALSE(ZTUtilities::shouldShowBouns(false));

    // The prize wheel waits its own games after its own last showing.
    ready("video", 1);
    data()->setShowPrizeVideoLevel(11);
    data()->setShowPrizeCd(2);
    data()->setPlayTimes(13);
    EXPECT_FALSE(ZTUtilities::shouldShowBouns(true));
    data()->setPlayTimes(14);
    EXPECT_TRUE(ZTUtilities::shouldShowBouns(true));
}

}  // namespace
