// The loading scene as a player meets it: "Loading..." and a bar, a bounded wait for the server time,
// then the tutorial for a new player and the hall for everyone else; the launch recorded on the way.

#include "hall/UI_LoadingScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "app/TestSwitches.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ProgressTimer.h"
#include "hall/UI_HallScene.h"
#include "postgame/UITaskExperMove.h"
#include "postgame/UITaskFinish.h"
#include "postgame/UITaskHighestScore.h"
#include "postgame/UITaskSpecialBuy.h"
#include "sdk/core/network/HttpResponse.h"
#include "sdk/stats/IPServer.h"
#include "sdk/stats/TimeServer.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

// A successful answer of the SDK's lookups, as its loop hands it over.
std::shared_ptr<nimbo::network::HttpResponse> answer(const std::string& header, const std::string& body) {
    auto response = std::make_shared<nimbo::network::HttpResponse>(nullptr);
    response->setSucceed(true);
    response->setResponseCode(200);
    response->getResponseHeader().assign(header.begin(), header.end());
    response->getResponseData().assign(body.begin(), body.end());
    return response;
}

class LoadingScene : public GameFixture {
protected:
    void TearDown() override {
        // Both lookups are the process's own; the next case starts without a country or a time.
        nimbo::IPServer::getInstance()->onResponse(answer("", R"({"country_code":""})"));
        nimbo::TimeServer::getInstance()->invalidate(false);
        GameFixture::TearDown();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static std::string runningKind() {
        engine::Scene* running = director()->getRunningScene();
        return running ? running->kindName() : "";
    }
    void open() {
        director()->replaceScene(UI_LoadingScene::createScene());
        step();
    }
    static UI_LoadingScene* loading() {
        UI_LoadingScene* layer = onRunningScene<UI_LoadingScene>();
        if (!layer) {
            ADD_FAILURE() << "no loading scene runs";
        }
        return layer;
    }
    // The server time counts as known with this switch on. The switches are read once, here, before
    // the scene's resource path leaves the test's own assets out of the search.
    void serverTimeKnown() {
        writeAsset("test.json", R"({"ServerTimeUseLoacalTime": true})");
        ASSERT_TRUE(testswitch::IsTestMode(testswitch::kServerTimeUseLocalTime));
    }
    static void countryKnown() {
        nimbo::IPServer::getInstance()->onResponse(answer("", R"({"country_code":"de"})"));
        ASSERT_EQ(nimbo::IPServer::getInstance()->get("country"), "DE");
    }
    static void serverTimeArrives() {
        nimbo::TimeServer::getInstance()->onResponse(
            answer("HTTP/1.1 200 OK\r\nDate: Wed, 14 Feb 2024 12:00:00 GMT\r\n\r\n", ""));
        ASSERT_GT(ZTUtilities::getServerTime(), 0.1);
    }
    // Steps until the first fill has reached 90 %, where the wait for the server time begins.
    void stepToTheWait() {
        for (int frame = 0; frame < 300 && loading()->getPercentage() < 90.0f; ++frame) {
            step();
        }
        ASSERT_FLOAT_EQ(loading()->getPercentage(), 90.0f);
    }
    static constexpr double kDay = 86400.0;
};

TEST_F(LoadingScene, ANewPlayerWaitsForTheCountryAndTheServerTimeThenPlaysTheTutorial) {
    store()->setString("GAME_DATA", R"({"score":1234})");
    UITaskExperMove::collectExperNum = 10;
    UITaskFinish::bHaveFinish = true;
    UITaskHighestScore::bHaveTip = true;
    UITaskSpecialBuy::toDayHasTip = true;
    open();
    EXPECT_FALSE(UITaskSpecialBuy::toDayHasTip);
    EXPECT_FALSE(UITaskFinish::bHaveFinish);
    UITaskFinish::bHaveFinish = true;
    EXPECT_TRUE(screenShows("Loading...")) << screen();
    const double now = kValentine;
    EXPECT_DOUBLE_EQ(data()->getLastLoadGameTime(), now);
    EXPECT_DOUBLE_EQ(data()->getStartChallengeTime(), now);
    EXPECT_EQ(data()->getDailyLevelOpen(), -1) << "written when loading goes on";

    // No country yet: a new player's consent step waits 1.5 s, and the bar with it.
    step(1.45);
    EXPECT_EQ(loading()->getPercentage(), 0.0f);
    step(0.1);
    EXPECT_EQ(data()->getDailyLevelOpen(), 0);
    // 1.0 s to 90 %, at most 1.0 s of waiting, then 0.12 s to 100 %.
    step(1.0);
    EXPECT_NEAR(loading()->getPercentage(), 90.0f, 0.5f);
    step(0.95);
    EXPECT_NEAR(loading()->getPercentage(), 90.0f, 0.5f) << "still waiting: the time never came";
    step(0.1);
    EXPECT_GT(loading()->getPercentage(), 90.0f) << "the wait ended after 1.0 s";
    step(0.1);
    EXPECT_TRUE(director()->isInTransition()) << "the tutorial fades in";
    step(0.31);
    EXPECT_EQ(runningKind(), "GameScene");
    EXPECT_EQ(UI_HallScene::instance, nullptr);
    EXPECT_EQ(UITaskExperMove::collectExperNum, 0);
    EXPECT_FALSE(UITaskFinish::bHaveFinish) << "cleared again on the tutorial's way";
    EXPECT_FALSE(UITaskHighestScore::bHaveTip);
    EXPECT_DOUBLE_EQ(data()->getEnterAppTime(), now);
}

TEST_F(LoadingScene, APlayerPastTheTutorialGoesToTheHallAtOnceWhenTheTimeIsKnown) {
    serverTimeKnown();
    data()->SetGuided(true);
    open();
    EXPECT_DOUBLE_EQ(data()->getLastLoadGameTime(), kValentine - kDay);
    // Without a country the consent step waits 0.4 s.
    step(0.35);
    EXPECT_EQ(data()->getDailyLevelOpen(), -1);
    step(0.1);
    EXPECT_EQ(data()->getDailyLevelOpen(), 1);
    step(0.98);
    EXPECT_LT(loading()->getPercentage(), 100.0f);
    EXPECT_FALSE(director()->isInTransition()) << "the last fill takes 0.12 s from 90 %";
    step(0.1);
    auto* fade = dynamic_cast<engine::FadeTransition*>(director()->getRunningScene());
    ASSERT_TRUE(fade) << "the hall cross-fades in";
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.3f);
    EXPECT_DOUBLE_EQ(data()->getEnterAppTime(), kValentine);
    step(0.31);
    ASSERT_NE(UI_HallScene::instance, nullptr);
    EXPECT_EQ(UI_HallScene::instance->getCurrentTab(), 1);
}

TEST_F(LoadingScene, AKnownCountryLetsTheConsentStepRunAtOnce) {
    countryKnown();
    for (bool newPlayer : {true, false}) {
        SCOPED_TRACE(newPlayer ? "a new player" : "a player past the tutorial");
        data()->SetGuided(!newPlayer);
        open();
        step(0.1);
        EXPECT_GT(loading()->getPercentage(), 0.0f) << "the bar fills from the start";
        EXPECT_EQ(data()->getDailyLevelOpen(), newPlayer ? 0 : 1);
        data()->setDailyLevelOpen(-1);
    }
}

// The wait reads the server time every quarter second and ends with the read that finds it, or after
// one second of waiting; the last fill from 90 % follows at once.
TEST_F(LoadingScene, TheServerTimeIsReadEveryQuarterSecondOfTheWait) {
    struct Case {
        double arrives;  // seconds into the wait; negative: never
        double lastFillStarts;
    };
    const Case cases[] = {{0.1, 0.25}, {0.3, 0.5}, {0.6, 0.75}, {0.9, 1.0}, {-1.0, 1.0}};
    countryKnown();
    data()->SetGuided(true);
    for (const Case& c : cases) {
        SCOPED_TRACE("time arrives at " + std::to_string(c.arrives));
        nimbo::TimeServer::getInstance()->invalidate(false);
        open();
        stepToTheWait();
        double waited = 0.0;
        if (c.arrives >= 0.0) {
            step(c.arrives);
            waited = c.arrives;
            serverTimeArrives();
        }
        step(c.lastFillStarts - waited - 0.03);
        EXPECT_FLOAT_EQ(loading()->getPercentage(), 90.0f) << "no read has found the time yet";
        step(0.06);
        EXPECT_GT(loading()->getPercentage(), 90.0f) << "the last fill has begun";
    }
}

TEST_F(LoadingScene, WritesTheLaunchDatesOnlyWhileTheyAreUnset) {
    data()->setLastLoadGameTime(1000.0);
    data()->setStartChallengeTime(2000.0);
    data()->setDailyLevelOpen(1);
    open();
    step(1.7);
    EXPECT_DOUBLE_EQ(data()->getLastLoadGameTime(), 1000.0);
    EXPECT_DOUBLE_EQ(data()->getStartChallengeTime(), 2000.0);
    EXPECT_EQ(data()->getDailyLevelOpen(), 1) << "a new player keeps an open daily level";
}

TEST_F(LoadingScene, PreloadsThePicturesAndSoundsAfterAThirdOfASecond) {
    const auto preloadedSounds = [] {
        size_t count = 0;
        for (const engine::AudioRecord& record : audio()->records()) {
            count += record.kind == engine::AudioRecord::Kind::PreloadSound ? 1 : 0;
        }
        return count;
    };
    open();
    step(0.25);
    EXPECT_EQ(preloadedSounds(), 0u);
    step(0.1);
    EXPECT_GT(preloadedSounds(), 0u);
}

TEST_F(LoadingScene, EveryRunCountsTheLaunch) {
    open();
    const int loads = data()->getTotalLoadTimes();
    open();
    EXPECT_EQ(data()->getTotalLoadTimes(), loads + 1);
}

}  // namespace
