#pragma once

// What the tests of the timed activities share: a calendar of their own on the test asset root, the
// progress and match files, and a server time of the test's choosing.

#include <time.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "activity/ActivityManager.h"
#include "activity/MatchGameManager.h"
#include "app/GameDataService.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/core/Clock.h"
#include "sdk/core/network/HttpResponse.h"
#include "sdk/stats/Sta.h"
#include "sdk/stats/TimeServer.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempDir.h"

namespace activitytest {

// "[1, 2, …, n]".
inline std::string levelList(int n) {
    std::string list = "[";
    for (int level = 1; level <= n; ++level) {
        list += (level > 1 ? ", " : "") + std::to_string(level);
    }
    return list + "]";
}

// A fortnight of March 2024 in UTC, the fixture's zone:
//   0  postcard, 26 Feb 08:00 – 4 Mar 00:00
//   1  postcard, 4 Mar 08:00 – 11 Mar 00:00, 34 levels
//   2  postcard, 5 Mar 08:00 – 8 Mar 00:00, 34 levels (running beside 1)
//   3  ranking match, 12 Mar 08:00 – 15 Mar 00:00
inline std::string fortnight() {
    const std::string levels = levelList(34);
    return R"({"0": {"startTime": "2024-02-26 00:00:00", "day": 7, "type": 0, "resId": 1, "levels": )" +
           levels +
           R"(}, "1": {"startTime": "2024-03-04 00:00:00", "day": 7, "type": 0, "resId": 2, "name": "activity_name_garden", "levels": )" +
           levels +
           R"(}, "2": {"startTime": "2024-03-05 00:00:00", "day": 3, "type": 0, "resId": 3, "levels": )" +
           levels +
           R"(}, "3": {"startTime": "2024-03-12 00:00:00", "day": 3, "type": 1, "resId": 99, "name": "activity_name_cup"}})";
}

class ActivityFixture : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The monotonic clock follows the game clock, so that a server time carries forward with it.
        nimbo::Clock::setLoopSource(
            [] { return static_cast<std::int64_t>(nimbo::Sta::getTimeSinceEpoch()) * 1000000; });
    }
    void TearDown() override {
        nimbo::TimeServer::getInstance()->invalidate(false);
        nimbo::Clock::setLoopSource(nullptr);
        GameFixture::TearDown();
    }

    static ActivityManager* manager() { return ActivityManager::instance(); }
    static MatchGameManager* match() { return MatchGameManager::getInstance(); }

    // The calendar of the test, read by the manager.
    void installCalendar(const std::string& calendar) {
        writeScrambledAsset("jsons/activity.txt", calendar);
        manager()->loadCalendar();
    }
    // Activities switched on for the player, the stored activity and its tips as a run left them.
    static void stored(int id, bool startTipShown, bool endTipShown) {
        data()->setActiveGameOpen(true);
        store()->setInt("ACTIVITY_ID", id);
        store()->setBool("ACTIVITY_START_TIPS", startTipShown);
        store()->setBool("ACTIVITY_END_TIPS", endTipShown);
    }

    static std::string writable() { return engine::FileUtils::getInstance()->writableDirectory(); }
    static std::string progressPath() { return writable() + "activityData.data"; }
    static std::string progress() { return testsupport::TempDir::read(progressPath()); }
    static void writeProgress(const std::string& text) { writeFile(progressPath(), text); }
    static void writeFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string matchPath(int id) {
        return writable() + std::to_string(id) + "_matchPlayerLocalPath.json";
    }

    // The time service learns the server's time: `ahead` seconds past the game clock.
    static void serverTime(double ahead) {
        const time_t at = static_cast<time_t>(nimbo::Sta::getTimeSinceEpoch() + ahead);
        std::tm tm{};
        gmtime_r(&at, &tm);
        char date[64];
        std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &tm);
        auto response = std::make_shared<nimbo::network::HttpResponse>(nullptr);
        response->setSucceed(true);
        response->setResponseCode(200);
        const std::string header = std::string("HTTP/1.1 200 OK\r\nDate: ") + date + "\r\n\r\n";
        response->getResponseHeader().assign(header.begin(), header.end());
        nimbo::TimeServer::getInstance()->onResponse(response);
    }

    // The manager's tick as the global tick calls it, n times.
    static void ticks(int n) {
        for (int k = 0; k < n; ++k) {
            manager()->update();
        }
    }
};

}  // namespace activitytest
