// The install's open-day counters of the statistics façade, kept in the SDK's Java-side key-value
// store: a new install day counts once, a skipped day breaks the run, a clock set back counts nothing.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "sdk/stats/OrvaneSta.h"
#include "sdk/stats/Sta.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

// Install days are stretches of 24 hours from this moment, not calendar dates, so the cases below
// are given as hours after it.
constexpr double kInstalled = 1700000000.0;
constexpr double kHour = 3600.0;

// The clock source captures nothing and reads this variable, so a test moves time by storing a new
// value, without installing a new source. The unit is microseconds.
std::atomic<std::int64_t> gMicros{0};

class OpenDays : public ::testing::Test {
protected:
    void SetUp() override {
        setNow(kInstalled);
        nimbo::Sta::setClockSource([] { return gMicros.load(); });
    }
    // The clock source is process-wide; left in place, it would keep time frozen for later tests.
    void TearDown() override { nimbo::Sta::setClockSource(nullptr); }

    // 1700000000 seconds become 1.7e15 microseconds, well below 2^53, so the way through double
    // loses nothing.
    static void setNow(double seconds) { gMicros = static_cast<std::int64_t>(seconds * 1e6); }
    static nimbo::OrvaneSta* sta() { return nimbo::OrvaneSta::getInstance(); }

    static std::string number(double value) { return std::to_string(value); }
    // The counters as the SDK's start and earlier opens left them.
    static void seed(double lastOpen, int days, int consecutive) {
        // The daily counters get the different values 4, 5 and 6, so a mix-up between them is
        // seen, and a reset to 0 differs from all three.
        jvm::seedUserDefaults(R"({"sta_install_date": {"type": "double", "value": )" + number(kInstalled) +
                              R"(}, "sta_last_open_time": {"type": "double", "value": )" + number(lastOpen) +
                              R"(}, "sta_open_day": {"type": "int", "value": )" + std::to_string(days) +
                              R"(}, "sta_open_day_cont": {"type": "int", "value": )" +
                              std::to_string(consecutive) +
                              R"(}, "sta_level_play_daily": {"type": "int", "value": 4},)"
                              R"( "sta_ad_clicks_daily_2": {"type": "int", "value": 5},)"
                              R"( "sta_ad_completeds_daily_3": {"type": "int", "value": 6}})");
    }
    // One number of the SDK's store (-1 when absent).
    static double stored(const char* key) {
        rapidjson::Document all;
        all.Parse(jvm::userDefaults().c_str());
        // Absent and not a number both give -1, which no expectation here uses as a value.
        if (!all.IsObject() || !all.HasMember(key) || !all[key]["value"].IsNumber()) {
            return -1;
        }
        return all[key]["value"].GetDouble();
    }
};

TEST_F(OpenDays, AFreshInstallHasOpenedOnItsFirstDay) {
    // Nothing is seeded: the first question itself sets up the counters, so both are 1 and the
    // time of opening is stored.
    EXPECT_EQ(sta()->getAppOpenDays(), 1);
    EXPECT_EQ(sta()->getAppOpenDaysCont(), 1);
    EXPECT_EQ(stored("sta_open_day"), 1);
    EXPECT_EQ(stored("sta_last_open_time"), kInstalled);
}

TEST_F(OpenDays, DaysCountFromTheMomentOfInstallation) {
    // The last open is seeded at hour 2, in the first install day. 30 / 24 gives day 1, so the
    // days go 3 to 4 and the run 2 to 3; 60 / 24 gives day 2, so day 1 was missed and the run
    // starts again at 1.
    const struct {
        const char* what;
        double now;
        bool counted;
        int days;
        int consecutive;
    } cases[] = {
        {"the next install day", 30 * kHour, true, 4, 3},
        {"still the first install day", 23 * kHour, false, 3, 2},
        {"a day skipped", 60 * kHour, true, 4, 1},
        {"the clock set back", 1 * kHour, false, 3, 2},
    };
    for (const auto& c : cases) {
        // Seeds anew for each case, since a counted day changes the store that the next case
        // relies on.
        seed(kInstalled + 2 * kHour, 3, 2);
        setNow(kInstalled + c.now);
        EXPECT_EQ(sta()->checkAppOpenDay(), c.counted) << c.what;
        EXPECT_EQ(sta()->getAppOpenDays(), c.days) << c.what;
        EXPECT_EQ(sta()->getAppOpenDaysCont(), c.consecutive) << c.what;
        // An open that is not counted leaves the stored time alone: at hour 23 it still says hour
        // 2. The daily counters follow the same condition and are emptied only when a day is
        // counted.
        EXPECT_EQ(stored("sta_last_open_time"), kInstalled + (c.counted ? c.now : 2 * kHour)) << c.what;
        EXPECT_EQ(stored("sta_level_play_daily"), c.counted ? 0 : 4) << c.what;
        EXPECT_EQ(stored("sta_ad_clicks_daily_2"), c.counted ? 0 : 5) << c.what;
        EXPECT_EQ(stored("sta_ad_completeds_daily_3"), c.counted ? 0 : 6) << c.what;
    }
}

}  // namespace
