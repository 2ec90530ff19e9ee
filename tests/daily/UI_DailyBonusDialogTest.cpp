// The seven-day sign-in as a player meets it: which day is due, today's tile opening into its reward,
// and the claimed view with its done button.

#include "daily/UI_DailyBonusDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "daily/UI_DailyBonusDelegate.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Sets the stored claim time and day count, opens the sign-in dialog and follows it in time to the
// reward or to the done button. Those two values decide which day is due, so they are written
// before show(). DailyBonus lets the game clock pass for server time through an asset file, while
// DailyBonusWithoutServerTime leaves it out and sees the dialog fall back. Opener counts the
// closing call, which has to come once per dialog.
struct Opener : UI_DailyBonusDelegate {
    virtual ~Opener() = default;
    void RemoveDailyBonusCall() override { ++calls; }
    int calls = 0;
};

class DailyBonus : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The server time is the game clock.
        writeAsset("test.json", R"({"ServerTimeUseLoacalTime": true})");
    }
    // The reward has no pointer here, so its class name is looked for in the screen dump.
    static bool rewardOpen() { return screen().find("UI_DailyBonusReward") != std::string::npos; }
    // Whether the plate of that day covers its tile.
    static bool plateShown(int day) {
        const std::string shown = screen();
        const size_t at = shown.find("UI/dailybonus/day" + std::to_string(day) + ".png");
        if (at == std::string::npos) {
            return false;
        }
        // The dump has one node to a line with its state ahead of the picture name. The part from
        // the line's start up to the name is therefore searched for the hidden mark. A picture
        // that is not in the dump counts as not shown.
        const size_t line = shown.rfind('\n', at);
        return shown.substr(line, at - line).find(" hidden") == std::string::npos;
    }
};

TEST_F(DailyBonus, ADueDayOpensItsTileIntoTheRewardAndClosesAfterIt) {
    const struct {
        const char* name;
        double lastClaim;  // seconds before now; 0: never
        int storedDay;
        // A claim yesterday leads to the next day, 3 to 4, and 7 wraps round to 1. After a gap of
        // two days the stored 5 is dropped and the row starts again at 1.
        int day;
        const char* amount;
    } cases[] = {
        {"never", 0.0, 0, 1, "+2"},
        {"yesterday on day 3", 86400.0, 3, 4, "+120"},
        {"yesterday on day 7", 86400.0, 7, 1, "+2"},
        {"two days ago", 2 * 86400.0, 5, 1, "+2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Never claimed has to be stored as 0; subtracting 0 from now would record a claim made
        // today.
        data()->setDBLatestLoadTime(c.lastClaim > 0 ? kValentine - c.lastClaim : 0.0);
        data()->setDBLoadDayCount(c.storedDay);
        Opener opener;
        UI_DailyBonusDialog* dialog = show<UI_DailyBonusDialog>(&opener, engine::Vec2());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->getDay(), c.day);
        EXPECT_FALSE(dialog->isClaimedToday());
        step();
        EXPECT_TRUE(screenShows("Daily Bonus")) << screen();
        EXPECT_FALSE(screenShows("OK")) << "no done button while a day is due";
        for (int day = 1; day <= 7; ++day) {
            // Plates come off the days already taken, while today's stays until its tile opens:
            // with day 4 due, 1 to 3 are bare and 4 to 7 covered.
            EXPECT_EQ(plateShown(day), day >= c.day) << "day " << day;
        }
        step(1.3);
        EXPECT_TRUE(plateShown(c.day)) << "shaking";
        // 1.3 + 1.2 s reaches 2.5 s, just short of the opening, and the next 0.15 s carries it
        // past 2.6 s.
        step(1.2);
        EXPECT_FALSE(rewardOpen()) << "2.5 s";
        step(0.15);
        EXPECT_TRUE(rewardOpen()) << "2.6 s";
        step(1.5);
        EXPECT_TRUE(screenShows(c.amount)) << screen();
        ASSERT_TRUE(tap("OK"));
        step(2.0);
        EXPECT_EQ(opener.calls, 1);
        EXPECT_EQ(screen().find("UI_DailyBonusDialog"), std::string::npos);
        // Taking the reward writes the claim, so a sign-in after day 7 leaves 1 here, not 8.
        EXPECT_EQ(data()->getDBLoadDayCount(), c.day);
        EXPECT_EQ(data()->getDBLatestLoadTime(), kValentine);
    }
}

TEST_F(DailyBonus, TodaysClaimShowsTheTakenDaysAndTheDoneButton) {
    data()->setDBLatestLoadTime(kValentine - 3600.0);
    data()->setDBLoadDayCount(3);
    Opener opener;
    UI_DailyBonusDialog* dialog = show<UI_DailyBonusDialog>(&opener, engine::Vec2());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isClaimedToday());
    step(0.5);
    for (int day = 1; day <= 7; ++day) {
        // Today's day 3 is already taken, so its plate is off as well.
        EXPECT_EQ(plateShown(day), day > 3) << "day " << day;
    }
    // Longer than the 2.6 s after which a due tile would open.
    step(3.0);
    EXPECT_FALSE(rewardOpen()) << "nothing opens";
    ASSERT_TRUE(tap("OK"));
    // Tapped again while closing: the opener is still called once and the button sounds once.
    tap("OK");
    step(0.4);
    EXPECT_EQ(opener.calls, 1);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

TEST_F(DailyBonus, Day7OpensTheGiftBox) {
    data()->setDBLatestLoadTime(kValentine - 86400.0);
    // Day 6 claimed yesterday makes day 7 due.
    data()->setDBLoadDayCount(6);
    show<UI_DailyBonusDialog>(nullptr, engine::Vec2());
    step(2.0);
    EXPECT_EQ(screen().find("dalihe_open.png"), std::string::npos);
    // 2.0 + 0.7 s passes the moment of opening, so the open box is seen here and not before.
    step(0.7);
    EXPECT_NE(screen().find("dalihe_open.png"), std::string::npos);
    step(1.5);
    EXPECT_TRUE(screenShows("+4"));
    ASSERT_TRUE(tap("OK"));
    step(2.0);
    EXPECT_EQ(screen().find("UI_DailyBonusDialog"), std::string::npos) << "closes without an opener too";
}

class DailyBonusWithoutServerTime : public GameFixture {};

TEST_F(DailyBonusWithoutServerTime, AClaimOnRecordShowsTheClaimedViewElseDay1IsDue) {
    // With a server time, five days would put the player back to day 1. Without one the age of the
    // claim is not judged, so the claimed view stays on day 5.
    data()->setDBLatestLoadTime(kValentine - 5 * 86400.0);
    data()->setDBLoadDayCount(5);
    UI_DailyBonusDialog* claimed = show<UI_DailyBonusDialog>(nullptr, engine::Vec2());
    ASSERT_TRUE(claimed);
    EXPECT_TRUE(claimed->isClaimedToday());
    EXPECT_EQ(claimed->getDay(), 5);
    // A time of 0 stands for no claim, whatever day count is still stored.
    data()->setDBLatestLoadTime(0.0);
    UI_DailyBonusDialog* fresh = show<UI_DailyBonusDialog>(nullptr, engine::Vec2());
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->isClaimedToday());
    EXPECT_EQ(fresh->getDay(), 1);
}

}  // namespace
