// What the hall asks of the ad bridge: its bottom banner, with its statistics token.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "hall/UI_HallScene.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using testsupport::GameFixture;

class HallAds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        adssandbox::install();
        data()->SetGuided(true);
        data()->setPlayTimes(3);
    }
    // The string arguments of the calls of that method since the last look.
    static std::vector<std::string> texts(const std::string& method, size_t argument) {
        std::vector<std::string> found;
        for (const jvm::JavaCall& call : jvm::callsOf(jvm::take(), "QXJni", method)) {
            if (call.args.size() > argument) {
                found.push_back(call.args[argument].text());
            }
        }
        return found;
    }
};

TEST_F(HallAds, TheBottomBannerCarriesTheHallsToken) {
    jvm::take();
    engine::Director::getInstance()->replaceScene(UI_HallScene::scene(1));
    step();
    const std::vector<std::string> banners = texts("showAD", 3);
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners.back(), R"({"id":3,"level":5})");
}

}  // namespace
