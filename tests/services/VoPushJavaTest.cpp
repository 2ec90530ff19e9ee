// The local notifications against the Java stand-in of the app's notification service, in a real
// JVM, with a seeded random generator and the local time of Berlin: the weekly schedule of a pause,
// the pause count, the test schedule, the return check and the one-shot notifications no flow asks
// for yet.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "engine/base/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "services/VoPush.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/LocalizedMgr.h"

namespace {

// Checks the notification service by comparing its Java calls, turned into short text lines, with
// lists the test builds itself. Texts are picked at random, so a test first draws the numbers the
// service will draw, then rewinds the generator to the same position and runs the service. Clock
// times are set as local times of Berlin, which lets the cases cross midnight and the change to
// summer time. Recorded fire times and their status live in the key-value store, and the awoke
// report arrives through a callback kept per test. notifications() and takeReports() both empty
// what they return, so each comparison covers the calls since the last one.
constexpr uint32_t kSeed = 20240214;

class Push : public testsupport::GameFixture {
protected:
    std::string timeZone() const override { return "Europe/Berlin"; }
    uint32_t randomSeed() const override { return kSeed; }

    void SetUp() override {
        GameFixture::SetUp();
        // Without remote settings the service runs on its defaults: 60 tracked minutes, a return
        // notification after 180 s, and two counted pauses before it.
        setGameSettings("");
        // Whatever start-up drew, the generator starts here from the seed.
        engine::Random::getInstance()->seed(kSeed);
        // position() subtracts this mark, so it reads 0 right after seeding whatever the
        // generator's running count was.
        origin_ = engine::Random::getInstance()->outputsDrawn();
        // Each report becomes "TYPE FIRE BACK" with the fractions of a second cut off. The
        // callback captures this test object, so it must not outlive it.
        VoPush::setAwokeReport([this](nimbo::Sta::NoticeType type, double fire, double back) {
            reports_.push_back(std::to_string(static_cast<int>(type)) + " " +
                               std::to_string(static_cast<long>(fire)) + " " +
                               std::to_string(static_cast<long>(back)));
        });
        jvm::take();
    }
    void TearDown() override {
        // Removes the callback before the fixture it points to is destroyed.
        VoPush::setAwokeReport(nullptr);
        // The switch is static and would otherwise stay on for the next test.
        VoPush::isTestOn = false;
        GameFixture::TearDown();
    }

    static VoPush* push() { return VoPush::getGameInstance(); }

    // Epoch seconds of a local date and time.
    static double local(int year, int month, int day, int hour, int minute, int second = 0) {
        return static_cast<double>(ZTUtils::LocalDateToTimeStamp(year, month, day, hour, minute, second));
    }

    // The notification calls the Java side got since the last look, one line each:
    // "week ID WEEKDAY HH:MM TEXT", "once ID +DELAY TEXT" or "cancel ID".
    static std::vector<std::string> notifications() {
        std::vector<std::string> lines;
        for (const jvm::JavaCall& call : jvm::take()) {
            // take() has already cleared the record, so calls to other classes are skipped here
            // and cannot be read later.
            if (call.cls != "QXJni") {
                continue;
            }
            const jvm::JavaArgs& a = call.args;
            if (call.method == "setWeekNotification") {
                EXPECT_EQ(a[1].text(), "");
                // "HH:MM" needs 6 characters with its terminator, and snprintf cuts anything
                // longer instead of overrunning the buffer.
                char time[8];
                std::snprintf(time, sizeof time, "%02d:%02d", static_cast<int>(a[3].asInt()),
                              static_cast<int>(a[4].asInt()));
                // The Java arguments come in another order than the printed line: text, an empty
                // string, weekday, hour, minute, id.
                lines.push_back("week " + std::to_string(a[5].asInt()) + " " + std::to_string(a[2].asInt()) +
                                " " + time + " " + a[0].text());
            } else if (call.method == "setNotificationNew") {
                EXPECT_EQ(a[1].text(), "");
                // Here the arguments are text, an empty string, the delay in seconds, and the id.
                lines.push_back("once " + std::to_string(a[3].asInt()) + " +" + std::to_string(a[2].asInt()) +
                                " " + a[0].text());
            } else if (call.method == "cancelNotificationNew") {
                lines.push_back("cancel " + std::to_string(a[0].asInt()));
            }
        }
        return lines;
    }

    // The fourteen weekly notifications in their order, with the texts the generator draws next.
    static std::vector<std::string> weekly() {
        // The order of the rows is part of the expectation. Ids rise by 100 from 11013 to 12313,
        // and weekdays count from Sunday as 1: noon on all seven days, evenings from Monday to
        // Friday, and the weekend afternoons with Saturday before Sunday.
        const struct {
            int id;
            int weekday;
            const char* time;
            const char* stem;
        } rows[] = {
            {11013, 1, "12:30", "noon"},    {11113, 2, "12:30", "noon"},    {11213, 3, "12:30", "noon"},
            {11313, 4, "12:30", "noon"},    {11413, 5, "12:30", "noon"},    {11513, 6, "12:30", "noon"},
            {11613, 7, "12:30", "noon"},    {11713, 2, "20:30", "evening"}, {11813, 3, "20:30", "evening"},
            {11913, 4, "20:30", "evening"}, {12013, 5, "20:30", "evening"}, {12113, 6, "20:30", "evening"},
            {12213, 7, "16:00", "weekend"}, {12313, 1, "16:00", "weekend"},
        };
        std::vector<std::string> lines;
        for (const auto& r : rows) {
            // One draw per row in row order, because the service's draws have to meet the same
            // rows. A draw of 3 for a noon row gives the key wakeUpText_noon_3.
            const std::string key =
                std::string("wakeUpText_") + r.stem + "_" + std::to_string(nextDraw(1, 5));
            lines.push_back("week " + std::to_string(r.id) + " " + std::to_string(r.weekday) + " " + r.time +
                            " " + text(key));
        }
        return lines;
    }

    // What the generator will draw next, without moving it for the code under test: the test draws
    // first, then rewinds the generator to where its first look began.
    static int nextDraw(int low, int high) {
        // Only the first look notes the position; later looks go on from there, so one rewind()
        // undoes a whole series of draws. A test that looks ahead has to rewind before the code
        // under test draws.
        if (!peeked_) {
            peekFrom_ = position();
            peeked_ = true;
        }
        return engine::Random::getInstance()->intInRange(low, high);
    }
    static void rewind() {
        engine::Random* random = engine::Random::getInstance();
        random->seed(kSeed);
        origin_ = random->outputsDrawn();
        // Seeding returns to the start, and replaying the outputs used before the first look
        // restores the exact state. With 14 outputs used earlier, 14 are drawn and thrown away
        // here.
        for (uint64_t i = 0; i < peekFrom_; ++i) {
            random->next();
        }
        // The next look ahead notes a new position. The flag is static, so a test that ended
        // without rewinding would leave it set for the next one.
        peeked_ = false;
    }
    // Outputs drawn since the generator was last seeded.
    static uint64_t position() { return engine::Random::getInstance()->outputsDrawn() - origin_; }

    static std::string text(const std::string& key) {
        const std::string found = LocalizedMgr::getLocalizedString(key);
        // A lookup that hands the key back found no text. Without this check both sides of a
        // comparison could hold the bare key and still agree.
        EXPECT_NE(found, key) << "no English text for " << key;
        return found;
    }

    static std::vector<std::string> cancelsOfTheWeekly() {
        std::vector<std::string> lines;
        // Same ids and order as the rows of weekly(): (12313 - 11013) / 100 + 1 = 14 lines.
        for (int id = 11013; id <= 12313; id += 100) {
            lines.push_back("cancel " + std::to_string(id));
        }
        return lines;
    }

    std::vector<std::string> takeReports() {
        std::vector<std::string> out;
        // The swap leaves reports_ empty, so a later call returns new reports alone.
        out.swap(reports_);
        return out;
    }

    std::vector<std::string> reports_;
    static inline bool peeked_ = false;
    static inline uint64_t peekFrom_ = 0;
    static inline uint64_t origin_ = 0;
};

TEST_F(Push, APauseSchedulesTheFourteenWeeklyNotifications) {
    const std::vector<std::string> expected = weekly();
    // The expected texts have used up the draws the service needs; without this step it would pick
    // the following ones.
    rewind();
    const uint64_t before = position();
    push()->pause();
    EXPECT_EQ(notifications(), expected);
    // One draw for each notification (no output of the seed is rejected for a range of 5).
    EXPECT_EQ(position() - before, 14u);
}

TEST_F(Push, PausesCountOnceInTwoSecondsButAlwaysSchedule) {
    const double start = local(2024, 2, 14, 13, 0);
    const struct {
        double at;
        // Expected count after the pause. The pause at +2.0 s is still ignored, since the gap must
        // be more than 2 s; the one at +3.0 s counts.
        int count;
    } pauses[] = {
        {start, 1},       {start + 1.5, 1},  {start + 2.0, 1},  // not more than 2 s after the counted one
        {start + 3.0, 2}, {start + 60.0, 3},
    };
    for (const auto& p : pauses) {
        setClock(p.at);
        push()->pause();
        // The schedule is set again even for a pause that does not count, so a short return cannot
        // leave the week without notifications.
        EXPECT_EQ(notifications().size(), 14u) << p.at - start;
        EXPECT_EQ(store()->getInt(VoPush::kPauseTimesKey), p.count) << p.at - start;
        EXPECT_EQ(push()->GetPauseTimes(), p.count);
    }
}

TEST_F(Push, TheCountStartsAgainOnANewLocalDay) {
    const struct {
        const char* when;
        // The stored time of the last restart of the count. It is compared by local date, so 00:30
        // in Berlin belongs to today although UTC still has the day before.
        double reset;
        int stored;
        int after;
    } cases[] = {
        {"never", 0.0, 5, 1},
        {"a time before the epoch", -50.0, 5, 1},
        {"yesterday", local(2024, 2, 13, 23, 30), 5, 1},
        // 23:30 UTC the day before, already today in Berlin.
        {"just after local midnight", local(2024, 2, 14, 0, 30), 5, 6},
        {"this morning", local(2024, 2, 14, 9, 0), 2, 3},
        // A clock set back counts on the same day.
        {"tomorrow", local(2024, 2, 15, 9, 0), 2, 3},
    };
    double now = local(2024, 2, 14, 13, 0);
    for (const auto& c : cases) {
        store()->setDouble(VoPush::kUpdateTimeKey, c.reset);
        store()->setInt(VoPush::kPauseTimesKey, c.stored);
        // Moves well past the 2 s window of the case before, so that the pause below counts. The
        // six cases take 660 s in all and stay on 14 February.
        now += 100;
        setClock(now);
        push()->pause();
        EXPECT_EQ(notifications().size(), 14u) << c.when;
        EXPECT_EQ(store()->getInt(VoPush::kPauseTimesKey), c.after) << c.when;
        // A restart stores the current time, while a continued count leaves the stored one alone.
        // An expected count of 1 marks the restarts, which works because no continued case ends at
        // 1.
        const double reset = c.after == 1 ? now : c.reset;
        EXPECT_EQ(store()->getDouble(VoPush::kUpdateTimeKey), reset) << c.when;
        EXPECT_EQ(push()->GetUpdateTime(), reset) << c.when;
        // The next counted pause, more than 2 s later.
        now += 10;
        setClock(now);
        // quit() counts like a pause: the case "just after local midnight" goes from 5 to 6 by the
        // pause and to 7 here.
        push()->quit();
        EXPECT_EQ(store()->getInt(VoPush::kPauseTimesKey), c.after + 1) << c.when;
    }
}

TEST_F(Push, AReturnCancelsTheWeeklyNotificationsInOrder) {
    push()->pause();
    // Throws away the schedule calls, so that the list below starts with the cancels.
    notifications();
    push()->resume();
    // The return notification is cancelled first, then the fourteen weekly ones by rising id.
    std::vector<std::string> expected = {"cancel 11002"};
    for (const std::string& line : cancelsOfTheWeekly()) {
        expected.push_back(line);
    }
    EXPECT_EQ(notifications(), expected);
    // The weekly notifications leave no fire time behind to report, so a return after them is
    // silent.
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(Push, WithoutTheTestSwitchTheTestButtonChangesNothing) {
    VoPush::isTestOn = true;
    push()->pause();
    EXPECT_EQ(notifications().size(), 14u);
    // Without test.json the pause does not use up the switch, so it remains on after the normal
    // schedule.
    EXPECT_TRUE(VoPush::isTestOn);
}

TEST_F(Push, TheTestButtonAddsTheFifteenTestNotificationsToOnePause) {
    writeAsset("test.json", R"({"testButton": true})");
    VoPush::isTestOn = true;
    std::vector<std::string> expected = weekly();
    // The id is also the delay in seconds: the third evening text has id 7 and fires after 7 s.
    // Each id is cancelled before it is set, including 0.
    int id = 0;
    for (const char* stem : {"noon", "evening", "weekend"}) {
        for (int k = 1; k <= 5; ++k, ++id) {
            expected.push_back("cancel " + std::to_string(id));
            // These texts run through 1 to 5 in order and take no draw, so the weekly part alone
            // moves the generator.
            expected.push_back("once " + std::to_string(id) + " +" + std::to_string(id) + " " +
                               text(std::string("wakeUpText_") + stem + "_" + std::to_string(k)));
        }
    }
    rewind();
    push()->pause();
    EXPECT_EQ(notifications(), expected);
    // The pause that sends the test notifications turns the switch off, so the pause after it is a
    // normal one again.
    EXPECT_FALSE(VoPush::isTestOn);

    advanceClock(5);
    push()->pause();
    EXPECT_EQ(notifications().size(), 14u);

    push()->resume();
    const std::vector<std::string> cancels = notifications();
    // 1 + 14 cancels: the test ids 0 to 14 are not among them. The check is fatal because begin()
    // + 1 below needs at least one entry.
    ASSERT_EQ(cancels.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(cancels.begin() + 1, cancels.end()), cancelsOfTheWeekly());
}

TEST_F(Push, AReturnThroughARecordedNotificationIsReportedOnce) {
    const double now = local(2024, 2, 14, 13, 0);
    const long at = static_cast<long>(now);
    const struct {
        const char* what;
        const char* settings;
        int id;
        double fire;
        // Status 0 means not yet reported and 1 reported. A fire time that is now or still ahead
        // leaves it at 0, so that notification can be reported later.
        int status;
        // A pattern whose words "fire" and "now" are replaced below; null means no report. A
        // return time of 0 says the user came back too late: 3599 s after the fire time is within
        // the 60 minutes, 3600 s is not.
        const char* report;
        int statusAfter;
    } cases[] = {
        {"nothing recorded", "", 11003, 0.0, 0, nullptr, 0},
        {"10 minutes ago", "", 11002, now - 600, 0, "2 fire now", 1},
        {"10 minutes ago, daily bonus", "", 11003, now - 600, 0, "3 fire now", 1},
        {"2 hours ago", "", 11303, now - 7200, 0, "3 fire 0", 1},
        {"just within the hour", "", 11603, now - 3599, 0, "3 fire now", 1},
        {"an hour ago", "", 11603, now - 3600, 0, "3 fire 0", 1},
        {"in the future", "", 11103, now + 60, 0, nullptr, 0},
        {"at this second", "", 11103, now, 0, nullptr, 0},
        {"already reported", "", 11203, now - 600, 1, nullptr, 1},
        {"no minutes tracked", R"({"APPCONFIG_S3_PUSH_22_PushTrackMins": 0})", 11003, now - 60, 0, "3 fire 0",
         1},
        {"a day tracked", R"({"APPCONFIG_S3_PUSH_22_PushTrackMins": 1440})", 11003, now - 7200, 0,
         "3 fire now", 1},
        // Never scheduled, and not examined.
        {"another id", "", 11010, now - 600, 0, nullptr, 0},
    };
    setClock(now);
    for (const auto& c : cases) {
        setGameSettings(c.settings);
        const std::string status = VoPush::kAwakenStatusKey + std::to_string(c.id);
        // Several cases use the same id, so its status and time are written first and removed at
        // the end, or one case would decide the next.
        store()->setInt(status, c.status);
        store()->setDouble(VoPush::kAwakenTimeKey + std::to_string(c.id), c.fire);
        // Start() and then resume() at the same clock time. The second round must stay silent,
        // because the first has set the status to 1 or had nothing to report.
        for (int round = 0; round < 2; ++round) {
            round == 0 ? push()->Start() : push()->resume();
            std::vector<std::string> expected;
            if (c.report && round == 0) {
                std::string report = c.report;
                // The leading type number stays as it is: 2 for id 11002, 3 for the other ids
                // reported here.
                report.replace(report.find("fire"), 4, std::to_string(static_cast<long>(c.fire)));
                if (report.find("now") != std::string::npos) {
                    report.replace(report.find("now"), 3, std::to_string(at));
                }
                expected.push_back(report);
            }
            EXPECT_EQ(takeReports(), expected) << c.what << ", round " << round;
            const std::vector<std::string> cancels = notifications();
            ASSERT_FALSE(cancels.empty());
            EXPECT_EQ(cancels.front(), "cancel 11002") << c.what;
            // Start() cancels the return notification alone, while resume() also cancels the
            // fourteen weekly ones.
            EXPECT_EQ(cancels.size(), round == 0 ? 1u : 15u) << c.what;
        }
        EXPECT_EQ(store()->getInt(status), c.statusAfter) << c.what;
        store()->remove(status);
        store()->remove(VoPush::kAwakenTimeKey + std::to_string(c.id));
    }
}

TEST_F(Push, RecordedFireTimesAreCheckedInTheirOrder) {
    const double now = local(2024, 2, 14, 13, 0);
    setClock(now);
    // Recorded out of order on purpose of the check: the report for 11002 must still come first.
    for (int id : {11603, 11003, 11002, 11303}) {
        push()->SetAwakenPushTime(id, now - 60);
    }
    // Cancelling also takes back the recorded fire time, which is why four recorded ids give three
    // reports.
    push()->CancelAwakenPush(11303);
    push()->Start();
    const std::string fire = std::to_string(static_cast<long>(now - 60));
    const std::string back = std::to_string(static_cast<long>(now));
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"2 " + fire + " " + back, "3 " + fire + " " + back,
                                                       "3 " + fire + " " + back}));
    // 11002 was reported by Start() above, so checking it again yields false.
    EXPECT_FALSE(push()->CheckRetain(11002, static_cast<nimbo::Sta::NoticeType>(2), 0.0));
}

// The one-shot notifications that no flow schedules, at set local times.
TEST_F(Push, TheOneShotNotificationsAtTheirLocalTimes) {
    // These texts are passed on as resource references, whereas the midday text arrives already
    // resolved.
    const std::string bonus = "@string/DailyBonusReadyText";
    const std::string goals = "@string/DailyGoalsText";
    const std::string midday = text("MiddayTipText");
    const struct {
        const char* what;
        double now;
        // Null stands for SetDailyBonusPush(true), whose argument does not fit this pointer type.
        void (VoPush::*operation)();
        // The bonus fires a day later, moved into 09:00 to 21:00: 08:00 gives 25 h = 90000 s,
        // 23:30 gives 21.5 h = 77400 s. Before the clock change, 22:00 to 21:00 is 23 h by the
        // clock but 22 h = 79200 s. Goals fire at 20:25 the same day or not at all. Midday is
        // 12:45 the next day, 67500 s from 18:00, and on a Friday the Saturday tip 11012 is
        // cancelled as well.
        std::vector<std::string> calls;
    } cases[] = {
        // Wednesday 14 February 2024.
        {"bonus at 08:00", local(2024, 2, 14, 8, 0), nullptr, {"cancel 11003", "once 11003 +90000 " + bonus}},
        {"bonus at 08:59",
         local(2024, 2, 14, 8, 59),
         nullptr,
         {"cancel 11003", "once 11003 +86460 " + bonus}},
        {"bonus at 09:00", local(2024, 2, 14, 9, 0), nullptr, {"cancel 11003", "once 11003 +86400 " + bonus}},
        {"bonus at 20:00",
         local(2024, 2, 14, 20, 0),
         nullptr,
         {"cancel 11003", "once 11003 +86400 " + bonus}},
        {"bonus at 21:00",
         local(2024, 2, 14, 21, 0),
         nullptr,
         {"cancel 11003", "once 11003 +86400 " + bonus}},
        {"bonus at 23:30",
         local(2024, 2, 14, 23, 30),
         nullptr,
         {"cancel 11003", "once 11003 +77400 " + bonus}},
        // The night the clocks go forward has an hour less.
        {"bonus before the change",
         local(2024, 3, 30, 22, 0),
         nullptr,
         {"cancel 11003", "once 11003 +79200 " + bonus}},
        {"goals at 20:24",
         local(2024, 2, 14, 20, 24),
         &VoPush::SetDailyGoalsTipPush,
         {"cancel 11010", "once 11010 +60 " + goals}},
        {"goals at 20:25", local(2024, 2, 14, 20, 25), &VoPush::SetDailyGoalsTipPush, {}},
        {"midday on a Wednesday",
         local(2024, 2, 14, 18, 0),
         &VoPush::SetMiddayTipPush,
         {"cancel 11011", "once 11011 +67500 " + midday}},
        {"midday on a Friday",
         local(2024, 2, 16, 12, 45),
         &VoPush::SetMiddayTipPush,
         {"cancel 11012", "cancel 11011", "once 11011 +86400 " + midday}},
    };
    for (const auto& c : cases) {
        setClock(c.now);
        data()->setPlayTimes(3);  // the third game today
        data()->setDailyGoalsPlayVideoTimes(1);
        data()->setDailyGoalsPlayChallengeTimes(1);  // two goals to go
        c.operation ? (push()->*c.operation)() : push()->SetDailyBonusPush(true);
        EXPECT_EQ(notifications(), c.calls) << c.what;
        if (!c.operation) {
            const double fire = store()->getDouble(VoPush::kAwakenTimeKey + std::to_string(11003));
            // The stored fire time has to match the delay sent to Java. Skipping the 11 characters
            // of "once 11003 " leaves "+90000 ...", and stol stops at the space.
            EXPECT_EQ(static_cast<long>(fire - c.now), std::stol(c.calls[1].substr(11))) << c.what;
            // The default of -1 tells a status that was written as 0 from one that was never
            // stored.
            EXPECT_EQ(store()->getInt(VoPush::kAwakenStatusKey + std::to_string(11003), -1), 0) << c.what;
        }
    }
}

TEST_F(Push, TheDailyGoalsReminderOnlyForOneOrTwoGoalsLeft) {
    // At 10:00 the reminder time of 20:25 is still ahead, so the goals alone decide.
    setClock(local(2024, 2, 14, 10, 0));
    const struct {
        // 100 merges leave all three goals open and give no reminder; 200 meet the first. One
        // challenge and one video meet the others, and with none left there is no reminder either.
        int merged;
        int challenges;
        int videos;
        bool reminded;
    } cases[] = {
        {0, 0, 0, false}, {100, 0, 0, false}, {200, 0, 0, true}, {200, 1, 0, true}, {200, 1, 1, false}};
    for (const auto& c : cases) {
        data()->setTodayMergeNumberCount(c.merged);
        data()->setDailyGoalsPlayChallengeTimes(c.challenges);
        data()->setDailyGoalsPlayVideoTimes(c.videos);
        push()->SetDailyGoalsTipPush();
        // Two calls are the cancel and the new schedule of one notification.
        EXPECT_EQ(notifications().size(), c.reminded ? 2u : 0u)
            << c.merged << "/" << c.challenges << "/" << c.videos;
    }
}

TEST_F(Push, NoMiddayTipBeforeTheSecondGameOfTheDay) {
    data()->setPlayTimes(4);
    // Marks the day's start at 4 games played. The tip is held back while the count is still 4 and
    // set once it reaches 5.
    data()->setNewDayStartPlayTimes();
    push()->SetMiddayTipPush();
    EXPECT_TRUE(notifications().empty());
    data()->setPlayTimes(5);
    push()->SetMiddayTipPush();
    EXPECT_EQ(notifications().size(), 2u);
}

TEST_F(Push, SeriesOfTipsOnTheirDays) {
    // Builds the expected calls of a series, a cancel and a schedule per entry. The drawn series
    // has one entry a day with a random text number; the other has one a week with the texts in
    // order.
    const auto series = [](double now, int firstId, int count, double firstFire, const std::string& stem,
                           bool drawn) {
        std::vector<std::string> lines;
        for (int k = 0; k < count; ++k) {
            // Thirty daily tips reach from 11009 to 13909, and four Saturday tips from 11012 to
            // 11312.
            const int id = firstId + 100 * k;
            const int days = drawn ? k : 7 * k;
            // Each fire time is its own local time: mktime finds the day's offset.
            std::tm tm{};
            const std::time_t first = static_cast<std::time_t>(firstFire);
            localtime_r(&first, &tm);
            // A day past the end of the month is fine here: mktime carries it into the next month.
            tm.tm_mday += days;
            // Lets mktime decide whether summer time applies. From 20 March 09:00, the tip of 31
            // March at 20:25 is 11 * 86400 + 41100 - 3600 = 987900 s away; keeping the first day's
            // offset would make it an hour late.
            tm.tm_isdst = -1;
            const long delay = static_cast<long>(std::mktime(&tm) - static_cast<std::time_t>(now));
            // The draws follow the order of the entries, as the service's own draws must.
            const int n = drawn ? nextDraw(1, 20) : k + 1;
            lines.push_back("cancel " + std::to_string(id));
            lines.push_back("once " + std::to_string(id) + " +" + std::to_string(delay) + " @string/" + stem +
                            std::to_string(n));
        }
        return lines;
    };
    const struct {
        const char* what;
        double now;
        // Selects the function under test: true for SetWeaklyTipPush, whose tips are a day apart,
        // false for the Saturday tips, a week apart.
        bool weekly;
        // The first tip must lie after the current time. At 20:24:59 it is 1 s away, at 20:25 it
        // moves to the next day, and a Saturday at 12:45 moves a whole week.
        double firstFire;
    } cases[] = {
        {"weekly tips before 20:25", local(2024, 2, 14, 20, 24, 59), true, local(2024, 2, 14, 20, 25)},
        {"weekly tips at 20:25", local(2024, 2, 14, 20, 25), true, local(2024, 2, 15, 20, 25)},
        {"weekly tips over the change of clocks", local(2024, 3, 20, 9, 0), true, local(2024, 3, 20, 20, 25)},
        {"Saturday tips on a Wednesday", local(2024, 2, 14, 9, 0), false, local(2024, 2, 17, 12, 45)},
        {"Saturday tips on a Friday", local(2024, 2, 16, 23, 0), false, local(2024, 2, 17, 12, 45)},
        {"Saturday tips on a Saturday morning", local(2024, 2, 17, 12, 44), false,
         local(2024, 2, 17, 12, 45)},
        {"Saturday tips on a Saturday at 12:45", local(2024, 2, 17, 12, 45), false,
         local(2024, 2, 24, 12, 45)},
        {"Saturday tips over the change of clocks", local(2024, 3, 20, 9, 0), false,
         local(2024, 3, 23, 12, 45)},
    };
    for (const auto& c : cases) {
        setClock(c.now);
        const std::vector<std::string> expected =
            c.weekly ? series(c.now, 11009, 30, c.firstFire, "NotifyWeak", true)
                     : series(c.now, 11012, 4, c.firstFire, "SaturdayTipText", false);
        // The Saturday series draws nothing, so there is no position to go back to.
        if (c.weekly) {
            rewind();
            push()->SetWeaklyTipPush();
        } else {
            push()->SetSaturdayTipPush();
        }
        EXPECT_EQ(notifications(), expected) << c.what;
    }
}

TEST_F(Push, AReturnNotificationAfterRepeatedPauses) {
    const double now = local(2024, 2, 14, 13, 0);
    setClock(now);
    push()->UpdatePauseTimes();
    // One counted pause is below the default frequency, so the update that follows must send
    // nothing.
    EXPECT_FALSE(push()->ShouldUpdate());
    push()->UpdatePausePush();
    EXPECT_TRUE(notifications().empty());

    // More than the 2 s within which a further pause would not count.
    advanceClock(5);
    push()->UpdatePauseTimes();
    EXPECT_TRUE(push()->ShouldUpdate());
    const int n = nextDraw(1, 5);
    rewind();
    push()->UpdatePausePush();
    EXPECT_EQ(
        notifications(),
        (std::vector<std::string>{"cancel 11002", "once 11002 +180 @string/wakeUpText" + std::to_string(n)}));
    // Sending the notification uses up the counted pauses, so the next one needs a fresh series.
    EXPECT_EQ(store()->getInt(VoPush::kPauseTimesKey), 0);
    // The clock moved on by 5 s and the default delay is 3 minutes, which gives now + 185.
    EXPECT_EQ(store()->getDouble(VoPush::kAwakenTimeKey + std::string("11002")), now + 5 + 180);
    EXPECT_EQ(store()->getInt(VoPush::kAwakenStatusKey + std::string("11002"), -1), 0);

    // With a frequency of 1, the single pause below is enough right after the count went back to
    // 0.
    setGameSettings(
        R"({"APPCONFIG_S3_PUSH_22_PushPausedFreq": 1, "APPCONFIG_S3_PUSH_22_PushPausedMins": 10})");
    EXPECT_EQ(push()->GetPushPausedFrequency(), 1);
    EXPECT_EQ(push()->GetPushPausedMins(), 10);
    advanceClock(5);
    push()->UpdatePauseTimes();
    push()->UpdatePausePush();
    const std::vector<std::string> calls = notifications();
    ASSERT_EQ(calls.size(), 2u);
    // 10 minutes make 600 s. The text number is drawn, so only the 16 characters before it are
    // compared.
    EXPECT_EQ(calls[1].substr(0, 16), "once 11002 +600 ");
}

TEST_F(Push, TheSmallOperations) {
    EXPECT_TRUE(push()->IsOpen());
    EXPECT_EQ(push(), VoPush::getGameInstance());

    const double b = local(2024, 2, 14, 13, 0);
    // The arguments are the return time and the fire time. The range is open at both ends:
    // returning in the same second does not count, 1 s to 3599 s does, 3600 s does not.
    EXPECT_FALSE(push()->IsRetain(b, b));
    EXPECT_TRUE(push()->IsRetain(b + 1, b));
    EXPECT_TRUE(push()->IsRetain(b + 3599, b));
    EXPECT_FALSE(push()->IsRetain(b + 3600, b));
    EXPECT_FALSE(push()->IsRetain(b - 1, b));

    EXPECT_FALSE(push()->getIsInformed());
    const uint64_t flushes = store()->flushCount();
    // Setting the value already held writes nothing; the flush count moves on a change alone, as
    // the three calls show.
    push()->setIsInformed(false);
    EXPECT_EQ(store()->flushCount(), flushes);
    push()->setIsInformed(true);
    EXPECT_TRUE(push()->getIsInformed());
    EXPECT_EQ(store()->flushCount(), flushes + 1);
    push()->setIsInformed(true);
    EXPECT_EQ(store()->flushCount(), flushes + 1);

    // A remote minute count out of range reads as the default.
    setGameSettings(
        R"({"APPCONFIG_S3_PUSH_22_PushTrackMins": 1e12, "APPCONFIG_S3_PUSH_22_PushPausedMins": 2.9})");
    // 1e12 minutes are out of range and give the default of 60, while the fraction in 2.9 is cut
    // to 2 instead of being refused.
    EXPECT_EQ(push()->GetPushTrackMins(), 60);
    EXPECT_EQ(push()->GetPushPausedMins(), 2);
}

// The desktop host's notification service keeps what the app schedules until it cancels it.
TEST_F(Push, TheSandboxKeepsWhatIsPending) {
    // Puts the harness's own notification service in place first, since it can list only what is
    // scheduled after that.
    jvm::callStaticVoid("puzzle/harness/Notifications", "install", "()V");
    const auto pending = [] {
        const std::string text =
            jvm::callStaticString("puzzle/harness/Notifications", "list", "()Ljava/lang/String;");
        std::vector<std::string> lines;
        // Cuts the text at its line breaks; the condition also assigns end. Text after the last
        // break would be dropped, so the list has to end each line with one.
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        return lines;
    };
    EXPECT_EQ(pending(), std::vector<std::string>{"no local notification pending"});

    setClock(local(2024, 2, 14, 8, 0));
    push()->pause();
    // 08:00 to 09:00 the next day is 25 h, the 90000 s seen in the list below.
    push()->SetDailyBonusPush(false);
    std::vector<std::string> lines = pending();
    // A heading, the bonus and the fourteen weekly entries. Fatal, because fixed positions up to
    // 15 are read next.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "15 local notifications pending");
    EXPECT_EQ(lines[1], "  11003 once in 90000 s: @string/DailyBonusReadyText");
    EXPECT_EQ(lines[2].rfind("  11013 every Sunday (1) at 12:30: ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[9].rfind("  11713 every Monday (2) at 20:30: ", 0), 0u) << lines[9];
    EXPECT_EQ(lines[15].rfind("  12313 every Sunday (1) at 16:00: ", 0), 0u) << lines[15];

    push()->resume();
    // The daily bonus survives a return: resume() cancels 11002 and the weekly ids, not 11003.
    EXPECT_EQ(pending(), (std::vector<std::string>{"1 local notification pending",
                                                   "  11003 once in 90000 s: @string/DailyBonusReadyText"}));
}

}  // namespace
