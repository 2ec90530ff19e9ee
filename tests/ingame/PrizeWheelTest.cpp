// The prize wheel and its claim layer as a player meets them without a video: the wheel's idle turn and
// its ticks, the tip when no video can be shown, the close button; the claim of coins and of hints.
// The video paths are in InGameDialogsJavaTest.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "ingame/UI_PrizeDrawLayer.h"
#include "ingame/UI_PrizeDrawLayerDelegate.h"
#include "ingame/UI_PrizeReward.h"
#include "ingame/UI_PrizeRewardDelegate.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

// Stands in for the wheel's opener. Each close is kept as one string, "claimed hints", in the
// order told, and std::to_string turns the bool into 0 or 1, so a close with nothing claimed and
// no hints reads "0 0". A call of getPrizeCall fails the running test on the spot.
struct WheelListener : UI_PrizeDrawLayerDelegate {
    virtual ~WheelListener() = default;
    void getPrizeCall(int) override { ADD_FAILURE() << "the wheel never reports a prize this way"; }
    void prizeCloseCall(bool claimed, int hints) override {
        ends.push_back(std::to_string(claimed) + " " + std::to_string(hints));
    }
    std::vector<std::string> ends;
};

// Counts how often the claim layer tells its opener, so that a second tap on Claim would show up
// as 2.
struct ClaimListener : UI_PrizeRewardDelegate {
    virtual ~ClaimListener() = default;
    void ClaimPrizeCall() override { ++claims; }
    int claims = 0;
};

class PrizeWheel : public GameFixture {
protected:
    // The wheel reports to the opener only after its close has run, so the listener has to outlive
    // that moment; the tests keep it as a local declared before the wheel.
    UI_PrizeDrawLayer* openWheel(WheelListener& opener, bool guide = false) {
        return show<UI_PrizeDrawLayer>(UI_PrizeDrawLayer::kVideoSource, 4, &opener, engine::Vec2(100, 1200),
                                       engine::Vec2(), guide);
    }
};

TEST_F(PrizeWheel, ItTurnsFromTheStartAndTicksOnTheFirstFrameThenOnEveryFourth) {
    WheelListener opener;
    UI_PrizeDrawLayer* wheel = openWheel(opener);
    ASSERT_TRUE(wheel);
    std::vector<int> ticked;
    // The sound count is compared around each single frame, which pins a tick to its frame; a
    // total at the end would not show the rhythm.
    for (int frame = 1; frame <= 13; ++frame) {
        const size_t before = sounds("sound/scoreChange1.mp3");
        step();
        if (sounds("sound/scoreChange1.mp3") > before) {
            ticked.push_back(frame);
        }
    }
    // One tick, then three silent frames: 1, 1 + 4, 5 + 4, 9 + 4.
    EXPECT_EQ(ticked, (std::vector<int>{1, 5, 9, 13}));
    // The idle turn is 1500/7, about 214.3, a second. Thirteen frames of 1/60 s make 0.2167 s, so
    // the disc stands at about 46.4.
    EXPECT_NEAR(wheel->getDiscRotation(), 13.0f / 60.0f * 1500.0f / 7.0f, 0.01f);
    EXPECT_EQ(wheel->getSpinState(), UI_PrizeDrawLayer::kIdle);
    for (const char* text : {"Lucky Spin", "Tap to Stop", "Watch a video to get a reward!", "+120", "+3",
                             "+150", "+4", "+180", "+5"}) {
        EXPECT_TRUE(screenShows(text)) << text << "\n" << screen();
    }
}

TEST_F(PrizeWheel, WithoutAVideoTheTipOpensAndTheWheelKeepsTurning) {
    WheelListener opener;
    UI_PrizeDrawLayer* wheel = openWheel(opener);
    step(0.3);
    ASSERT_TRUE(tap("Tap to Stop"));
    step(0.3);
    EXPECT_TRUE(screenShows("No video available right now")) << screen();
    // Read while the tip is still open, as the base for the turn made after it is dismissed.
    const float turned = wheel->getDiscRotation();
    ASSERT_TRUE(tap("OK"));
    step(0.5);
    // Half a second at the idle speed adds about 107, so a limit of 100 leaves room for a pause of
    // some two frames and no more.
    EXPECT_GT(wheel->getDiscRotation(), turned + 100.0f);
    // The refused tap has not moved the wheel out of idle, which is why the button can be used
    // again below.
    EXPECT_EQ(wheel->getSpinState(), UI_PrizeDrawLayer::kIdle);
    // It can be tried again.
    ASSERT_TRUE(tap("Tap to Stop"));
    step(0.3);
    EXPECT_TRUE(screenShows("No video available right now"));
    // Neither refused try counts as an end: the opener hears nothing while the wheel stays open.
    EXPECT_TRUE(opener.ends.empty());
}

TEST_F(PrizeWheel, TheCloseButtonCountsAnOpeningAndReportsNothingClaimedOnce) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        store()->setBool(ZTUtilities::kPlaySoundKey, soundOn);
        // The counters run on through both rounds, so each round takes its own starting values and
        // checks the difference.
        const size_t closeSounds = sounds("sound/close_button.mp3");
        const size_t subSounds = sounds("sub_button.mp3");
        const int opened = data()->getTodayBonusOpenNO();
        const int got = data()->getTodayBonusGotNO();
        const size_t closing = notificationCount(EVENT_CLOSE_PRIZE_DIAL);
        WheelListener opener;
        openWheel(opener);
        step(0.3);
        ASSERT_TRUE(tapPicture("UI/prize/guanbi.png"));
        // The result of this second tap is left open. What matters is that the counts below rise
        // by one and not by two.
        tapPicture("UI/prize/guanbi.png");
        // Closing, it starts nothing more.
        const size_t buttonSounds = sounds("sound/button.mp3");
        tap("Tap to Stop");
        EXPECT_EQ(data()->getTodayBonusOpenNO(), opened + 1);
        EXPECT_EQ(data()->getTodayBonusGotNO(), got);
        EXPECT_EQ(data()->getBonusOpenTime(), kValentine);
        // The notification goes out with the tap itself, while the opener is told only after the
        // closing time. Whoever listens for the notification therefore hears of the close first.
        EXPECT_EQ(notificationCount(EVENT_CLOSE_PRIZE_DIAL), closing + 1);
        EXPECT_TRUE(opener.ends.empty()) << "told once the close has run";
        step(0.35);
        // Exactly one report after two taps: not claimed, no hints.
        EXPECT_EQ(opener.ends, std::vector<std::string>{"0 0"});
        EXPECT_FALSE(screenShows("Lucky Spin"));
        EXPECT_FALSE(screenShows("No video available right now"));
        EXPECT_EQ(sounds("sound/button.mp3"), buttonSounds);
        // The two sounds of the button differ: this one follows the sound switch, the other plays
        // in both rounds.
        EXPECT_EQ(sounds("sound/close_button.mp3"), closeSounds + (soundOn ? 1 : 0));
        EXPECT_EQ(sounds("sub_button.mp3"), subSounds + 1) << "whatever the sound switch";
    }
}

class PrizeClaim : public GameFixture {};

TEST_F(PrizeClaim, CoinsArePaidWithTheVideosReasonsAndFlyToTheCoinIconBeforeTheLayerCloses) {
    sendAnalytics();
    for (bool video : {true, false}) {
        SCOPED_TRACE(video);
        // Back to 10 coins in each round, so that both end at 10 + 150 = 160.
        data()->setCurrentCoins(10, false, 0, 0);
        ClaimListener wheel;
        UI_PrizeReward* claim = show<UI_PrizeReward>(1, 150, engine::Vec2(), &wheel);
        ASSERT_TRUE(claim);
        // The flag alone makes the difference between the rounds: reason 1 with sub-reason 2 after
        // a video, 99 and 99 without one.
        claim->setVideoFlag(video);
        step(0.3);
        EXPECT_TRUE(screenShows("+150")) << screen();
        ASSERT_TRUE(tap("Claim"));
        tap("Claim");
        // The coins are booked at the tap, before the flight begins, and the second tap adds
        // nothing.
        EXPECT_EQ(data()->getCurrentCoins(), 160);
        EXPECT_EQ(sentEvents("money_flow").back(),
                  std::string(R"({"level":1,"coin_type":1,"action":0,"change_num":150,"after_num":160,)") +
                      (video ? R"("reason":1,"sub_reason":2})" : R"("reason":99,"sub_reason":99})"));
        step();
        const std::string flying = screen();
        size_t coins = 0;
        // Counts the coin pictures in the screen's text; searching on from at + 1 keeps the loop
        // from finding the same place again.
        for (size_t at = flying.find("UI/start/jinbi.png"); at != std::string::npos;
             at = flying.find("UI/start/jinbi.png", at + 1)) {
            ++coins;
        }
        EXPECT_EQ(coins, 15u) << flying;
        // One frame and 0.85 s make about 0.87 s, just short of the flight's 0.9 s. The 0.35 s
        // after that covers the rest of the flight and the closing.
        step(0.85);
        EXPECT_TRUE(screenShows("Claim")) << "the coins fly for 0.9 s first";
        step(0.35);
        EXPECT_FALSE(screenShows("Claim"));
        EXPECT_EQ(wheel.claims, 1);
        // The next round counts coin pictures over the whole screen, so none of this flight may be
        // left by then.
        step(2.0);
    }
    // One for each round, although Claim was tapped twice in both.
    EXPECT_EQ(sounds("sound/bonus.mp3"), 2u);
}

TEST_F(PrizeClaim, HintsAddToTheHintsAndTheRewardPropCountAndCloseAtOnce) {
    data()->setGamePropTipsNum(2);
    ClaimListener wheel;
    // The first argument is the kind of the prize: 8 pays hints, where the coin test passes 1.
    show<UI_PrizeReward>(8, 3, engine::Vec2(), &wheel);
    step(0.3);
    EXPECT_TRUE(screenShows("+3")) << screen();
    ASSERT_TRUE(tap("Claim"));
    tap("Claim");
    EXPECT_EQ(data()->getGamePropTipsNum(), 5);
    // The count of rewarded props is kept apart from the hints the player owns: it goes from 0 to
    // 3 while the hints go from 2 to 5.
    EXPECT_EQ(store()->getInt("KeyReWardProp8_Count", 0), 3);
    step();
    EXPECT_EQ(screen().find("UI/start/jinbi.png"), std::string::npos) << "no flight";
    // About 0.32 s after the tap the layer has gone, well inside the 0.9 s that a coin flight
    // alone would take.
    step(0.3);
    EXPECT_FALSE(screenShows("Claim"));
    EXPECT_EQ(wheel.claims, 1);
}

TEST_F(PrizeClaim, TheWheelClosingFirstLetsGoOfIt) {
    ClaimListener wheel;
    UI_PrizeReward* claim = show<UI_PrizeReward>(8, 4, engine::Vec2(), &wheel);
    step(0.3);
    // The claim layer listens for the wheel's closing and drops its pointer to it, so a later
    // claim does not call an opener that has gone.
    engine::NotificationCenter::getInstance()->postNotification(EVENT_CLOSE_PRIZE_DIAL);
    EXPECT_EQ(claim->getDelegate(), nullptr);
    // The claim itself still works without an opener; only the report falls away.
    ASSERT_TRUE(tap("Claim"));
    step(0.35);
    EXPECT_EQ(wheel.claims, 0);
}

}  // namespace
