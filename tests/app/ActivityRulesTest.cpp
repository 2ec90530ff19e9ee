// The timed activities' rules over plain data: the next activity, a level's board and what a won
// postcard level completes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/ActivityCalendar.h"
#include "app/ActivityRules.h"
#include "tests/support/GameFixture.h"

namespace {

using activityrules::Next;

// Three activities of a week's calendar in UTC: 1 from Monday 08:00 to the next Monday, 2 from
// Tuesday 08:00 to Friday, 3 (a match) from the following Thursday 08:00 to Sunday.
const char* const kWeek = R"({
    "1": {"startTime": "2024-03-04 00:00:00", "day": 7, "type": 0, "levels": [1, 2]},
    "2": {"startTime": "2024-03-05 00:00:00", "day": 3, "type": 0, "levels": [1]},
    "3": {"startTime": "2024-03-14 00:00:00", "day": 3, "type": 1}
})";
constexpr double kMonday = 1709510400;  // 2024-03-04 00:00 UTC
constexpr double kHour = 3600;
constexpr double kDay = 86400;

// In the fixture's zone, UTC.
class ActivityChoice : public testsupport::GameFixture {};

TEST_F(ActivityChoice, TheFirstRunningOrUpcomingEntryInCalendarOrderComesNext) {
    const ActivityCalendar calendar = ActivityCalendar::fromText(kWeek);
    const struct {
        const char* what;
        double now;
        std::set<int> completed;
        Next::State state;
        int id;
    } cases[] = {
        {"before every start: the first, upcoming", kMonday, {}, Next::State::Upcoming, 1},
        {"at a start", kMonday + 8 * kHour, {}, Next::State::Running, 1},
        {"two running: the earlier in the text", kMonday + kDay + 9 * kHour, {}, Next::State::Running, 1},
        {"a completed postcard never returns", kMonday + kDay + 9 * kHour, {1}, Next::State::Running, 2},
        {"ending exactly now is passed over", kMonday + 7 * kDay, {}, Next::State::Upcoming, 3},
        {"between entries", kMonday + 8 * kDay, {}, Next::State::Upcoming, 3},
        {"a completed match still counts", kMonday + 10 * kDay + 9 * kHour, {3}, Next::State::Running, 3},
        {"after the last", kMonday + 14 * kDay, {}, Next::State::None, 0},
    };
    for (const auto& c : cases) {
        std::vector<int> clocked;
        const Next next = activityrules::chooseNext(
            calendar, [&](int id) { return c.completed.count(id) > 0; },
            [&](int id) {
                clocked.push_back(id);
                return c.now;
            });
        EXPECT_EQ(next.state, c.state) << c.what;
        EXPECT_EQ(next.id, c.id) << c.what;
        if (c.state != Next::State::None) {
            const ActivityCalendar::Entry& entry = *calendar.find(c.id);
            EXPECT_EQ(next.start, ActivityCalendar::startTime(entry)) << c.what;
            EXPECT_EQ(next.end, ActivityCalendar::endTime(entry)) << c.what;
        }
        // Each entry is looked at on its own clock, in order, up to the one chosen.
        for (size_t k = 1; k < clocked.size(); ++k) {
            EXPECT_LT(clocked[k - 1], clocked[k]) << c.what;
        }
    }
    EXPECT_EQ(activityrules::chooseNext(
                  ActivityCalendar(), [](int) { return false; }, [](int) { return kMonday; })
                  .state,
              Next::State::None);
}

TEST(ActivityRulesTest, ALevelPlaysTheBoardItsEntryListsHeldToTheBoards) {
    const std::vector<int> levels = {12, 81, 0, -4, 75, 1};
    const struct {
        int level;
        int board;
    } cases[] = {{1, 11}, {2, 74}, {3, 0}, {4, 0}, {5, 74}, {6, 0}, {7, 0}, {0, 0}, {-1, 0}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(activityrules::boardOf(levels, c.level), c.board) << "level " << c.level;
    }
    EXPECT_EQ(activityrules::boardOf({}, 1), 0);
}

TEST(ActivityRulesTest, AWonLevelCompletesItsPostcardOnceAllOfItsLevelsAreWon) {
    struct Case {
        const char* what;
        std::vector<int> flags;
        int level;
        int postcard;            // completed, or -1
        std::vector<int> after;  // the flags then
    };
    std::vector<int> eightWon(34, 0);
    for (int k = 0; k < 8; ++k) {
        eightWon[static_cast<size_t>(k)] = 1;
    }
    std::vector<int> lastPostcardBut19 = std::vector<int>(34, 0);
    for (int k = 19; k < 34; ++k) {
        lastPostcardBut19[static_cast<size_t>(k)] = 1;
    }
    std::vector<int> lastPostcard = lastPostcardBut19;
    lastPostcard[18] = 1;
    std::vector<int> nineWon = eightWon;
    nineWon[8] = 1;
    std::vector<int> firstOnly(34, 0);
    firstOnly[0] = 1;
    std::vector<int> lastOnly(34, 0);
    lastOnly[33] = 1;
    const Case cases[] = {
        {"level 8 of 9", std::vector<int>(34, 0), 8, -1,
         [] {
             std::vector<int> f(34, 0);
             f[7] = 1;
             return f;
         }()},
        {"level 9 after 1 to 8", eightWon, 9, 0, nineWon},
        {"level 9 again", nineWon, 9, 0, nineWon},
        {"level 19 with 20 to 34: postcard 2, whatever 10 to 18", lastPostcardBut19, 19, 2, lastPostcard},
        {"level 0 marks the first flag", std::vector<int>(34, 0), 0, -1, firstOnly},
        {"level 40 marks the last flag", std::vector<int>(34, 0), 40, -1, lastOnly},
        {"a short list counts missing levels as not won", {1, 1, 1}, 3, -1, {1, 1, 1}},
        {"a flag of another value counts as won",
         {5, 1, 1, 1, 1, 1, 1, 1, 0},
         9,
         0,
         {5, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"no flags: nothing to win", {}, 1, -1, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> flags = c.flags;
        EXPECT_EQ(activityrules::markWon(flags, c.level), c.postcard) << c.what;
        EXPECT_EQ(flags, c.after) << c.what;
    }
    EXPECT_TRUE(activityrules::allWon({}));
    EXPECT_TRUE(activityrules::allWon({1, 2}));
    EXPECT_FALSE(activityrules::allWon({1, 0}));
    EXPECT_EQ(activityrules::postcardOf(-3), 0);
    EXPECT_EQ(activityrules::postcardOf(10), 1);
    EXPECT_EQ(activityrules::postcardOf(34), 2);
}

}  // namespace
