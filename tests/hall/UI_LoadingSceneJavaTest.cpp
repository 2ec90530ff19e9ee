// What the loading scene asks of the ad bridge: the consent form, which holds the bar until it is
// answered either way, and the bottom banner with the loading's statistics token.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hall/UI_LoadingScene.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using testsupport::GameFixture;

class LoadingAds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        data()->SetGuided(true);
    }
    void open() {
        jvm::take();
        engine::Director::getInstance()->replaceScene(UI_LoadingScene::createScene());
        step();
    }
    static UI_LoadingScene* loading() {
        UI_LoadingScene* layer = onRunningScene<UI_LoadingScene>();
        if (!layer) {
            ADD_FAILURE() << "no loading scene runs";
        }
        return layer;
    }
    static std::vector<jvm::JavaCall> calls(const std::string& method) {
        return jvm::callsOf(jvm::peek(), "QXJni", method);
    }
    // The fourth argument of each banner call: the placement token, "" for a hidden banner.
    static std::vector<std::string> bannerTokens() {
        std::vector<std::string> tokens;
        for (const jvm::JavaCall& call : calls("showAD")) {
            tokens.push_back(call.args.size() > 3 ? call.args[3].text() : "?");
        }
        return tokens;
    }
};

// The launch as the Java side hears it: the analytics launch with the play days so far, then today's
// start counted (one play day), then the banner hidden, all while the scene is built; the host is told
// of the launch only when the scene enters.
TEST_F(LoadingAds, TheLaunchIsRecordedInOrderAndTheHostToldOnEntering) {
    jvm::take();
    engine::Director::getInstance()->replaceScene(UI_LoadingScene::createScene());
    std::vector<std::string> heard;
    for (const jvm::JavaCall& call : jvm::take()) {
        const std::string first = call.args.empty() ? "" : call.args[0].text();
        if (call.cls == "TA" && first == R"({"play_days":0})") {
            heard.push_back("launch, play days 0");
        } else if (call.cls == "TA" && first == R"({"play_days":1})") {
            heard.push_back("play days 1");
        } else if (call.cls == "QXJni" && call.method == "showAD") {
            heard.push_back(call.args.size() > 3 && call.args[3].text().empty() ? "banner hidden" : "banner");
        } else if (call.cls == "UnityGame") {
            heard.push_back(call.method + " " + first);
        }
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"launch, play days 0", "play days 1", "banner hidden"}));
    step();
    const std::vector<jvm::JavaCall> told = jvm::callsOf(jvm::take(), "UnityGame", "onGameEvent");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].args.at(0).text(), "launch");
}

TEST_F(LoadingAds, ANeededConsentHoldsTheBarUntilItIsAnsweredEitherWay) {
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "granted" : "refused");
        jvm::answer("QXJni", "needConsent", "true");
        // The form stays up until the test answers it.
        jvm::answer("QXJni", "showConsent", "null");
        store()->remove("ad_gdpr");
        open();
        // Without a country the consent step comes after 0.4 s.
        step(0.45);
        ASSERT_EQ(calls("showConsent").size(), 1u);
        step(2.0);
        EXPECT_EQ(loading()->getPercentage(), 0.0f) << "the bar waits for the answer";
        jvm::fire("UnityMessenger", "onConsentDismissWithResultN", {granted});
        jvm::drainJava();
        step(0.5);
        EXPECT_GT(loading()->getPercentage(), 0.0f) << "loading goes on";
        EXPECT_EQ(store()->getInt("ad_gdpr", -1), granted ? 1 : 0);
    }
}

TEST_F(LoadingAds, TheBannerCarriesTheLoadingsTokenOnceAdsMayShow) {
    struct Case {
        int playTimes;
        std::string token;  // of the banner once loading goes on; "" hidden
    };
    // Banners show from the second finished game.
    for (const Case& c : {Case{1, ""}, Case{2, R"({"id":2,"level":4})"}, Case{5, R"({"id":2,"level":7})"}}) {
        SCOPED_TRACE("games played: " + std::to_string(c.playTimes));
        data()->setPlayTimes(c.playTimes);
        open();
        EXPECT_EQ(bannerTokens(), std::vector<std::string>{""}) << "hidden while the scene is built";
        jvm::take();
        step(0.45);
        EXPECT_EQ(bannerTokens(), std::vector<std::string>{c.token});
    }
}

}  // namespace
