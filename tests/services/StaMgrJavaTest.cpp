// The attribution milestones against the Java stand-ins of the attribution and Firebase services and
// the SDK's key-value store, in a real JVM: the app-open token, the open-day and level milestones, the
// ad tokens of socially attributed installs, the watched videos, and no token in any log.

#include <gtest/gtest.h>

#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/GameDataService.h"
#include "bridge/QXAdjust.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/core/Console.h"
#include "services/StaMgr.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

// Runs the milestone service against recorded Java calls and compares the exact sequence of
// attribution tokens and Firebase events each step sends. A test seeds the SDK's stored counts or
// the attribution answer, calls the service, and reads the outcome through sent(), which empties
// the record, so each look covers what happened since the last one. Tokens come from the build
// settings: a table holds the level entries first and the open-day entries after them, while
// app-open and ad tokens stand alone. The last test sends them all twice and searches three logs
// for them.
constexpr double kDay = 86400;

// Entry n of the build's table of milestone tokens.
std::string milestone(size_t n) {
    // Entries are 6 characters long at a stride of 7, so entry 2 starts at character 14 and entry
    // 15 at 105. Levels use entries 0 to 5, days 2 to 10 use 6 to 14, and day 14 uses 15.
    return std::string(buildsettings::attributionMilestoneTokens).substr(n * 7, 6);
}

class Milestones : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The SDK's start has recorded the install.
        seedSdk(R"({"sta_install_date": {"type": "double", "value": )" + std::to_string(kValentine) + "}}");
        // Drops the calls made during start-up, so that the first sent() of a test holds that
        // test's calls alone.
        jvm::take();
    }

    static void seedSdk(const std::string& json) { jvm::seedUserDefaults(json); }
    static void sdkCounts(int openDays) {
        // Counted today already, so asking does not count again.
        seedSdk(
            R"({"sta_open_day": {"type": "int", "value": )" + std::to_string(openDays) +
            R"(}, "sta_open_day_cont": {"type": "int", "value": 1}, "sta_last_open_time": {"type": "double", "value": )" +
            std::to_string(nimbo::Sta::getTimeSinceEpoch()) + "}}");
    }
    static void network(const std::string& name) {
        // The network name is cached in this static; without clearing it, a later case would still
        // see the name of the case before.
        QXAdjust::sAttrNetwork.clear();
        // The answer is a quoted string literal that itself contains JSON, hence the doubled
        // escapes. An empty name answers with an empty string instead of a JSON object.
        jvm::answer("UnityAdjust", "adjustGetAttribution",
                    name.empty() ? "\"\"" : "\"{\\\"network\\\":\\\"" + name + "\\\"}\"");
    }

    // What went to the attribution and Firebase services since the last look.
    static std::vector<std::string> sent() {
        std::vector<std::string> out;
        // take() hands over and clears the record, so calls to other classes and methods are
        // dropped here for good. A second sent() without new calls returns an empty list.
        for (const jvm::JavaCall& call : jvm::take()) {
            if (call.cls == "UnityAdjust" && call.method == "adjustTrackEvent") {
                out.push_back("adjust " + call.args[0].text());
            } else if (call.cls == "UnityFirebase" && call.method == "analyticsLogEvent") {
                // Each event sent in these tests must carry an empty second argument; the check
                // runs wherever sent() is used.
                EXPECT_EQ(call.args[1].text(), "");
                out.push_back("firebase " + call.args[0].text());
            }
        }
        return out;
    }
};

TEST_F(Milestones, TheFirstLaunchSendsTheAppOpenTokenAndNoDay) {
    StaMgr::applicationDidFinishLaunching();
    EXPECT_EQ(sent(),
              std::vector<std::string>{"adjust " + std::string(buildsettings::attributionAppOpenToken)});
    // Day 1 has no milestone but is still stored as evaluated, so a restart on the same day has
    // nothing new to evaluate.
    EXPECT_EQ(store()->getInt(StaMgr::kLastOpenDaysKey), 1);
    EXPECT_EQ(StaMgr::getLastOpenDays(), 1);
}

TEST_F(Milestones, TheSecondDaySendsItsMilestoneOnce) {
    StaMgr::applicationDidFinishLaunching();
    // Discards the app-open token of the launch, which the test above covers.
    sent();
    StaMgr::applicationDidEnterBackground();
    // A day and an hour moves the clock to the next day, so the return to the foreground finds
    // open day 2.
    advanceClock(kDay + 3600);
    StaMgr::applicationWillEnterForeground();
    // The Firebase event goes out before the attribution token. Day 2 maps to table entry 2 + 4 =
    // 6.
    EXPECT_EQ(sent(), (std::vector<std::string>{"firebase day2", "adjust " + milestone(6)}));
    EXPECT_EQ(StaMgr::getLastOpenDays(), 2);
    // Another hour stays within the same counted day, so this return sends nothing.
    advanceClock(3600);
    StaMgr::applicationWillEnterForeground();
    EXPECT_TRUE(sent().empty());
    // The third start of the app, a day later: the day count of the SDK moves on.
    advanceClock(kDay);
    // A launch sends the app-open token again, unlike a return to the foreground, and then the
    // milestone of the new day.
    StaMgr::applicationDidFinishLaunching();
    EXPECT_EQ(sent(),
              (std::vector<std::string>{"adjust " + std::string(buildsettings::attributionAppOpenToken),
                                        "firebase day3", "adjust " + milestone(7)}));
}

TEST_F(Milestones, EachOpenDayCountIsEvaluatedOnce) {
    const struct {
        int sdkDays;
        // Evaluation needs a day count above this one. With 10 after 9 the milestone goes out and
        // 10 is stored; with 4 after 4 or 3 after 20 nothing is sent and the stored value stays. A
        // day without a milestone, such as 11, is stored all the same.
        int lastEvaluated;
        std::vector<std::string> sent;
        int stored;
    } cases[] = {
        {10, 9, {"firebase day10", "adjust " + milestone(14)}, 10},
        {11, 10, {}, 11},
        {13, 11, {}, 13},
        {14, 13, {"firebase day14", "adjust " + milestone(15)}, 14},
        {15, 14, {}, 15},
        // Several days at once: only the count reached is evaluated.
        {5, 1, {"firebase day5", "adjust " + milestone(9)}, 5},
        // The SDK's data was cleared: nothing, and the stored count stays.
        {3, 20, {}, 20},
        {4, 4, {}, 4},
    };
    for (const auto& c : cases) {
        sdkCounts(c.sdkDays);
        store()->setInt(StaMgr::kLastOpenDaysKey, c.lastEvaluated);
        StaMgr::onEventAppOpen();
        EXPECT_EQ(sent(), c.sent) << c.sdkDays << " after " << c.lastEvaluated;
        EXPECT_EQ(store()->getInt(StaMgr::kLastOpenDaysKey), c.stored)
            << c.sdkDays << " after " << c.lastEvaluated;
    }
}

TEST_F(Milestones, DayAndLevelMilestonesHaveTheirTokens) {
    // Calls the login event directly, past the stored-count check, so each day from 0 to 16 shows
    // its own mapping. Days 0, 1, 11 to 13, 15 and 16 must send nothing.
    for (int days = 0; days <= 16; ++days) {
        StaMgr::onEventLogin(days, 1);
        std::vector<std::string> expected;
        if ((days >= 2 && days <= 10) || days == 14) {
            expected = {"firebase day" + std::to_string(days),
                        "adjust " + milestone(days == 14 ? 15 : days + 4)};
        }
        EXPECT_EQ(sent(), expected) << days << " days";
    }
    // The order matters: the position of a level in this list is its entry in the token table, so
    // level 10 at index 2 uses milestone(2).
    const int levels[] = {3, 5, 10, 20, 30, 50};
    for (int level = -1; level <= 60; ++level) {
        StaMgr::onEventLevelPassed(level);
        // The level end adds nothing to the expected list, so a token or event sent from it would
        // fail the comparison.
        StaMgr::onEventLevelEnd();
        std::vector<std::string> expected;
        for (size_t i = 0; i < std::size(levels); ++i) {
            if (levels[i] == level) {
                expected = {"firebase level" + std::to_string(level), "adjust " + milestone(i)};
            }
        }
        EXPECT_EQ(sent(), expected) << "level " << level;
    }
    // Reported again, sent again.
    StaMgr::onEventLevelPassed(50);
    EXPECT_EQ(sent(), (std::vector<std::string>{"firebase level50", "adjust " + milestone(5)}));
}

TEST_F(Milestones, AdTokensOnlyForSociallyAttributedInstalls) {
    const std::string banner = std::string("adjust ") + buildsettings::attributionBannerShownToken;
    const std::string interstitial =
        std::string("adjust ") + buildsettings::attributionInterstitialShownToken;
    const std::string rewarded = std::string("adjust ") + buildsettings::attributionRewardedCompletedToken;
    const struct {
        const char* network;
        // Decides whether ad tokens are expected. "Unattributed" belongs to the social group,
        // while an empty name, organic installs and the Google Ads network do not.
        bool social;
    } cases[] = {
        {"Organic", false},           {"", false},
        {"Google Ads ACI", false},    {"Facebook Installs", true},
        {"Instagram Installs", true}, {"Unattributed", true},
    };
    for (const auto& c : cases) {
        network(c.network);
        std::vector<std::string> expected;
        // Runs the ad type through 0 to 7 with shown, click and completed for each. Types 0, 2 and
        // 3 may yield one token each, so a second token from another of the three calls would show
        // up as an extra entry.
        for (int kind = 0; kind <= 7; ++kind) {
            StaMgr::onAdShown(static_cast<StaMgr::AdType>(kind));
            StaMgr::onAdClick(static_cast<StaMgr::AdType>(kind));
            StaMgr::onAdCompleted(static_cast<StaMgr::AdType>(kind));
            if (c.social && kind == 0) {
                expected.push_back(banner);
            }
            if (c.social && kind == 2) {
                expected.push_back(interstitial);
            }
            if (c.social && kind == 3) {
                expected.push_back(rewarded);
            }
        }
        EXPECT_EQ(sent(), expected) << '"' << c.network << '"';
    }
}

TEST_F(Milestones, OnlyARewardedCloseCountsAWatchedVideo) {
    data()->setPlayerLevel(6);
    const int before = data()->getComboNum(9);
    StaMgr::onAdClosed(StaMgr::AdType::RewardedVideo, false);
    EXPECT_EQ(data()->getComboNum(9), before);
    StaMgr::onAdClosed(StaMgr::AdType::RewardedVideo, true);
    EXPECT_EQ(data()->getComboNum(9), before + 1);
    // The flag decides, not the ad type: an interstitial closed with true moves the same counter
    // as a rewarded video.
    StaMgr::onAdClosed(StaMgr::AdType::Interstitial, true);
    EXPECT_EQ(data()->getComboNum(9), before + 2);
}

TEST_F(Milestones, TheLastEvaluatedCountIsStoredAndFlushed) {
    const uint64_t flushes = store()->flushCount();
    StaMgr::setLastOpenDays(7);
    EXPECT_EQ(StaMgr::getLastOpenDays(), 7);
    // Exactly one flush: the count reaches storage with the call and does not wait for a later
    // write.
    EXPECT_EQ(store()->flushCount(), flushes + 1);
}

// Every milestone and ad token sent, once through the service and once with the service missing (the
// bridge logs its failure line): no token appears in the engine log, the SDK console or the system log.
TEST_F(Milestones, NoTokenAppearsInAnyLog) {
    std::mutex mutex;
    std::vector<std::string> console;
    nimbo::Console::setListener([&](const std::string& line) {
        // Lines may arrive on whichever thread logs them, so the shared list is guarded.
        std::lock_guard<std::mutex> lock(mutex);
        console.push_back(line);
    });
    engine::Log::clear();
    const auto everything = [] {
        StaMgr::applicationDidFinishLaunching();
        // Of the days 2 to 14, ten have a milestone: 2 to 10 and 14.
        for (int days = 2; days <= 14; ++days) {
            StaMgr::onEventLogin(days, days);
        }
        for (int level : {3, 5, 10, 20, 30, 50}) {
            StaMgr::onEventLevelPassed(level);
        }
        for (StaMgr::AdType kind : {StaMgr::AdType::Banner, StaMgr::AdType::Interstitial}) {
            StaMgr::onAdShown(kind);
        }
        StaMgr::onAdCompleted(StaMgr::AdType::RewardedVideo);
    };
    // Ad tokens need a socially attributed install; with another network the three of them would
    // never be sent and the search would prove nothing about them.
    network("Unattributed");
    everything();
    // One app-open token, ten day events with ten tokens, six level events with six tokens, and
    // three ad tokens: 36 in all.
    EXPECT_EQ(sent().size(), 1u + 10 + 10 + 6 + 6 + 3);
    // The install's network is known by now, so the ad tokens go out again.
    jvm::hideClass(jvm::Role::GameServices, "UnityAdjust");
    jvm::hideClass(jvm::Role::Bridge, "UnityFirebase");
    everything();
    jvm::restoreClasses();
    // The listener captures the local mutex and list by reference, so it has to go before they
    // leave scope.
    nimbo::Console::setListener(nullptr);

    std::vector<std::string> lines;
    for (const engine::LogRecord& record : engine::Log::records()) {
        lines.push_back(record.text);
    }
    for (const androidshim::AndroidLogRecord& record : jvm::androidLog()) {
        lines.push_back(record.text);
    }
    lines.insert(lines.end(), console.begin(), console.end());
    size_t failures = 0;
    for (const std::string& line : lines) {
        failures += line == "JNI CALL FAILED: adjustTrackEventJNI !!!" ? 1 : 0;
    }
    // Firebase events fail under a different line, so this counts the attribution calls of the
    // second run: 1 + 10 + 6 + 3 = 20. Without this check, empty logs would pass the search below.
    EXPECT_EQ(failures, 1u + 10 + 6 + 3) << "the bridge's failure lines are among the lines read";

    std::vector<std::string> tokens = {
        buildsettings::attributionAppOpenToken, buildsettings::attributionBannerShownToken,
        buildsettings::attributionInterstitialShownToken, buildsettings::attributionRewardedCompletedToken};
    // All 16 table entries, 0 to 15: six levels and ten days.
    for (size_t n = 0; n < 16; ++n) {
        tokens.push_back(milestone(n));
    }
    for (const std::string& token : tokens) {
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(token), std::string::npos) << "token " << token << " in \"" << line << '"';
        }
    }
}

}  // namespace
