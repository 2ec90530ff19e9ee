#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Every test process runs under the same fixed time zone and locale.
TEST(TestEnvironment, FixedTimeZoneAndLocale) {
    ASSERT_NE(std::getenv("TZ"), nullptr);
    ASSERT_NE(std::getenv("LC_ALL"), nullptr);
    EXPECT_EQ(std::string(std::getenv("TZ")), "UTC");
    EXPECT_EQ(std::string(std::getenv("LC_ALL")), "C");
}
