// The promoted-app records and answers where they ask the Java side: localized texts, the installed
// apps of an answer, and the local image file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/config/AppAlertItem.h"
#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppNativeItem.h"
#include "sdk/config/RespondItemMore.h"
#include "sdk/config/RespondItemNativeCatch.h"
#include "tests/sdk_config_jvm/ConfigTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

std::vector<std::string> packages(const std::vector<nimbo::AppMoreItem>& apps) {
    std::vector<std::string> out;
    for (const auto& app : apps) {
        out.push_back(app.getPackage() + "/" + app.getName());
    }
    return out;
}

TEST(PromotedAppsJava, InstalledAppsAreKeptOncePerPackageTheLaterWinningInPackageOrder) {
    // Answered in the order the elements are read.
    for (const char* installed : {"false", "true", "true", "false", "true", "false"}) {
        jvm::answerOnce("NBHelper", "getAppIsInstalled", installed);
    }
    const auto app = [](const char* package, const char* name) {
        return std::string(R"({"package":")") + package + R"(","store_url":"s","name":")" + name + R"("})";
    };
    nimbo::RespondItemMore answer;
    ASSERT_TRUE(
        answer.deserialize(R"({"time":1,"time_interval":1,"merge_interval":1,"ios_jump_mode":1,"apps":[)" +
                           app("x", "1") + "," + app("z", "2") + "," + app("b", "3") + "," + app("x", "4") +
                           "," + app("z", "5") + "," + app("x", "6") + "]}"));
    EXPECT_EQ(packages(answer.getApps()), (std::vector<std::string>{"x/1", "x/4", "x/6"}));
    EXPECT_EQ(packages(answer.getInstalledApps()), (std::vector<std::string>{"b/3", "z/5"}));
    const auto asked = jvm::callsOf(jvm::take(), "NBHelper", "getAppIsInstalled");
    ASSERT_EQ(asked.size(), 6u);
    EXPECT_EQ(asked[1].args, (jvm::JavaArgs{"z"}));
}

TEST(PromotedAppsJava, ACatchAnswerAddsItsInstalledAppsToThoseOfEarlierReadings) {
    const auto app = [](const char* package, const char* name) {
        return std::string(R"({"package":")") + package + R"(","store_url":"s","name":")" + name +
               R"(","native_desc":"d","native_img_url":"u","button":"b"})";
    };
    const std::string keys = R"({"time":1,"method":1,"cache":1,"ios_jump_mode":1,"apps":[)";
    jvm::answer("NBHelper", "getAppIsInstalled", "true");
    nimbo::RespondItemNativeCatch answer;
    ASSERT_TRUE(answer.deserialize(keys + app("z", "1") + "," + app("b", "2") + "," + app("z", "3") + "]}"));
    ASSERT_TRUE(answer.deserialize(keys + app("a", "4") + "]}"));
    std::vector<std::string> installed;
    for (const auto& item : answer.getInstalledApps()) {
        installed.push_back(item.getPackage() + "/" + item.getName());
    }
    EXPECT_EQ(installed, (std::vector<std::string>{"b/2", "z/3", "a/4"}));
    EXPECT_TRUE(answer.getApps().empty());
}

TEST(PromotedAppsJava, EmptyTextsTakeTheirLocalizedDefaults) {
    jvm::answer("NBHelper", "getLocalizedString", "\"localized\"");
    const std::string base = R"("package":"p","store_url":"s")";
    nimbo::AppAlertItem alert;
    ASSERT_TRUE(alert.deserialize("{" + base + R"(,"name":"N","icon_url":"u","popup_desc":""})"));
    EXPECT_EQ(alert.getDescription(), "localized");
    nimbo::AppNativeItem native;
    ASSERT_TRUE(native.deserialize("{" + base +
                                   R"(,"name":"N","native_desc":"D","native_img_url":"u","button":""})"));
    EXPECT_EQ(native.getButton(), "localized");
    nimbo::AppBannerItem banner;
    banner.setButton("kept");
    ASSERT_TRUE(banner.deserialize("{" + base + R"(,"name":"N","icon_url":"u"})"));
    EXPECT_EQ(banner.getButton(), "kept") << "no button key: the button stays";
    const auto asked = jvm::callsOf(jvm::take(), "NBHelper", "getLocalizedString");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].args, (jvm::JavaArgs{"alert_description"}));
    EXPECT_EQ(asked[1].args, (jvm::JavaArgs{"more_install"}));
}

TEST(PromotedAppsJava, TheLocalImageIsTheCachedFileOnceItExists) {
    nimbo::AppNativeItem item;
    item.setPackage("com.example.one");
    item.setImageURL("https://127.0.0.1/img/one.png");
    EXPECT_EQ(item.getLocalImagePath(), "");
    configtest::writeWritableFile("com_example_one_one.png", "png");
    EXPECT_EQ(item.getLocalImagePath(), jvm::writableDir() + "/com_example_one_one.png");
    EXPECT_NE(
        item.serialize().find(R"("c_native_img_url":")" + jvm::writableDir() + "/com_example_one_one.png\""),
        std::string::npos);
}

}  // namespace
