// What the loading scene asks of the ad bridge: the consent form, which holds the bar until it is
// answered either way, and the bottom banner with the loading's statistics token.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* layer = dynamic_cast<UI_LoadingScene*>(child)) {
                return layer;
            }
        }
        ADD_FAILURE() << "no loading scene runs";
        return nullptr;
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
