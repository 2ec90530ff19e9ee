// A row of the collection page's postcards: two rewards side by side, a postcard or a medal, and a
// half left empty hidden, also when a reused row gets fewer rewards.

#include "activities/UI_CollectionTableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class CollectionRow : public GameFixture {};

CollectionData reward(int resId, int level, const char* name, const char* date) {
    CollectionData entry;
    entry.resId = resId;
    entry.level = level;
    entry.name = name;
    entry.date = date;
    return entry;
}

TEST_F(CollectionRow, ShowsAPostcardAndAMedalAndHidesAHalfWithoutAReward) {
    UI_CollectionTableViewCell* cell = UI_CollectionTableViewCell::create(
        0, {reward(0, 1, "Spring", "2024.3.7"), reward(99, 3, "Match", "2024.4.1")});
    ASSERT_TRUE(cell);
    scene()->addChild(cell);
    step();
    const std::string both = screen();
    EXPECT_TRUE(screenShows("Spring")) << both;
    EXPECT_TRUE(screenShows("2024.3.7"));
    EXPECT_TRUE(screenShows("2024.4.1"));
    EXPECT_NE(both.find("UI/activity/postcard/bian2.png"), std::string::npos)
        << "the second postcard's frame";
    EXPECT_NE(both.find("UI/activity/res/0/bg2.png"), std::string::npos);
    EXPECT_NE(both.find("huizhang_3.png"), std::string::npos) << "the medal of tier 3";

    cell->SetData({reward(0, 0, "Autumn", "2024.9.1")});
    step();
    EXPECT_TRUE(screenShows("Autumn"));
    EXPECT_FALSE(screenShows("2024.4.1")) << "the right half is hidden again";
}

}  // namespace
