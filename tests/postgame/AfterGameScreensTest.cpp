// The screens at the end of a game as a player meets them: the new-best layer, the result layer and the
// pop-up queue between them.

#include <gtest/gtest.h>

#include "app/GameDataService.h"
#include "postgame/UITaskMgr.h"
#include "postgame/UI_BestLayer.h"
#include "postgame/UI_BestLayerDelegate.h"
#include "postgame/UI_FinishLayer.h"
#include "postgame/UI_FinishLayerDelegate.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// Each test begins inside a running normal game, as the base fixture's set-up has to finish before
// a game can start.
class AfterGameScreens : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startNormalGame();
    }
};

// Stands in for the scene behind both layers and counts their close calls, so that a double close
// shows up as 2.
struct Opener : UI_BestLayerDelegate, UI_FinishLayerDelegate {
    virtual ~Opener() = default;
    void onUIBestLayerClosed() override { ++bestClosed; }
    void CloseCall(bool bonusOffered, bool showInterstitial) override {
        ++finishClosed;
        offered = bonusOffered;
        interstitial = showInterstitial;
    }
    int bestClosed = 0;
    int finishClosed = 0;
    // Both flags start as true so that the false values expected later can only have come from
    // CloseCall.
    bool offered = true;
    bool interstitial = true;
};

TEST_F(AfterGameScreens, TheNewBestLayerTakesTheFirstTapAfterASecondAndPaysItsCoinsOnce) {
    Opener opener;
    data()->setCurrentCoins(100, false, 0, 0);
    UI_BestLayer* layer = show<UI_BestLayer>(12345);
    ASSERT_TRUE(layer);
    layer->setDelegate(&opener);
    step(0.5);
    EXPECT_TRUE(screenShows("New Best!")) << screen();
    // 12345 is shown in thousands, rounded to two decimals: 12.345 becomes 12.35K.
    EXPECT_TRUE(screenShows("12.35K")) << screen();
    // This tap falls about 0.5 s after opening and must do nothing; the next two come after 1.1 s.
    tap(engine::Vec2(375.0f, 667.0f));
    step(0.6);
    EXPECT_EQ(data()->getCurrentCoins(), 100) << "taps of the first second are ignored";
    tap(engine::Vec2(375.0f, 667.0f));
    // The second accepted-looking tap must not pay again: 100 plus one payment of 20 is 120. The
    // delegate hears of the close only after the animation.
    tap(engine::Vec2(375.0f, 667.0f));
    EXPECT_EQ(data()->getCurrentCoins(), 120);
    EXPECT_EQ(opener.bestClosed, 0);
    step(0.4);
    EXPECT_EQ(opener.bestClosed, 1);
    EXPECT_FALSE(screenShows("New Best!"));
    step(2.0);
    EXPECT_EQ(data()->getCurrentCoins(), 120);
    EXPECT_EQ(opener.bestClosed, 1);
}

TEST_F(AfterGameScreens, TheResultLayerShowsTheScoreAndItsContinueTellsTheSceneOnce) {
    Opener opener;
    data()->setStarPreNum(0);
    UI_FinishLayer* layer = show<UI_FinishLayer>(864, 0, false, false, 75.0f, 0.0, false, false, 0, 0, 0, 0);
    ASSERT_TRUE(layer);
    layer->setDelegate(&opener);
    step(0.5);
    EXPECT_TRUE(screenShows("Score")) << screen();
    EXPECT_TRUE(screenShows("864"));
    step(2.0);
    ASSERT_TRUE(tap("OK"));
    // Tapped again before the close has run; the delegate call and the button sound must still
    // come once.
    tap("OK");
    step(0.35);
    EXPECT_EQ(opener.finishClosed, 1);
    EXPECT_FALSE(opener.offered);
    EXPECT_FALSE(opener.interstitial);
    EXPECT_FALSE(screenShows("864"));
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

TEST_F(AfterGameScreens, APopUpQueueWithNothingToShowEndsOncePerRun) {
    UITaskMgr* queue = UITaskMgr::getGameInstance();
    queue->initTask();
    queue->ShowTaskUI();
    // A run that has posted its end stays silent until initTask starts another, and StopCheckTask
    // below silences a run before it has posted anything.
    queue->ShowTaskUI();
    EXPECT_EQ(notificationCount(NOTIFICATION_ALLTASKEND_CHANGE), 1u);
    queue->initTask();
    queue->StopCheckTask();
    queue->ShowTaskUI();
    EXPECT_EQ(notificationCount(NOTIFICATION_ALLTASKEND_CHANGE), 1u);
    queue->initTask();
    queue->ShowTaskUI();
    EXPECT_EQ(notificationCount(NOTIFICATION_ALLTASKEND_CHANGE), 2u);
}

}  // namespace
