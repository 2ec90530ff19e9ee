// The shared helper's members that reach the Java side: the app version of the update rule, the A/B
// alert, the store page.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/base/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZTUtilities.h"

namespace {

using jvm::JavaArgs;
using ZTUtilitiesJava = testsupport::GameFixture;

TEST_F(ZTUtilitiesJava, UpdateIsAVersionOtherThanTheOneRecorded) {
    const struct {
        const char* recorded;
        const char* app;
        bool updated;
    } cases[] = {
        {"0", "2.0.0", false}, {"1.2.3", "1.2.4", true}, {"1.2.3", "1.2.3", false},
        {"", "1.2.3", true},   {"1.2", "1.3", false},  // neither has three parts
        {"1.2.3", "", true},
    };
    for (const auto& c : cases) {
        data()->SetLastVersion(c.recorded);
        jvm::answer("QXJni", "getAppVersion", std::string("\"") + c.app + "\"");
        EXPECT_EQ(ZTUtilities::bUpdateUser(), c.updated) << c.recorded << " → " << c.app;
    }
}

TEST_F(ZTUtilitiesJava, ABAlertOnlyWhenTheIndexIsDrawnInTestMode) {
    writeAsset("test.json", R"({"GameTest": true})");
    engine::Random::getInstance()->script({0});
    EXPECT_EQ(ZTUtilities::getAndSetABIndex(), 0);
    EXPECT_EQ(ZTUtilities::getAndSetABIndex(), 0);
    const std::vector<jvm::JavaCall> alerts = jvm::callsOf(jvm::take(), "QXJni", "showSystemAlert");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].args, (JavaArgs{"ABTest", "abIndex(client) = 0", "ok"}));
    EXPECT_EQ(store()->getInt("AB_INDEX", -1), 0);
}

TEST_F(ZTUtilitiesJava, UpdateOpensThisAppsStorePage) {
    ZTUtilities::GoToUpdate();
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"QXJni.gotoAppStore"});
    const std::vector<jvm::JavaCall> calls = jvm::callsOf(jvm::take(), "QXJni", "gotoAppStore");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (JavaArgs{""}));
}

}  // namespace
