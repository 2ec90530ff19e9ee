// The least of the cross-promotion façade: no campaign yet, the first-start rule of the start
// interstitial, the device's facts; and the local list it will offer.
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

TEST(LocalCBManager, EntriesAreOfferedByWeightThenId) {
    configtest::writeWritableFile(
        "ccbconfig.json",
        R"([{"id":4,"name":"A","description":"","weight":2,"bundleId":"a","imageURL":"u/a.png","storeURL":""},)"
        R"({"id":1,"name":"B","description":"","weight":2,"bundleId":"b","imageURL":"u/b.png","storeURL":""},)"
        R"({"id":9,"name":"C","description":"","weight":5,"bundleId":"c","imageURL":"u/c.png","storeURL":""}])");
    for (const char* file : {"a_a.png", "b_b.png", "c_c.png"}) {
        configtest::writeWritableFile(file, "png");
    }
    nimbo::LocalCBManager* manager = nimbo::LocalCBManager::getInstance();
    std::vector<int> offered;
    for (int i = 0; i < 4; ++i) {
        const nimbo::LocalCBItem item = manager->getLocalCBItem();
        offered.push_back(item.getTheId());
        manager->setLocalCBIsPresented(item);
    }
    EXPECT_EQ(offered, (std::vector<int>{9, 1, 4, -1}));
}

}  // namespace
