// The monthly trophy list as the player reads it: months since the start under their years, each
// with its days won and trophy, and what the current month still needs.

#include "daily/UI_ChallengeTableViewLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "board/GameModel.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/TableView.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;
using testsupport::must;

// Records won days in the statistics, sets the start date and the clock, then opens the trophy
// list and reads its rows, texts and pictures from the screen. The list reads its data as it is
// shown, so these must be in place before show(). Its table comes with the first frame, which is
// why the tests step before they look at rows. Cases that loop remove their list and step once
// more, leaving the scene free for the next.
class TrophyList : public GameFixture {
protected:
    static void win(int year, int month, int days) {
        // Days are recorded from the 1st on, so a count of 0 records nothing.
        for (int day = 1; day <= days; ++day) {
            StatisticsMgr::getInstance()->setChallengeData(year, month, day, false);
        }
    }
};

TEST_F(TrophyList, MonthsSinceTheStartComeNewestFirstUnderTheirYearsOnTheFirstFrame) {
    const struct {
        const char* name;
        double start;
        double today;
        // A year heading takes a row, its months share rows in pairs, and the month before the
        // start is listed too. May and April under 2024 make 2 rows. For the past year, 2024 and
        // January make 2, then 2023 and its twelve months make 1 + 6, so 9 in all.
        int rows;
        std::vector<const char*> shown;  // in order, top down
    } cases[] = {
        {"started this month", utc(2024, 5, 3), utc(2024, 5, 12), 2, {"2024", "May", "April"}},
        {"started in January", utc(2024, 1, 3), utc(2024, 1, 20), 4, {"2024", "January", "2023", "December"}},
        {"a past year whole",
         utc(2023, 2, 1),
         utc(2024, 1, 5),
         9,
         {"2024", "January", "2023", "December", "November"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->setStartChallengeTime(c.start);
        setClock(c.today);
        UI_ChallengeTableViewLayer* list = must(show<UI_ChallengeTableViewLayer>());
        EXPECT_FALSE(list->isTableCreated()) << "not while it is built";
        step();
        EXPECT_TRUE(list->isTableCreated());
        EXPECT_EQ(list->getRowCount(), c.rows);
        step(0.3);
        const std::string shown = screen();
        size_t at = 0;
        for (const char* text : c.shown) {
            // The search goes on from the last match, so a text that comes too early in the dump
            // is not found and the order is checked too.
            const size_t found = shown.find(std::string("text=\"") + text, at);
            ASSERT_NE(found, std::string::npos) << text << "\n" << shown;
            at = found;
        }
        list->removeFromParent();
        step();
    }
}

TEST_F(TrophyList, EachMonthShowsItsWinsAndTrophyAndTheDetailWhatTheNextNeeds) {
    const struct {
        int won;
        const char* detail;
        // The picture number falls as the trophy rises: 4 below 10 wins, 3 for Bronze, 2 for
        // Silver from 20, and 1 for the whole month. With 15 won, 20 - 15 gives the "5 more" of
        // the text.
        int picture;
    } cases[] = {
        {0, "0/30 days won. Win 10 more to get the Bronze trophy!", 4},
        {15, "15/30 days won. Win 5 more to get the Silver trophy!", 3},
        {25, "25/30 days won. Win 5 more to get the Gold trophy!", 2},
        {30, "You won every day this month!", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        // The statistics are a singleton, so the days of the row before are wiped first.
        StatisticsMgr::getInstance()->cleanData();
        win(2024, 6, c.won);
        // Ten wins are just enough for Bronze, which gives May its picture 3 in each row of the
        // table.
        win(2024, 5, 10);
        data()->setStartChallengeTime(utc(2024, 6, 1));
        setClock(utc(2024, 6, 30));
        UI_ChallengeTableViewLayer* list = must(show<UI_ChallengeTableViewLayer>());
        step(0.35);
        EXPECT_TRUE(screenShows(c.detail)) << screen();
        EXPECT_TRUE(screenShows("June2024"));
        EXPECT_TRUE(screenShows(std::to_string(c.won) + "/30"));
        EXPECT_TRUE(screenShows("10/31")) << "May";
        EXPECT_TRUE(engine::ScreenText::findByPicture("UI/challenge/jiangbei/6/djiangbei" +
                                                      std::to_string(c.picture) + ".png"));
        EXPECT_TRUE(engine::ScreenText::findByPicture("UI/challenge/jiangbei/5/djiangbei3.png"))
            << "May's bronze";
        list->removeFromParent();
        step();
    }
}

TEST_F(TrophyList, TheCloseButtonTakesOneTap) {
    data()->setStartChallengeTime(kValentine);
    must(show<UI_ChallengeTableViewLayer>());
    step(0.35);
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 1u);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    // The second tap comes before a frame has passed and must neither close again nor play another
    // sound.
    tapPicture(UI_RES_CLOSE);
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    step(0.35);
    EXPECT_FALSE(onRunningScene<UI_ChallengeTableViewLayer>());
    EXPECT_EQ(UI_ChallengeTableViewLayer::instance, nullptr);
}

TEST_F(TrophyList, AStartAfterNowListsNothing) {
    // Ninety days past the test clock, so no month lies between the start and now; the title is
    // still drawn over the empty list.
    data()->setStartChallengeTime(kValentine + 90 * 86400.0);
    UI_ChallengeTableViewLayer* list = must(show<UI_ChallengeTableViewLayer>());
    step(0.35);
    EXPECT_EQ(list->getRowCount(), 0);
    EXPECT_TRUE(screenShows("Trophies"));
}

}  // namespace
