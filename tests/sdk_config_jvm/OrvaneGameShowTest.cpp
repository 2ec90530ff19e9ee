// The cross-promotion façade before any campaign is held: nothing offered, the first-start rule of the
// interstitial, the device's facts; and a local list that does not read.
#include <gtest/gtest.h>

#include <string>

#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/LocalCBManager.h"
#include "sdk/promo/OrvaneGameShow.h"
#include "tests/sdk_config_jvm/ConfigTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

TEST(OrvaneGameShow, WithoutACampaignNothingIsOfferedAndTheStartInterstitialEndsAtOnce) {
    EXPECT_FALSE(OrvaneGameShow::hasMore(false));
    EXPECT_FALSE(OrvaneGameShow::hasMore(true));
    EXPECT_FALSE(OrvaneGameShow::hasInterstitial());
    OrvaneGameShow::showMore("");
    OrvaneGameShow::showInterstitial("");
    OrvaneGameShow::showStickee(100, "");
    OrvaneGameShow::hideStickee();

    EXPECT_TRUE(OrvaneGameShow::isStartInterstitialShowed()) << "the very first start";
    int finished = 0;
    OrvaneGameShow::showStartInterstitial([&finished] { ++finished; }, "");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(
        nimbo::UserDefaultManager::getInstance()->getBoolForKey("StartInterstitialFirstStart", true));
    EXPECT_FALSE(OrvaneGameShow::isStartInterstitialShowed());
    OrvaneGameShow::showStartInterstitial([&finished] { ++finished; }, "");
    EXPECT_EQ(finished, 2);
    OrvaneGameShow::showStartInterstitial({}, "");
}

TEST(OrvaneGameShow, DeviceIdAndCountryComeFromTheDeviceInformation) {
    jvm::answer("NBHelper", "getCountry", "\"DE\"");
    EXPECT_EQ(OrvaneGameShow::getCountryCode(), "de");
    EXPECT_EQ(OrvaneGameShow::getDeviceId(), nimbo::DeviceInfoManager::getInstance()->getDeviceId());
    EXPECT_FALSE(OrvaneGameShow::getDeviceId().empty());
}

TEST(LocalCBManager, AWritableListThatIsNotAnArrayOffersNothingAndIsReported) {
    recordtest::Reports reports;
    configtest::writeWritableFile("ccbconfig.json", "{}");
    const nimbo::LocalCBItem item = nimbo::LocalCBManager::getInstance()->getLocalCBItem();
    EXPECT_EQ(item.getTheId(), -1);
    EXPECT_EQ(reports.take(), (std::vector<recordtest::Report>{recordtest::json(
                                  "RespondItemLocalCB", "Deserialize Error: root value is not array")}));
    // Presenting the null entry records nothing.
    nimbo::LocalCBManager::getInstance()->setLocalCBIsPresented(item);
    EXPECT_FALSE(nimbo::LocalCBManager::getInstance()->getLocalCBIsShowed(item));
}

}  // namespace
