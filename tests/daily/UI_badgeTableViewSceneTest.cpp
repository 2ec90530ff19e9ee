// The badge gallery as the player scrolls it: where it opens for the player's level, what a row shows
// as it is reused, and what it does over a game.

#include "daily/UI_badgeTableViewScene.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "daily/UI_badgeTableViewCell.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/TableView.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;
using testsupport::must;

class Gallery : public GameFixture {
protected:
    UI_badgeTableViewScene* open() {
        UI_badgeTableViewScene* gallery = must(show<UI_badgeTableViewScene>());
        step(0.35);
        return gallery;
    }
    // The level of the row lowest in the view.
    static int lowestLevelShown(UI_badgeTableViewScene* gallery) {
        // The container moves down as the offset grows more negative, so the negated offset is the
        // container height at the view's lower edge. One point more lands inside the row instead
        // of on its border. At offset 0 the point is at height 1, in row 0, which is level 1.
        engine::TableView* table = must(gallery->getTableView());
        const float bottom = -table->getContentOffset().y;
        const long index = table->indexAtContainerPoint(engine::Vec2(290.0f, bottom + 1.0f));
        return static_cast<int>(index) + 1;
    }
};

TEST_F(Gallery, ItOpensWithThePlayersLevelAtTheBottomOfTheList) {
    const struct {
        int level;
        int lowest;
        const char* label;
    } cases[] = {{1, 1, "LEVEL 1"},
                 {37, 37, "LEVEL 37"},
                 {800, 798, "LEVEL 800"},
                 {0, 1, "LEVEL 1"},
                 {5000, 798, "LEVEL 800"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        data()->setPlayerLevel(c.level);
        UI_badgeTableViewScene* gallery = open();
        EXPECT_TRUE(screenShows("Badges"));
        EXPECT_EQ(lowestLevelShown(gallery), c.lowest);
        EXPECT_TRUE(ScreenText::findByText(c.label)) << screen();
        gallery->removeFromParent();
        step();
    }
}

TEST_F(Gallery, LevelsReachedShowTheirBadgeAndLaterOnesALockAsRowsAreReused) {
    data()->setPlayerLevel(37);
    UI_badgeTableViewScene* gallery = open();
    engine::TableView* table = must(gallery->getTableView());
    EXPECT_LE(table->getIndicesOnScreen().size(), 4u) << "a screen's rows only";
    // Requests minus reuses gives the number of cells newly built so far. It is taken before the
    // jumps to compare with the count after them.
    const size_t made = table->getCellRequestCount() - table->getReusedCellCount();
    // Rows count from 0, so 36 is the player's own level 37 and 37 is the first locked one. The
    // others are both ends of the list and the first row with the second ring.
    for (int row : {36, 37, 0, 40, 799}) {
        SCOPED_TRACE(row);
        // The argument runs against the row index: row 799 is asked for as 1 and row 0 as 800.
        gallery->ScrollToRow(800 - row);
        step();
        auto* cell = must(dynamic_cast<UI_badgeTableViewCell*>(table->cellAtIndex(row)));
        EXPECT_EQ(cell->getLevel(), row + 1);
        EXPECT_TRUE(ScreenText::findByText("LEVEL " + std::to_string(row + 1), cell));
        const bool unlocked = row + 1 <= 37;
        EXPECT_EQ(ScreenText::findByPicture("UI/badge/lock.png", cell) != nullptr, !unlocked);
        EXPECT_EQ(ScreenText::findByPicture("UI/badge/shadow.png", cell) != nullptr, !unlocked);
        // Emblems repeat every 40 levels, while the ring changes once per 40. Row 36 has emblem 37
        // and ring 41; row 799 would have emblem 40 and ring 60, but is locked, so both must be
        // absent.
        const std::string emblem = "UI/badge/" + std::to_string(row % 40 + 1) + ".png";
        const std::string ring = "UI/badge/" + std::to_string(row / 40 + 41) + ".png";
        EXPECT_EQ(ScreenText::findByPicture(emblem, cell) != nullptr, unlocked);
        EXPECT_EQ(ScreenText::findByPicture(ring, cell) != nullptr, unlocked);
    }
    EXPECT_LE(table->getCellRequestCount() - table->getReusedCellCount(), made + 4) << "rows are reused";
}

TEST_F(Gallery, ItIsADialogThatCloses) {
    const size_t pops = notificationCount(EVENT_DIALOG_POP);
    open();
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 1u);
    EXPECT_EQ(notificationCount(EVENT_DIALOG_POP), pops + 1);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    // A second tap while the dialog is closing must add neither a sound nor a close notification,
    // hence the exact counts of 1 below.
    tapPicture(UI_RES_CLOSE);
    step(0.35);
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    EXPECT_EQ(notificationCount(EVENT_DIALOG_CLOSE), 1u);
    EXPECT_EQ(UI_badgeTableViewScene::instance, nullptr);
}

TEST_F(Gallery, OverAGameThePlayTimeStops) {
    startNormalGame();
    openGame();
    step(1.0);
    settle();
    // Read only after the game has settled, so the later comparison covers just the time under the
    // gallery. A clock still running would be about 3 s ahead, far beyond the 0.05 s allowed.
    const float before = model()->getPlayTime();
    ZTUtilities::addToRunningScene(must(UI_badgeTableViewScene::create()));
    step(3.0);
    EXPECT_NEAR(model()->getPlayTime(), before, 0.05f);
}

TEST_F(Gallery, ALevelTextThatIsNoFormatShowsAsWritten) {
    // The unpaired brace at the end spoils the whole text as a format, even though its {0} is well
    // formed.
    writeAsset("xdata/en.json", R"({"upgrade_LEVEL": "{0} of {", "badge_chenlie": "Badges"})");
    setLanguage("en");
    open();
    // No level number is filled in anywhere: the text appears unchanged, followed by a space and a
    // literal {0}.
    EXPECT_TRUE(ScreenText::findByText("{0} of { {0}")) << screen();
}

}  // namespace
