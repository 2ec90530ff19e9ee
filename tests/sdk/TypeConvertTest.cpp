#include "sdk/config/TypeConvert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nimbo::TypeConvert;

TEST(TypeConvert, WireNamesBothWays) {
    const struct {
        int value;
        const char* name;
    } platforms[] = {{1, "appstore"}, {2, "googleplay"}, {3, "amazon"}, {4, "h5"}, {5, "aiyouxi"}},
      deviceTypes[] = {{1, "iPhone"}, {2, "iPad"}, {3, "android"}},
      modes[] = {{0, "screen"}, {1, "screen_full"}, {2, "stickee"}, {3, "popup"},
                 {4, "banner"}, {5, "native"},      {6, "more"}};
    for (const auto& p : platforms) {
        EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::Platform>(p.value)), p.name);
        EXPECT_EQ(TypeConvert::toPlatform(p.name), p.value);
    }
    for (const auto& d : deviceTypes) {
        EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::DeviceType>(d.value)), d.name);
        EXPECT_EQ(TypeConvert::toDeviceType(d.name), d.value);
    }
    for (const auto& m : modes) {
        EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::Mode>(m.value)), m.name);
        EXPECT_EQ(TypeConvert::toMode(m.name), m.value);
    }
}

TEST(TypeConvert, ValuesOutsideTheTablesTakeTheFallbacks) {
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::Platform>(0)), "");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::Platform>(6)), "");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::DeviceType>(0)), "undefine");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::DeviceType>(-1)), "undefine");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::Mode>(7)), "stickee");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::Mode>(-1)), "stickee");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::DeviceDirection>(1)), "h");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::DeviceDirection>(5)), "v");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::StartFullShowMode>(1)), "always");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::StartFullShowMode>(2)), "once");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::UserMode>(3)), "ayx_close");
    EXPECT_STREQ(TypeConvert::toString(static_cast<nimbo::MarkMode>(3)), "package_update");

    // Whole texts, case-sensitive.
    EXPECT_EQ(TypeConvert::toMode("Screen"), nimbo::kModeStickee);
    EXPECT_EQ(TypeConvert::toMode(nullptr), nimbo::kModeStickee);
    EXPECT_EQ(TypeConvert::toPlatform("GooglePlay"), nimbo::kPlatformNone);
    EXPECT_EQ(TypeConvert::toDeviceType("android "), nimbo::kDeviceTypeNone);
    EXPECT_EQ(TypeConvert::toDeviceDirection("H"), nimbo::kDeviceDirectionVertical);
    EXPECT_EQ(TypeConvert::toDeviceDirection("hv"), nimbo::kDeviceDirectionVertical);
    EXPECT_EQ(TypeConvert::toDeviceDirection("h"), nimbo::kDeviceDirectionHorizontal);
    EXPECT_EQ(TypeConvert::toStartFullShowMode("Always"), nimbo::kStartFullShowModeOnce);
    EXPECT_EQ(TypeConvert::toStartFullShowMode("always"), nimbo::kStartFullShowModeAlways);
    EXPECT_EQ(TypeConvert::toUserMode("x"), nimbo::kUserModeAyxClose);
    EXPECT_EQ(TypeConvert::toMarkMode("x"), nimbo::kMarkModePackageUpdate);
    EXPECT_EQ(TypeConvert::toInt(TypeConvert::toFrameType(4)), 4);
    EXPECT_EQ(TypeConvert::toInt(TypeConvert::toDownloadMode(-3)), -3);
}

}  // namespace
