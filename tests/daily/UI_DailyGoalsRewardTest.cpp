// A daily-goal chest as a player meets it: it flies in, opens, shows its coins, and the done button
// pays them, marks the chest opened and closes the dialog.

#include "daily/UI_DailyGoalsReward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "daily/UI_DailyGoalsRewardDelegate.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class DailyGoalsChest : public GameFixture {
protected:
    // The closing quote is part of the search, so "Box1_A1" cannot match a longer name that merely
    // starts with it.
    static bool plays(const std::string& animation) {
        return screen().find("track0=\"" + animation + "\"") != std::string::npos;
    }
};

// Both callbacks write into one list, so a test can check their order and number as well as their
// arguments.
struct Page : UI_DailyGoalsRewardDelegate {
    virtual ~Page() = default;
    void RemoveDailyGoalsRewardCall(int chest) override {
        calls.push_back("closed " + std::to_string(chest));
    }
    void toOpenBox(int chest) override { calls.push_back("open " + std::to_string(chest)); }
    std::vector<std::string> calls;
};

TEST_F(DailyGoalsChest, OpensAtItsEventAndPaysItsCoinsOnce) {
    sendAnalytics();
    const struct {
        int chest;
        const char* amount;
        int coins;
    } chests[] = {{1, "+50", 50}, {2, "+50", 50}, {3, "+80", 80}};
    for (const auto& c : chests) {
        SCOPED_TRACE(c.chest);
        // Each round starts again from 10 coins, so the balances expected after paying are 60, 60
        // and 90 and owe nothing to the chest before.
        data()->setCurrentCoins(10, false, 0, 0);
        // A fresh page per chest starts with no calls. The dialog is handed its address, so the
        // page has to live until the round has seen the dialog go.
        Page page;
        ASSERT_TRUE(show<UI_DailyGoalsReward>(c.chest, engine::Vec2(200, 900), &page, engine::Vec2()));
        const std::string name = "Box" + std::to_string(c.chest);
        EXPECT_TRUE(plays(name + "_A1")) << screen();
        step(0.65);
        EXPECT_TRUE(plays(name + "_A1")) << "still flying";
        // 0.75 s in all by now: together with the check at 0.65 s this pins the landing to a
        // window of 0.1 s.
        step(0.1);
        EXPECT_TRUE(plays(name + "_A3"));
        EXPECT_FALSE(screenShows("OK"));
        EXPECT_TRUE(page.calls.empty());
        step(1.0);  // the opening's event
        EXPECT_EQ(page.calls, std::vector<std::string>{"open " + std::to_string(c.chest)});
        EXPECT_TRUE(screenShows(c.amount)) << screen();
        EXPECT_NE(screen().find("particles/Box_lizi1.plist"), std::string::npos);
        step(0.6);
        EXPECT_TRUE(plays(name + "_A4"));

        ASSERT_TRUE(tap("OK"));
        // The result of this second tap is deliberately not asserted. What counts is that the
        // balance below has grown by one payment only.
        tap("OK");
        EXPECT_EQ(data()->getCurrentCoins(), 10 + c.coins);
        EXPECT_TRUE(data()->getDailyGoalsBoxOpened(c.chest));
        // The whole text is compared, field order included. For chest 3 it carries a change_num of
        // 80 and an after_num of 90.
        EXPECT_EQ(sentEvents("money_flow").back(),
                  R"({"level":1,"coin_type":1,"action":0,"change_num":)" + std::to_string(c.coins) +
                      R"(,"after_num":)" + std::to_string(10 + c.coins) + R"(,"reason":2,"sub_reason":99})");
        // Task ids count from 0 while chests count from 1, so chest 3 reports an id starting with
        // 2.
        EXPECT_NE(
            sentEvents("daily_task_collect").back().find(R"("task_id":")" + std::to_string(c.chest - 1)),
            std::string::npos)
            << sentEvents("daily_task_collect").back();
        step();
        EXPECT_NE(screen().find("UI/start/jinbi.png"), std::string::npos) << "coins fly to the top bar";
        step(0.85);
        EXPECT_EQ(page.calls.size(), 1u) << "closing starts 0.9 s after the tap";
        step(0.4);
        EXPECT_EQ(page.calls.back(), "closed " + std::to_string(c.chest));
        EXPECT_EQ(screen().find("UI_DailyGoalsReward"), std::string::npos) << "the dialog is gone";
    }
    // Three chests were tapped twice each, yet one report and one button sound per chest are
    // expected.
    EXPECT_EQ(sentEvents("daily_task_collect").size(), 3u);
    EXPECT_EQ(sounds("sound/button.mp3"), 3u);
}

TEST_F(DailyGoalsChest, OpensAndClosesWithoutAnOpener) {
    ASSERT_TRUE(show<UI_DailyGoalsReward>(2, engine::Vec2(), nullptr, engine::Vec2()));
    // Long enough to pass the opening's event, where a page would have been called. The wait after
    // the tap likewise passes the closing call, so both run with a null delegate.
    step(1.8);
    ASSERT_TRUE(tap("OK"));
    step(1.3);
    EXPECT_FALSE(screenShows("OK"));
    EXPECT_TRUE(data()->getDailyGoalsBoxOpened(2));
}

}  // namespace
