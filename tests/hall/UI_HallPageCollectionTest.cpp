// The hall's collection page as a player meets it: the months of trophies under their years, the
// sub-tabs, and the postcards' empty state.

#include "hall/UI_HallPageCollection.h"

#include <gtest/gtest.h>

#include <string>

#include "activity/ActivityManager.h"
#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Shows the collection page by itself for a chosen first challenge day and a chosen today, and
// reads the months, sub-tabs and empty state off the screen. Both dates must be set before the
// page is shown, because its list runs between them, and a step has to follow, because the table
// is added on the first frame. The notification named here tells the tab bar that a tip was
// cleared; tests compare its count with the one taken just before the action, so earlier posts do
// not matter.
constexpr const char* kTipsChanged = "EVENT_ACTIVITY_TIPSCAHNGE";

class CollectionPage : public GameFixture {
protected:
    // The page is shown but not entered, so a test that wants the effects of entering calls
    // onPageEnter() itself.
    UI_HallPageCollection* openPage(double start, double today) {
        data()->setStartChallengeTime(start);
        setClock(today);
        UI_HallPageCollection* page = show<UI_HallPageCollection>(engine::Size(750, 1056));
        step();
        return page;
    }
};

TEST_F(CollectionPage, TheTableComesOnTheFirstFrameWithTheMonthsUnderTheirYears) {
    // One won day in April 2024 gives "1/30"; the other months stay at 0, with 29 days for
    // February in that leap year.
    StatisticsMgr::getInstance()->setChallengeData(2024, 4, 2, false);
    data()->setStartChallengeTime(utc(2024, 3, 10));
    setClock(utc(2024, 5, 5));
    // Built without openPage(), whose step would already have brought in the table that must still
    // be absent here.
    UI_HallPageCollection* page = show<UI_HallPageCollection>(engine::Size(750, 1056));
    ASSERT_TRUE(page);
    EXPECT_EQ(screen().find("TableView"), std::string::npos) << "not while the page is built";
    step();
    // The list begins a month before the first challenge: a start on 10 March brings in February
    // but not January.
    for (const char* text :
         {"Trophies", "Postcards", "2024", "May", "April", "March", "February", "0/31", "1/30", "0/29"}) {
        EXPECT_TRUE(screenShows(text)) << text << "\n" << screen();
    }
    EXPECT_FALSE(screenShows("January"));
    // One row for the year and two for the four months, which stand two to a row.
    EXPECT_EQ(page->numberOfCellsInTableView(nullptr), 3);
    EXPECT_EQ(page->tableCellSizeForIndex(nullptr, 0).height, 80.0f);
    EXPECT_EQ(page->tableCellSizeForIndex(nullptr, 1).height, 330.0f);
    EXPECT_EQ(page->tableCellSizeForIndex(nullptr, 7).height, 330.0f) << "an unknown row is a month row";
}

TEST_F(CollectionPage, AJanuaryStartListsDecemberUnderTheYearBefore) {
    // The month before a January start is December of 2023, which needs a year row of its own: two
    // year rows and two month rows make four.
    UI_HallPageCollection* page = openPage(utc(2024, 1, 3), utc(2024, 2, 10));
    ASSERT_TRUE(page);
    for (const char* text : {"2024", "February", "January", "2023", "December"}) {
        EXPECT_TRUE(screenShows(text)) << text << "\n" << screen();
    }
    EXPECT_EQ(page->numberOfCellsInTableView(nullptr), 4);
}

TEST_F(CollectionPage, EnteringClearsTheNewTrophyAndTellsTheTabBar) {
    data()->setIsGetOneCup(true);
    UI_HallPageCollection* page = openPage(utc(2024, 3, 10), utc(2024, 5, 5));
    ASSERT_TRUE(page);
    const size_t before = notificationCount(kTipsChanged);
    page->onPageEnter();
    EXPECT_FALSE(data()->getIsGetOneCup());
    EXPECT_EQ(notificationCount(kTipsChanged), before + 1);
}

TEST_F(CollectionPage, PostcardsClearTheTipsAndShowTheEmptyState) {
    // Set before the page is built, so that the dot is there to be found on the Postcards tab.
    ActivityManager::instance()->setActivityTips(true);
    UI_HallPageCollection* page = openPage(utc(2024, 3, 10), utc(2024, 5, 5));
    ASSERT_TRUE(page);
    EXPECT_NE(screen().find("yuandian.png"), std::string::npos) << "the postcards' dot";
    const size_t before = notificationCount(kTipsChanged);
    ASSERT_TRUE(tap("Postcards"));
    EXPECT_EQ(page->getSubTab(), 2);
    EXPECT_FALSE(ActivityManager::instance()->getIsTips());
    EXPECT_EQ(notificationCount(kTipsChanged), before + 1);
    // The tips are cleared at the tap, but the new content is looked for after a frame.
    step();
    EXPECT_TRUE(screenShows("No postcards yet")) << screen();
    EXPECT_FALSE(screenShows("May"));
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    // The tap's result is not asserted, as it does not matter whether the chosen tab takes it; the
    // sound count shows that nothing happened.
    tap("Postcards");
    EXPECT_EQ(sounds("sound/button.mp3"), 1u) << "the chosen sub-tab does nothing";
    ASSERT_TRUE(tap("Trophies"));
    step();
    EXPECT_TRUE(screenShows("May"));
    EXPECT_FALSE(screenShows("No postcards yet"));
}

}  // namespace
