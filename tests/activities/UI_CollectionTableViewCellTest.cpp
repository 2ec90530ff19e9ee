// A row of the collection page's postcards: two rewards side by side, a postcard or a medal, and a
// half left empty hidden, also when a reused row gets fewer rewards.

#include "activities/UI_CollectionTableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/textview/ScreenText.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;
using testsupport::must;

class CollectionRow : public GameFixture {};

// With resId 99 the level is the medal's tier, counted from 1: level 3 shows huizhang_3. For a
// postcard resId names the folder and the level counts from 0, so level 1 shows frame bian2 and
// picture bg2.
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
    // The dump of the screen lists picture names as well as texts, so frames and medals can be
    // searched for in it.
    const std::string both = screen();
    EXPECT_TRUE(screenShows("Spring")) << both;
    EXPECT_TRUE(screenShows("2024.3.7"));
    EXPECT_TRUE(screenShows("2024.4.1"));
    EXPECT_NE(both.find("UI/activity/postcard/bian2.png"), std::string::npos)
        << "the second postcard's frame";
    EXPECT_NE(both.find("UI/activity/res/0/bg2.png"), std::string::npos);
    EXPECT_NE(both.find("huizhang_3.png"), std::string::npos) << "the medal of tier 3";

    // The same row gets one entry instead of two, as when a table reuses it. The old right half
    // must not linger.
    cell->SetData({reward(0, 0, "Autumn", "2024.9.1")});
    step();
    EXPECT_TRUE(screenShows("Autumn"));
    EXPECT_FALSE(screenShows("2024.4.1")) << "the right half is hidden again";
}

TEST_F(CollectionRow, AMedalShowsWithoutItsFrameAndAPostcardInItsOwnFrameAndFolder) {
    // One entry from the start: the right half never shows.
    UI_CollectionTableViewCell* cell =
        must(UI_CollectionTableViewCell::create(0, {reward(99, 3, "activity_name_cup", "button_ok")}));
    scene()->addChild(cell);
    step();
    const engine::Node* medal = must(ScreenText::findByPicture("UI/activity/res/99/huizhang_3.png", cell));
    EXPECT_FLOAT_EQ(medal->getScale(), 1.2f);
    // The frame is the medal's parent, so it is made transparent rather than hidden; hiding it
    // would take the medal along.
    EXPECT_EQ(medal->getParent()->getOpacity(), 0) << "no frame around a medal";
    EXPECT_EQ(ScreenText::textureOf(medal->getParent()), "UI/activity/postcard/bian1.png");
    EXPECT_TRUE(screenShows("button_ok")) << "the date is shown as it is: " << screen();
    // "button_ok" is a text key whose translation is OK. Finding the key and not "OK" shows that
    // dates are not translated.
    EXPECT_FALSE(screenShows("OK"));
    size_t panels = 0;
    for (engine::Node* child : cell->getChildren()) {
        // Both halves have a panel with this picture, so the count of visible ones tells how many
        // halves show.
        panels += child->isVisible() && ScreenText::textureOf(child).find("jiangbeiban") != std::string::npos;
    }
    EXPECT_EQ(panels, 1u) << "the right half is hidden";

    // The left half turns from a medal into a postcard, so opacity, scale and frame picture must
    // all be set anew and not kept from the medal.
    cell->SetData({reward(2, 1, "activity_name_garden", "2024.5.6"), reward(99, 1, "Cup", "2024.5.7")});
    step();
    const engine::Node* postcard = must(ScreenText::findByPicture("UI/activity/res/2/bg2.png", cell));
    EXPECT_FLOAT_EQ(postcard->getScale(), 0.35f);
    EXPECT_EQ(ScreenText::textureOf(postcard->getParent()), "UI/activity/postcard/bian2.png");
    EXPECT_EQ(postcard->getParent()->getOpacity(), 255) << "the frame is back";
    EXPECT_TRUE(screenShows("Flower Garden")) << "the name is localized";
    EXPECT_TRUE(screenShows("2024.5.7"));
}

}  // namespace
