// The activity manager: the current activity's life cycle from the stored keys and the clock, the tick,
// the small rules the screens use, the progress file, and the rewards of won levels and matches.

#include "activity/ActivityManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ActivityTestSupport.h"
#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace {

using activitytest::ActivityFixture;
using testsupport::GameFixture;

// Gives a moment in March 2024, the month the fortnight calendar's activities fall in, and serves
// both to set the clock and to state expected times. The tests in this file prepare stored keys,
// calendar, progress file and clock first, then call initData, which chooses an activity from
// them. From there they drive the manager with ticks, won levels or match places and look at its
// getters, the key-value store and the text of the progress file.
double march(int day, int hour, int minute = 0, int second = 0) {
    return GameFixture::utc(2024, 3, day, hour, minute, second);
}

// A record of 34 level flags, the first `won` of them won.
std::string flagsRecord(int id, int won) {
    // The record has an id, a comma, and flags parted by bars, with no rewards part:
    // flagsRecord(1, 2) begins "1,1|1|0|0". Asking for 34 won levels gives a completed postcard
    // activity.
    std::string text = std::to_string(id) + ",";
    for (int k = 0; k < 34; ++k) {
        text += std::string(k ? "|" : "") + (k < won ? "1" : "0");
    }
    return text;
}

// How often the store was written under a key since the test began.
size_t writesOf(const std::string& key) {
    // Counts writes, not changes, so a test can tell a repeated write of the same value from no
    // write.
    const auto& writes = engine::KeyValueStore::getInstance()->writes();
    return static_cast<size_t>(std::count_if(writes.begin(), writes.end(),
                                             [&](const engine::StoreWrite& w) { return w.key == key; }));
}

// Every free name for a copy of the file taken, so that it cannot be moved aside.
void takeEveryCopyName(const std::string& path) {
    // Leaves empty files numbered 1 to 999. Copies are numbered upwards from 1, so one free name
    // among these would let the damaged file be moved.
    for (int n = 1; n < 1000; ++n) {
        std::ofstream(path + ".damaged-" + std::to_string(n));
    }
}

// --- Life cycle ----------------------------------------------------------------------------------------

struct Life {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    bool switchedOn;  // "NEW_ACTIVE_OPEN_FLAG"
    int storedId;     // -1: nothing stored, as after a fresh install
    bool startTipShown;
    bool endTipShown;
    // With nullptr the file is not written at all, which differs from an empty file.
    const char* progress;   // the progress file, or none
    bool withoutEntryZero;  // the calendar lacks the entry a fresh install looks at
    double clock;
    // What initData leaves.
    int id;
    bool open;
    bool startTips;
    bool endTips;
    // Start and end are both 0 when no activity is running or upcoming, including one that ended
    // and waits for its end tip.
    double start;
    double end;
    int storedAfter;  // "ACTIVITY_ID", -1 unwritten
};

// Runs the same start-up check once for each row of kLives.
class Lifecycle : public ActivityFixture, public ::testing::WithParamInterface<Life> {};

TEST_P(Lifecycle, StartUpChoosesTheActivityFromTheStoredOneAndTheClock) {
    const Life& c = GetParam();
    std::string calendar = activitytest::fortnight();
    if (c.withoutEntryZero) {
        // Renames the key of entry 0 to 7. The calendar stays valid and keeps its entry, but a
        // lookup of id 0 finds nothing.
        calendar.replace(calendar.find("\"0\""), 3, "\"7\"");
    }
    installCalendar(calendar);
    data()->setActiveGameOpen(c.switchedOn);
    if (c.storedId >= 0) {
        stored(c.storedId, c.startTipShown, c.endTipShown);
        // Set again after stored(), so that the row's value holds whatever stored() did to the
        // switch.
        data()->setActiveGameOpen(c.switchedOn);
    }
    if (c.progress) {
        writeProgress(c.progress);
    }
    setClock(c.clock);
    // Comes last, because it reads the switch, the stored keys, the progress file and the clock
    // prepared above.
    manager()->initData();

    EXPECT_EQ(manager()->getID(), c.id);
    EXPECT_EQ(manager()->getIsOpen(), c.open);
    EXPECT_EQ(manager()->getStartTips(), c.startTips);
    EXPECT_EQ(manager()->getEndTips(), c.endTips);
    EXPECT_EQ(manager()->getStartTime(), static_cast<int64_t>(c.start));
    EXPECT_EQ(manager()->getEndTime(), static_cast<int64_t>(c.end));
    // Asks for the key's absence rather than for a value of -1, since getInt's default would hide
    // the difference.
    if (c.storedAfter < 0) {
        EXPECT_FALSE(store()->typeOf("ACTIVITY_ID").has_value()) << "ACTIVITY_ID was written";
    } else {
        EXPECT_EQ(store()->getInt("ACTIVITY_ID", -1), c.storedAfter);
    }
    // A chosen activity, running, upcoming or ended with its tip due, has its progress record, saved.
    const bool current = c.start != 0 || c.endTips;
    EXPECT_EQ(manager()->getCurrActivityData() != nullptr, current);
    if (current) {
        // The new record has to be in the file already, not just in memory: choosing an activity
        // saves it.
        EXPECT_NE(progress().find(std::to_string(c.id) + ","), std::string::npos) << progress();
    }
}

// Kept at namespace scope and ahead of kLives, because a row there holds its c_str() pointer,
// which is valid only while this string lives.
const std::string kCompleted1 = flagsRecord(1, 34);
// Activity 1 runs from 4 March 08:00 to 11 March 00:00, activity 2 from 5 March 08:00 to 8 March
// 00:00, and activity 3 from 12 March 08:00 to 15 March 00:00. On 5 March at 09:00 both 1 and 2
// run and 1 is chosen, unless its 34 levels are already won, when 2 follows. On 12 March at 09:00
// activity 1 has ended, and its two tips decide whether it stays current or gives way to 3.
const Life kLives[] = {
    {"SwitchedOffNothingIsChosen", false, -1, false, false, nullptr, false, march(5, 9), -1, false, false,
     false, 0, 0, -1},
    {"AFreshInstallWithoutEntryZeroFindsNone", true, -1, false, false, nullptr, true, march(5, 9), 0, false,
     false, false, 0, 0, -1},
    {"AFreshInstallMeetsTheEarlierOfTwoRunning", true, -1, false, false, nullptr, false, march(5, 9), 1,
     false, true, false, march(4, 8), march(11, 0), 1},
    {"EndedBeforeItsStartTipTheNextAtOnce", true, 1, false, false, nullptr, false, march(12, 9), 3, false,
     true, false, march(12, 8), march(15, 0), 3},
    {"EndedAfterItsStartTipItsEndTipIsDue", true, 1, true, false, nullptr, false, march(12, 9), 1, false,
     false, true, 0, 0, 1},
    {"EndedWithBothTipsShownTheNext", true, 1, true, true, nullptr, false, march(12, 9), 3, false, true,
     false, march(12, 8), march(15, 0), 3},
    {"UpcomingIsNotStored", true, -1, false, false, nullptr, false, march(4, 2), 1, false, false, false,
     march(4, 8), march(11, 0), -1},
    {"EndingExactlyNowHasEndedAndIsPassedOver", true, -1, false, false, nullptr, false, march(4, 0), 1, false,
     false, false, march(4, 8), march(11, 0), -1},
    {"ACompletedPostcardNeverReturns", true, -1, false, false, kCompleted1.c_str(), false, march(5, 9), 2,
     false, true, false, march(5, 8), march(8, 0), 2},
    {"StoredAndRunningIsOpen", true, 1, true, false, nullptr, false, march(5, 9), 1, true, false, false,
     march(4, 8), march(11, 0), 1},
    {"StoredRunningItsStartTipStillDue", true, 1, false, false, nullptr, false, march(5, 9), 1, true, true,
     false, march(4, 8), march(11, 0), 1},
    {"AStoredIdTheCalendarLacksStays", true, 9, false, false, nullptr, false, march(5, 9), 9, false, false,
     false, 0, 0, 9},
    {"AfterTheLastNoneIsFound", true, -1, false, false, nullptr, false, march(31, 9), 0, false, false, false,
     0, 0, -1},
};

// Replaces the index googletest would use, so a failure names its row.
std::string lifeName(const ::testing::TestParamInfo<Life>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Activities, Lifecycle, ::testing::ValuesIn(kLives), lifeName);

TEST_F(ActivityFixture, AnEndedActivityStaysCurrentUntilItsEndIsAcknowledged) {
    installCalendar(activitytest::fortnight());
    // Activity 1 with its start tip shown and its end tip still due, the one combination of tips
    // that keeps an ended activity current.
    stored(1, true, false);
    setClock(march(12, 9));
    manager()->initData();
    ASSERT_TRUE(manager()->getEndTips());
    EXPECT_EQ(manager()->getID(), 1);
    // Nothing moves it on but the acknowledgement: not a tick, not a start tip.
    ticks(12);
    // Twelve calls are two acting ticks, and neither moves on to activity 3, although it is
    // already running.
    EXPECT_EQ(manager()->getID(), 1);
    EXPECT_EQ(manager()->getStartTime(), 0);

    manager()->endActivity();
    EXPECT_FALSE(manager()->getEndTips());
    // Activity 2 ended on 8 March and is passed over.
    EXPECT_EQ(manager()->getID(), 3);
    EXPECT_TRUE(manager()->getStartTips());
    EXPECT_EQ(manager()->getType(), 1);
    EXPECT_EQ(store()->getInt("ACTIVITY_ID", -1), 3);
    // The end tip was stored as shown, then cleared with the start tip for the next activity.
    EXPECT_FALSE(store()->getBool("ACTIVITY_END_TIPS", true));
    // The defaults here are the opposite of the expected value, so a missing key would fail the
    // check.
    EXPECT_FALSE(store()->getBool("ACTIVITY_START_TIPS", true));

    // The start tip shown: stored, counted once per call.
    const int opened = data()->getOpenActiveGameTimes();
    // Acknowledges the start tip without choosing again: the id stays 3.
    manager()->startActivity();
    EXPECT_FALSE(manager()->getStartTips());
    EXPECT_TRUE(store()->getBool("ACTIVITY_START_TIPS", false));
    EXPECT_EQ(store()->getInt("ACTIVITY_ID", -1), 3);
    EXPECT_EQ(data()->getOpenActiveGameTimes(), opened + 1);
}

TEST_F(ActivityFixture, WithoutAnActivityTheTipsAreNotConsumed) {
    // Switched off: id -1, and neither acknowledgement writes anything.
    manager()->startActivity();
    manager()->endActivity();
    // typeOf tells a key that was never written from one stored as false.
    EXPECT_FALSE(store()->typeOf("ACTIVITY_START_TIPS").has_value());
    EXPECT_FALSE(store()->typeOf("ACTIVITY_END_TIPS").has_value());
    EXPECT_EQ(data()->getOpenActiveGameTimes(), 0);
}

// --- The tick ------------------------------------------------------------------------------------------

TEST_F(ActivityFixture, TheTickActsOnEverySixthCallAndPostsEachChangeOnce) {
    installCalendar(activitytest::fortnight());
    data()->setActiveGameOpen(true);
    // Six hours before activity 1 starts: it is chosen as upcoming, but not open.
    setClock(march(4, 2));
    manager()->initData();
    ASSERT_EQ(manager()->getID(), 1);
    ASSERT_FALSE(manager()->getIsOpen());

    // The start instant itself already counts as running.
    setClock(march(4, 8));
    ticks(5);
    EXPECT_FALSE(manager()->getIsOpen()) << "the first five calls do nothing";
    EXPECT_EQ(notificationCount("EVENT_ACTIVITY_START"), 0u);
    ticks(1);
    EXPECT_TRUE(manager()->getIsOpen());
    EXPECT_TRUE(manager()->getStartTips());
    EXPECT_EQ(store()->getInt("ACTIVITY_ID", -1), 1);
    EXPECT_EQ(notificationCount("EVENT_ACTIVITY_START"), 1u);
    EXPECT_EQ(manager()->getUpdateCount(), 0) << "after acting the count starts again";
    // Two more acting ticks on an open activity, which must post nothing.
    ticks(12);
    EXPECT_EQ(notificationCount("EVENT_ACTIVITY_START"), 1u) << "an open activity starts once";

    // The end instant still runs; a second later it has ended.
    setClock(march(11, 0));
    // At its exact end an open activity goes on, whereas initData at such an instant passes the
    // activity over, as the row EndingExactlyNowHasEndedAndIsPassedOver shows.
    ticks(6);
    EXPECT_TRUE(manager()->getIsOpen());
    EXPECT_EQ(notificationCount("EVENT_ACTIVITY_END"), 0u);
    setClock(march(11, 0, 0, 1));
    ticks(6);
    EXPECT_FALSE(manager()->getIsOpen());
    EXPECT_TRUE(manager()->getEndTips());
    // An ended activity reads as 0 for both times while its end tip is due.
    EXPECT_EQ(manager()->getStartTime(), 0);
    EXPECT_EQ(manager()->getEndTime(), 0);
    EXPECT_EQ(notificationCount("EVENT_ACTIVITY_END"), 1u);
    ticks(12);
    EXPECT_EQ(notificationCount("EVENT_ACTIVITY_END"), 1u) << "an ended activity ends once";
}

TEST_F(ActivityFixture, AMatchRunsOnTheServerClockAndItsInitialScoresComeNineHundredSecondsIn) {
    // An empty table, so no simulated players come from the asset and the test rests on the clock
    // alone.
    writeScrambledAsset("jsons/robotrank.txt", "[]");
    installCalendar(activitytest::fortnight());
    stored(3, false, false);
    // The server is 1,000 s ahead of the device: its time is the match's, and the offset is kept.
    setClock(march(12, 8) - 1000 + 899);
    // Adds 1,000 s to a device clock standing at 101 s before the start, which puts the server at
    // 899 s after it.
    serverTime(1000);
    manager()->initData();
    EXPECT_TRUE(manager()->getIsOpen());
    EXPECT_DOUBLE_EQ(manager()->getNowTime(3), march(12, 8) + 899);
    EXPECT_DOUBLE_EQ(data()->getServerTimerOffset(), 1000);
    // The same instant on the device's clock: 899 - 1000 = -101, so before the start. The id
    // passed in decides which clock is used.
    EXPECT_DOUBLE_EQ(manager()->getNowTime(1), march(12, 8) - 101) << "a postcard runs on the device's clock";
    EXPECT_DOUBLE_EQ(manager()->getServerTime(), march(12, 8) + 899);
    // The match lasts 64 hours, 230,400 s, of which 229,501 s are left on the server's clock.
    EXPECT_DOUBLE_EQ(manager()->getNowActivityLeftTime(), march(15, 0) - march(12, 8) - 899);

    ticks(6);
    // The flag is stored under the match's own id, and one acting tick at 899 s must not set it.
    EXPECT_FALSE(store()->getBool("MATCH_GAME_CALC_INIT_SCORE_3", false)) << "899 s on the server's clock";
    advanceClock(1);
    ticks(6);
    EXPECT_TRUE(store()->getBool("MATCH_GAME_CALC_INIT_SCORE_3", false)) << "900 s on the server's clock";

    // Without a server time the device's clock and the stored offset carry on.
    nimbo::TimeServer::getInstance()->invalidate(false);
    // Set after the server time is dropped, so that 40 rather than the earlier 1,000 is in force.
    // Reading the time then must leave it unchanged.
    data()->setServerTimerOffset(40);
    EXPECT_DOUBLE_EQ(manager()->getNowTime(3), nimbo::Sta::getTimeSinceEpoch() + 40);
    EXPECT_DOUBLE_EQ(data()->getServerTimerOffset(), 40);
}

// --- Small rules ---------------------------------------------------------------------------------------

TEST_F(ActivityFixture, ALevelPlaysTheBoardItsActivityListsForIt) {
    // The list mixes values beyond the top board, zero, a negative number and a text, so that the
    // limits and the skipping show in one calendar.
    installCalendar(std::string(R"({"0": {"startTime": "2024-02-14 00:00:00", "day": 7, "type": 0, )") +
                    R"("levels": [12, 81, 0, -4, "9", 75, 1], "resId": 4}})");
    EXPECT_EQ(manager()->getPlayId(1), 0) << "without a progress record";
    data()->setActiveGameOpen(true);
    manager()->initData();
    ASSERT_NE(manager()->getCurrActivityData(), nullptr);
    // Listed numbers count from 1 and boards from 0, with the listed number held to 1 to 75 first:
    // 12 gives 11, 81 gives 74, and -4 gives 0. The text is dropped, so level 5 plays the listed
    // 75. Levels outside the list give board 0, down to INT32_MIN, where subtracting 1 would
    // overflow.
    const struct {
        int level;
        int board;
    } cases[] = {{0, 0}, {1, 11}, {2, 74}, {3, 0}, {4, 0}, {5, 74}, {6, 0}, {7, 0}, {-1, 0}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(manager()->getPlayId(c.level), c.board) << "level " << c.level;
    }
    EXPECT_EQ(manager()->getActivityLevelCount(0), 6) << "the text \"9\" is no level";
    // The list keeps 81 and -4 as written; the limits apply when a level is turned into a board.
    EXPECT_EQ(manager()->getActivityLevels(0), (std::vector<int>{12, 81, 0, -4, 75, 1}));
    // One flag for each number kept, so flags and levels share their indices.
    EXPECT_EQ(manager()->getCurrActivityData()->levelFlags.size(), 6u);
    EXPECT_EQ(manager()->getResId(), 4);

    // A level starts as a game of the activity.
    manager()->enterActivityGame(5);
    EXPECT_TRUE(model()->getIsActivityMode());
    // The game is given the level's number, not the board behind it.
    EXPECT_EQ(model()->getActivityLevelId(), 5);
}

TEST(ActivityTexts, TimeLeftReadsInDaysAndHoursOrHoursAndMinutes) {
    // Under a day the text shows hours and minutes, from 86,400 s days and hours. The smaller unit
    // is cut off, not rounded: 61 s reads as 1 minute and 3,599 s as 59. Time left under a minute
    // still reads as 1 minute, so "00h 00m" means that nothing is left. Days may grow to three
    // digits.
    const struct {
        long seconds;
        const char* text;
    } cases[] = {{-5, "00h 00m"},    {0, "00h 00m"},     {1, "00h 01m"},       {30, "00h 01m"},
                 {60, "00h 01m"},    {61, "00h 01m"},    {3599, "00h 59m"},    {86399, "23h 59m"},
                 {86400, "01d 00h"}, {90061, "01d 01h"}, {8640000, "100d 00h"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ActivityManager::GetActivityTimeString(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(ActivityFixture, DatesAndTimesReadInLocalTime) {
    // This form has no leading zeros, unlike time2string below.
    EXPECT_EQ(ActivityManager::ConvertDoubleDateToString(utc(2024, 3, 7, 10)), "2024.3.7");
    // The fraction is cut off, since rounding up would give 2025.1.1.
    EXPECT_EQ(ActivityManager::ConvertDoubleDateToString(utc(2024, 12, 31, 23, 59, 59) + 0.9), "2024.12.31");
    EXPECT_EQ(ActivityManager::time2string(static_cast<int64_t>(utc(2024, 3, 7, 10, 5, 9))),
              "2024-03-07 10:05:09");
    // The reverse of time2string. An empty text gives 0, which is where a calendar entry without a
    // start time gets its times.
    EXPECT_EQ(ActivityManager::string2time("2024-03-07 10:05:09"), utc(2024, 3, 7, 10, 5, 9));
    EXPECT_EQ(ActivityManager::string2time(""), 0);
}

TEST_F(ActivityFixture, ACalendarOfTheWrongShapeHoldsNoActivity) {
    const struct {
        // The calendar's JSON text. Type -1 and resource -1 mean that there is no entry 0, while
        // an entry with unusable fields exists and reads as 0 for them.
        const char* calendar;
        // Of entry 0.
        int type;
        int levels;
        // An activity starts 8 hours after its startTime, and a missing startTime reads as 0, so
        // the start is 28,800.
        int64_t start;
        // Whole days from startTime without the 8 hours: 2 days from 0 give 172,800. With no day
        // given, the end is 0 and lies before the start.
        int64_t end;
        int resId;
        const char* name;
    } cases[] = {
        {"{", -1, 0, 0, 0, -1, ""},
        {"[]", -1, 0, 0, 0, -1, ""},
        {R"({"0": [1, 2]})", -1, 0, 0, 0, -1, ""},
        {R"({"0": {"type": "1", "day": 2}})", 0, 0, 28800, 2 * 86400, 0, ""},
        {R"({"0": {"levels": [3, "x"]}})", 0, 1, 28800, 0, 0, ""},
        {R"({"0": {"levels": {"1": 4}, "resId": 5, "name": "x"}})", 0, 0, 28800, 0, 5, "x"},
    };
    for (const auto& c : cases) {
        installCalendar(c.calendar);
        EXPECT_EQ(manager()->getActivityType(0), c.type) << c.calendar;
        EXPECT_EQ(manager()->getActivityLevelCount(0), c.levels) << c.calendar;
        EXPECT_EQ(manager()->getActivityStartTime(0), c.start) << c.calendar;
        EXPECT_EQ(manager()->getActivityEndTime(0), c.end) << c.calendar;
        EXPECT_EQ(manager()->getActivityResId(0), c.resId) << c.calendar;
        EXPECT_EQ(manager()->getActivityName(0), c.name) << c.calendar;
    }
    // Nothing of such a calendar is ever chosen.
    data()->setActiveGameOpen(true);
    // The calendar installed at this point is the last of the table, whose entry 0 ends at time 0
    // and so is long over.
    manager()->initData();
    EXPECT_EQ(manager()->getStartTime(), 0);
    EXPECT_FALSE(manager()->getIsOpen());
}

// --- The progress file ---------------------------------------------------------------------------------

TEST_F(ActivityFixture, TheProgressFileIsKeptAsideWhenItDoesNotWriteBackAsItsText) {
    // Records are parted by semicolons and hold an id, flags parted by bars, and optional rewards.
    // A reward is five numbers parted by stars: activity, id, time, level and type. Text that
    // would be written back differently counts as damaged: a copy is kept and whatever could be
    // read is saved in its place. Numbers that are too large stop at the int limit, unreadable
    // ones become 0, and the first of two records with the same id wins.
    const struct {
        const char* what;
        // A std::string, not a pointer, because the last case contains NUL bytes and needs its
        // length of 8 given, or the text would end at the first of them.
        std::string text;
        bool keptAside;
        const char* after;  // the file after the read
    } cases[] = {
        {"clean records stay", "5,1|0|1;9,,9*0*1000*2*0|9*1*1000*4*1", false,
         "5,1|0|1;9,,9*0*1000*2*0|9*1*1000*4*1"},
        {"an activity of an id and a comma", "5,1;9,", false, "5,1;9,"},
        {"an empty file", "", false, ""},
        {"separators only", ";;", true, ""},
        {"an id alone", "5", true, ""},
        {"a negative id", "-3,1|1", true, ""},
        {"a reward of letters", "5,1,a*b", true, "5,1,0*0*0*0*0"},
        {"beyond the int range", "99999999999,1", true, "2147483647,1"},
        {"a duplicate", "5,1;5,0", true, "5,1"},
        {"NUL bytes", std::string("5,1|\0\0|1", 8), true, "5,1|0|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(progressPath());
        // Frees the first copy name for the next case, which would otherwise get number 2.
        std::filesystem::remove(progressPath() + ".damaged-1");
        writeProgress(c.text);
        manager()->readActivityData();
        EXPECT_EQ(testsupport::TempDir::exists(progressPath() + ".damaged-1"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(testsupport::TempDir::read(progressPath() + ".damaged-1"), c.text)
                << "kept byte for byte";
        }
        // What was read is in use and saved: the file holds it written as the writer writes.
        EXPECT_EQ(progress(), c.after);
    }
}

TEST_F(ActivityFixture, AnUnreadableProgressFileIsKeptAsideAndASecondDamageKeepsTheFirstCopy) {
    installCalendar(activitytest::fortnight());
    // A folder where the file should be.
    std::filesystem::create_directories(progressPath());
    // The folder cannot be read as a file, yet it can be moved aside under the same numbering.
    data()->setActiveGameOpen(true);
    setClock(march(5, 9));
    manager()->initData();
    EXPECT_TRUE(std::filesystem::is_directory(progressPath() + ".damaged-1"));
    EXPECT_EQ(progress(), flagsRecord(1, 0)) << "the current activity's new record, saved";

    // Damaged again: the first copy stays, the second is numbered next.
    writeProgress("garbage");
    manager()->readActivityData();
    EXPECT_TRUE(std::filesystem::is_directory(progressPath() + ".damaged-1"));
    EXPECT_EQ(testsupport::TempDir::read(progressPath() + ".damaged-2"), "garbage");
    // Nothing in the text forms a record, so the file is left empty.
    EXPECT_EQ(progress(), "");
}

TEST_F(ActivityFixture, ADamagedFileThatCannotBeMovedIsNeverWrittenOver) {
    installCalendar(activitytest::fortnight());
    // An id without a comma is damaged text, so the read will try to move the file aside.
    writeProgress("5");
    takeEveryCopyName(progressPath());
    manager()->readActivityData();
    // Once the move has failed, saving is refused, because it would destroy the one copy of the
    // text.
    EXPECT_FALSE(manager()->saveActivityData());
    EXPECT_EQ(progress(), "5");
    data()->setActiveGameOpen(true);
    setClock(march(5, 9));
    manager()->initData();
    EXPECT_EQ(progress(), "5") << "the run saves nothing";
    EXPECT_NE(manager()->getCurrActivityData(), nullptr) << "the records go on in memory";
}

TEST_F(ActivityFixture, SavesAreAtomicAndAnEmptiedManagerLeavesAnEmptyFile) {
    installCalendar(activitytest::fortnight());
    writeProgress("7,1|1|0|0");
    manager()->readActivityData();
    // The record has flags but no rewards part. Activity 7 is not in this calendar, and its record
    // is still kept and written back.
    ASSERT_EQ(manager()->getAllRewardData().size(), 0u);
    EXPECT_TRUE(manager()->saveActivityData());
    EXPECT_EQ(progress(), "7,1|1|0|0");
    writeProgress("");
    manager()->readActivityData();
    EXPECT_TRUE(manager()->saveActivityData());
    // Having no records is saved as an empty file, not by removing the file.
    EXPECT_TRUE(testsupport::TempDir::exists(progressPath()));
    EXPECT_EQ(progress(), "");
    EXPECT_TRUE(engine::AtomicFile::temporariesOf(progressPath()).empty());

    // A failed write leaves the file as it was.
    writeProgress("7,1|1|0|0");
    manager()->readActivityData();
    manager()->getCurrActivityData();
    // Makes the next write break off. The save has to report it, and the old text must remain
    // whole, not cut short.
    engine::AtomicFile::failNextWriteAfter(3);
    EXPECT_FALSE(manager()->saveActivityData());
    EXPECT_EQ(progress(), "7,1|1|0|0");

    // Without a writable directory nothing is saved and nothing is made.
    engine::FileUtils::getInstance()->setWritableDirectory("");
    EXPECT_FALSE(manager()->saveActivityData());
    manager()->readActivityData();
    EXPECT_TRUE(manager()->getAllRewardData().empty());
}

// --- Levels and rewards --------------------------------------------------------------------------------

TEST_F(ActivityFixture, WonLevelsCompleteThePostcardsAndLightTheRedDotOnce) {
    installCalendar(activitytest::fortnight());
    data()->setActiveGameOpen(true);
    setClock(march(5, 9));
    manager()->initData();
    ASSERT_EQ(manager()->getID(), 1);
    // Levels 1 to 9 form the first postcard, 10 to 18 the second and 19 to 34 the third. endLevel
    // returns true when the level's postcard is complete after the call.
    for (int level = 1; level <= 8; ++level) {
        EXPECT_FALSE(manager()->endLevel(level)) << "level " << level;
    }
    EXPECT_FALSE(manager()->getIsTips());
    EXPECT_TRUE(manager()->endLevel(9));
    ASSERT_EQ(manager()->getAllRewardData().size(), 1u);
    ARewardData first = manager()->getAllRewardData().front();
    EXPECT_EQ(first.getActId(), 1);
    EXPECT_EQ(first.getId(), 0);
    EXPECT_EQ(first.getLvl(), 0);
    EXPECT_EQ(first.getType(), 0);
    EXPECT_EQ(first.getTime(), static_cast<int>(march(5, 9)));
    EXPECT_TRUE(manager()->getIsTips());
    EXPECT_EQ(store()->getInt("ACTIVITY_TIPS", 0), 1);
    EXPECT_EQ(TAData::getInstance()->user.setGroup.awards_activity.getValue(), 1);
    EXPECT_EQ(writesOf("ACTIVITY_TIPS"), 1u) << "the red dot, stored once";

    // Again: true again, at the new time, and the lit dot is not written again.
    advanceClock(60);
    // Winning the level again renews the time of the reward already there instead of adding a
    // second one.
    EXPECT_TRUE(manager()->endLevel(9));
    EXPECT_EQ(manager()->getAllRewardData().front().getTime(), static_cast<int>(march(5, 9, 1)));
    EXPECT_EQ(writesOf("ACTIVITY_TIPS"), 1u) << "a lit red dot is not written again";
    // Nine won flags out of 34, then the reward: activity 1, postcard 0, the new time, level 0 and
    // type 0.
    EXPECT_EQ(progress(), "1,1|1|1|1|1|1|1|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0,1*0*" +
                              std::to_string(static_cast<int>(march(5, 9, 1))) + "*0*0");

    // The red dot stays lit until cleared.
    manager()->setActivityTips(false);
    // The default of 1 would show if the key were missing.
    EXPECT_EQ(store()->getInt("ACTIVITY_TIPS", 1), 0);
    manager()->setActivityTips(false);

    // Levels 20 to 34, then 19: postcard 2, whatever levels 10 to 18.
    for (int level = 20; level <= 34; ++level) {
        // These 15 levels leave just level 19 open in the third postcard, so none of them
        // completes it.
        EXPECT_FALSE(manager()->endLevel(level));
    }
    // Gives the next reward a later time, which decides its place in the list.
    advanceClock(60);
    EXPECT_TRUE(manager()->endLevel(19));
    EXPECT_EQ(manager()->getAllRewardData().front().getId(), 2) << "newest first";
    EXPECT_EQ(manager()->getAllRewardData().size(), 2u);
    EXPECT_FALSE(manager()->isComplete());
    EXPECT_EQ(data()->getFinishActiveGameTimes(), 0);

    // Levels 10 to 18 complete the collection; every call leaving it complete counts.
    for (int level = 10; level <= 18; ++level) {
        // Level 18 is the last one open in the second postcard and in the whole collection.
        EXPECT_EQ(manager()->endLevel(level), level == 18);
    }
    EXPECT_TRUE(manager()->isComplete());
    EXPECT_TRUE(manager()->getIsActivityComplete(1));
    EXPECT_EQ(data()->getFinishActiveGameTimes(), 1);
    // Level 3 was won long before, but the collection is complete after this call too, so the
    // finish counter goes from 1 to 2.
    manager()->endLevel(3);
    EXPECT_EQ(data()->getFinishActiveGameTimes(), 2);
    // Counts rewards held, not completions: three postcards give 3 even after the repeated win.
    EXPECT_EQ(TAData::getInstance()->user.setGroup.awards_activity.getValue(), 3);
}

TEST_F(ActivityFixture, LevelsOutsideTheListMarkTheNearestEntry) {
    installCalendar(activitytest::fortnight());
    data()->setActiveGameOpen(true);
    setClock(march(5, 9));
    manager()->initData();
    // Level 0 is held to the first flag and level 40 to the last of the 34, so neither reaches
    // outside the vector.
    manager()->endLevel(0);
    manager()->endLevel(40);
    const std::vector<int>& flags = manager()->getCurrActivityData()->levelFlags;
    EXPECT_EQ(flags.front(), 1);
    EXPECT_EQ(flags.back(), 1);
    // Just two flags are set, so no others were touched on the way.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 2);
}

TEST_F(ActivityFixture, AMatchsPlacesBecomeItsRewardsAndAreNeverComplete) {
    writeScrambledAsset("jsons/robotrank.txt", "[]");
    installCalendar(activitytest::fortnight());
    stored(3, true, false);
    setClock(march(13, 9));
    manager()->initData();
    ASSERT_EQ(manager()->getType(), 1);
    EXPECT_FALSE(manager()->endLevel(1)) << "a match has no levels";

    // Takes the places in the two rankings, where 0 means no place. A place of 2 becomes the level
    // of the reward with id 0 and type 0; the second ranking adds nothing.
    manager()->setMatchGameReword(2, 0);
    std::vector<ARewardData> rewards = manager()->getAllRewardData();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].getId(), 0);
    EXPECT_EQ(rewards[0].getLvl(), 2);
    EXPECT_EQ(rewards[0].getType(), 0);
    EXPECT_TRUE(manager()->getIsTips());
    EXPECT_FALSE(manager()->isComplete()) << "a match, even one with rewards";

    // Replaces the match's earlier rewards instead of adding to them. The second ranking's place
    // becomes the reward with id 1 and type 1.
    manager()->setMatchGameReword(1, 4);
    // Looks from the match's own record on. Its flags part is empty, hence the two commas.
    EXPECT_EQ(progress().substr(progress().find("3,")),
              "3,,3*0*" + std::to_string(static_cast<int>(march(13, 9))) + "*1*0|3*1*" +
                  std::to_string(static_cast<int>(march(13, 9))) + "*4*1");

    // Outside both top tens: no reward, and the red dot is not lit.
    manager()->setActivityTips(false);
    // Also removes the two rewards of the call before. The red dot was cleared first, so that
    // lighting it would show.
    manager()->setMatchGameReword(0, 0);
    EXPECT_TRUE(manager()->getAllRewardData().empty());
    EXPECT_FALSE(manager()->getIsTips());
    EXPECT_EQ(store()->getInt("ACTIVITY_TIPS", 1), 0);
}

TEST_F(ActivityFixture, RewardsListNewestFirstAcrossActivities) {
    installCalendar(activitytest::fortnight());
    // The times of the two activities interleave and the second record is not in time order, so
    // the expected list needs one sort across both.
    writeProgress("1,,1*0*500*0*0|1*1*900*1*0;3,,3*0*700*1*0|3*1*100*4*1");
    manager()->readActivityData();
    std::vector<int> times;
    for (const ARewardData& reward : manager()->getAllRewardData()) {
        times.push_back(reward.getTime());
    }
    EXPECT_EQ(times, (std::vector<int>{900, 700, 500, 100}));
    manager()->updateTaRewardData();
    // The count covers both activities, not just a current one, of which there is none here.
    EXPECT_EQ(TAData::getInstance()->user.setGroup.awards_activity.getValue(), 4);
}

TEST_F(ActivityFixture, TheTestAidMarksALevelOfACalendarPostcard) {
    installCalendar(activitytest::fortnight());
    // Works without initData and a current activity: it makes the record if needed, sets the flag
    // of level 9 at index 8, and saves.
    manager()->addTestData(2, 9);
    manager()->addTestData(3, 1);   // a match: nothing
    manager()->addTestData(44, 1);  // not in the calendar: nothing
    // Neither of the refused calls has left a record. There is no rewards part, as one won level
    // completes no postcard.
    EXPECT_EQ(progress(), "2,0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
}

}  // namespace
