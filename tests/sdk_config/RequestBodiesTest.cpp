// The bodies of the ad server's requests, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "sdk/config/TracedItemAlertStart.h"
#include "sdk/config/TracedItemBannerStart.h"
#include "sdk/config/TracedItemInit.h"
#include "sdk/config/TracedItemMore.h"
#include "sdk/config/TracedItemNativeStart.h"
#include "sdk/config/TracedItemScreenStart.h"
#include "sdk/config/TracedItemStickeeStart.h"
#include "tests/support/RecordShapes.h"

namespace {

using namespace nimbo;

// The values every filled body carries.
template <typename T>
T filled(T body) {
    // The body comes in by value and goes back by value, so a test can pass a temporary and keep
    // the filled result.
    body.setDeviceId("dev-1");
    body.setPackage("com.example.app");
    body.setCountry("us");
    return body;
}

TEST(TracedItems, EachBodyIsCompactWithItsMembersInTheServersOrder) {
    TracedItemScreenStart screen = filled(TracedItemScreenStart());
    screen.setDeviceType(kDeviceTypeAndroid);
    screen.setDeviceWidth(720);
    screen.setDeviceHeight(1280);
    screen.setDirection(kDeviceDirectionHorizontal);
    screen.setLanguageCode("de");
    screen.setFirstStart(true);
    screen.setPlatform(kPlatformGooglePlay);
    // The order of the setter calls has no effect: the width was set before the language, yet lang
    // is written well ahead of device_width. The s3_conf member was not set and comes out as
    // false.
    EXPECT_EQ(screen.serialize(),
              R"({"device_id":"dev-1","device_type":"android","package":"com.example.app","country":"us",)"
              R"("lang":"de","first_start":true,"platform":"googleplay","mode":"screen","device_width":720,)"
              R"("device_height":1280,"dir":"h","s3_conf":false})");

    TracedItemStickeeStart stickee = filled(TracedItemStickeeStart());
    stickee.setPlatform(kPlatformAmazon);
    // The device type was not set and is written as undefine. This body has no lang key, unlike
    // the other start bodies here.
    EXPECT_EQ(stickee.serialize(),
              R"({"device_id":"dev-1","device_type":"undefine","package":"com.example.app","country":"us",)"
              R"("first_start":false,"platform":"amazon","mode":"stickee"})");

    TracedItemAlertStart alert = filled(TracedItemAlertStart());
    alert.setFirstStart(true);
    // An unset platform is written as an empty text and an unset language as en; here lang comes
    // after the mode.
    EXPECT_EQ(alert.serialize(),
              R"({"device_id":"dev-1","device_type":"undefine","package":"com.example.app","country":"us",)"
              R"("first_start":true,"platform":"","mode":"popup","lang":"en"})");

    TracedItemBannerStart banner = filled(TracedItemBannerStart());
    banner.setDeviceType(kDeviceTypeAndroid);
    // The order differs from the bodies above: the mode comes before first_start, and device_type
    // is last. A member order shared by all bodies would break these comparisons.
    EXPECT_EQ(
        banner.serialize(),
        R"({"device_id":"dev-1","package":"com.example.app","country":"us","mode":"banner","lang":"en",)"
        R"("first_start":false,"platform":"","device_type":"android"})");

    TracedItemNativeStart native = filled(TracedItemNativeStart());
    native.setPlatform(static_cast<Platform>(9));  // outside the table: the empty name
    EXPECT_EQ(
        native.serialize(),
        R"({"device_id":"dev-1","package":"com.example.app","country":"us","mode":"native","lang":"en",)"
        R"("first_start":false,"platform":"","device_type":"undefine"})");

    TracedItemMore more;
    more.setDeviceId("dev-1");
    // This body did not go through filled(), which shows that an empty package and country are
    // still written.
    EXPECT_EQ(more.serialize(), R"({"device_id":"dev-1","package":"","country":"","lang":"en"})");

    TracedItemInit init;
    // The text holds a quote, a backslash and a real newline. In the raw string below each of them
    // appears as its two-character JSON escape.
    init.setDeviceId("a\"b\\c\n");
    EXPECT_EQ(init.serialize(), R"({"device_id":"a\"b\\c\n"})");
}

TEST(TracedItems, ABodyAcceptsAnyTextAndChangesNothing) {
    std::vector<recordtest::Shape<TracedItemMore>> shapes;
    for (const char* text : {"", "nonsense", "{\"device_id\":\"x\"}", "[]"}) {
        // The text serves as both the row's name and its document. No filling function is given,
        // so the record must stay as it was constructed, even after a valid document with a
        // device_id.
        shapes.push_back({text, text, true, {}});
    }
    recordtest::expectShapes(shapes, TracedItemMore::fields());
}

}  // namespace
