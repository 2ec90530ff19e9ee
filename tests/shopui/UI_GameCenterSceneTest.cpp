// The more-games screen: its rows of two apps made from the cached list (also one shortened while it is
// open), the pop-in, the coin bonus of the hall's bubble with its clock, the coin count, the plus and
// back buttons, and where coin flights land while it is open.

#include "shopui/UI_GameCenterScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/MoreGameSlots.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/TableView.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/core/network/HttpResponse.h"
#include "sdk/stats/TimeServer.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "shopui/UI_GameCenterTableViewCell.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;

// Drives the more-games screen from outside: a fixture fills the cached app list, pushes the
// scene, steps the time forward, then reads nodes, coins, sounds and events. The list has to be
// filled before the scene opens, because the rows are made from it; a later change shows when a
// row is refilled. Panels are found by tag, their one-based number, within the table's cells. The
// time server is a singleton shared by the tests, so the fixture invalidates it at the end. This
// function makes a successful answer whose raw header carries the given date, which the clock test
// hands to that time server.
std::shared_ptr<nimbo::network::HttpResponse> dateAnswer(const std::string& date) {
    auto response = std::make_shared<nimbo::network::HttpResponse>(nullptr);
    response->setSucceed(true);
    response->setResponseCode(200);
    const std::string header = "HTTP/1.1 200 OK\r\nDate: " + date + "\r\n\r\n";
    response->getResponseHeader().assign(header.begin(), header.end());
    return response;
}

class MoreGamesScene : public GameFixture {
protected:
    // The time server outlives the fixture, so a time synchronised in one test is invalidated here
    // before the base class takes the rest down.
    void TearDown() override {
        nimbo::TimeServer::getInstance()->invalidate(false);
        GameFixture::TearDown();
    }
    // Replaces the cached list. Names count from 1, so "App 3" is record 2 and belongs in panel 3;
    // the checks on names rely on this.
    static void list(int count) {
        std::vector<nimbo::AppMoreItem> apps;
        for (int i = 1; i <= count; ++i) {
            nimbo::AppMoreItem item;
            item.setName("App " + std::to_string(i));
            item.setPackage("com.example.app" + std::to_string(i));
            apps.push_back(item);
        }
        if (count == 0) {
            ZTUtilities::getInstance()->setMore({});
        } else {
            ZTUtilities::getInstance()->setMore(apps);
        }
    }
    // The step comes before the instance is read so that the director can take up the pushed
    // scene. That frame also counts towards the times the tests measure.
    UI_GameCenterScene* open(bool fromBubble) {
        engine::Director::getInstance()->pushScene(UI_GameCenterScene::scene(fromBubble));
        step();
        return UI_GameCenterScene::instance;
    }
    // Two panels share a row: numbers 7 and 8 both give row 3, as 6 / 2 and 7 / 2 are 3 in whole
    // numbers. The result is null when the table has no cell for the row, so a test has to scroll
    // a far row into view first.
    static engine::Node* panel(int number) {
        engine::TableView* table = UI_GameCenterScene::instance->getTableView();
        const long row = (number - 1) / 2;
        engine::TableCell* cell = table ? table->cellAtIndex(row) : nullptr;
        return cell ? cell->getChildByTag(number) : nullptr;
    }
    // A missing panel or name gives an empty text, so a comparison fails with a message instead of
    // crashing on null.
    static std::string nameIn(engine::Node* shown) {
        engine::Node* name = shown ? shown->getChildByTag(UI_GameCenterTableViewCell::kNameTag) : nullptr;
        return name ? ScreenText::textOf(name) : std::string();
    }
};

TEST(MoreGameSlots, TwoARowAndAnOddCountsLastSlotMadeFromTheLastApp) {
    // Expected values follow number = row * 2 + index + 1 and record = the smaller of number and
    // count, less 1. Row 3, index 1 of 7 apps gives number 8 and record 6. The count is the one
    // the screen opened with, while the list size is the current one; a record not below the list
    // size is neither readable nor shown.
    const struct {
        int row, index, count;
        size_t list;
        int number, record;
        bool shown, readable;
    } cases[] = {
        {0, 0, 7, 7, 1, 0, true, true},   {0, 1, 7, 7, 2, 1, true, true},    {3, 0, 7, 7, 7, 6, true, true},
        {3, 1, 7, 7, 8, 6, false, true},   // odd: the last slot is hidden, made from app 7
        {3, 0, 7, 6, 7, 6, false, false},  // the list shrank to 6 while the screen was open
        {2, 1, 7, 5, 6, 5, false, false}, {0, 0, 0, 0, 1, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.row << "/" << c.index << " of " << c.count << ", list " << c.list);
        const moregameslots::Slot slot = moregameslots::slot(c.row, c.index, c.count, c.list);
        EXPECT_EQ(slot.number, c.number);
        EXPECT_EQ(slot.record, c.record);
        EXPECT_EQ(slot.shown, c.shown);
        EXPECT_EQ(slot.readable, c.readable);
    }
    // An odd count rounds up: 7 apps need 4 rows, just as 8 do.
    EXPECT_EQ(moregameslots::rows(0), 0);
    EXPECT_EQ(moregameslots::rows(7), 4);
    EXPECT_EQ(moregameslots::rows(8), 4);
    // A tapped slot number becomes a record one lower, or -1 when it lies outside 1 to the list's
    // size.
    EXPECT_EQ(moregameslots::tappedRecord(8, 8), 7);
    EXPECT_EQ(moregameslots::tappedRecord(8, 7), -1);
    EXPECT_EQ(moregameslots::tappedRecord(0, 7), -1);
}

TEST_F(MoreGamesScene, SevenAppsFillFourRowsOfTwoThatPopInOneAfterTheOther) {
    list(7);
    UI_GameCenterScene* more = open(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screenShows("More Games")) << screen();
    engine::TableView* table = more->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getCellCount(), 4);
    EXPECT_FLOAT_EQ(more->tableCellSizeForIndex(table, 0).height, 404.0f);

    // Panel g starts its pop at (g - 1) × 0.1 s.
    ASSERT_TRUE(panel(1) && panel(3));
    // Panel 1 starts at once and is growing by now, while panel 3 starts at 0.2 s and still has
    // scale zero. Half a second later panel 3 has reached full size.
    step(0.15);
    EXPECT_GT(panel(1)->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(panel(3)->getScale(), 0.0f);
    step(0.5);
    EXPECT_FLOAT_EQ(panel(3)->getScale(), 1.0f);

    // Both panels of a row lie inside its cell.
    const float width = engine::Director::getInstance()->getWinSize().width;
    for (int number : {1, 2}) {
        const engine::Node* shown = panel(number);
        const engine::Size size = shown->getContentSize();
        // The position is the panel's middle, so half the width is taken off for the left edge and
        // added for the right.
        EXPECT_GE(shown->getPosition().x - size.width / 2.0f, 0.0f) << number;
        EXPECT_LE(shown->getPosition().x + size.width / 2.0f, width) << number;
        EXPECT_LE(size.height, 404.0f) << number;
    }
    EXPECT_EQ(nameIn(panel(1)), "App 1");
    EXPECT_EQ(nameIn(panel(2)), "App 2");

    // The last row's second slot is hidden, made from app 7.
    table->setContentOffset(engine::Vec2(0.0f, 0.0f));
    step(1.0);
    ASSERT_TRUE(panel(8)) << screen();
    EXPECT_FALSE(panel(8)->isVisible());
    EXPECT_TRUE(panel(7)->isVisible());
    EXPECT_EQ(nameIn(panel(8)), "App 7");
}

TEST_F(MoreGamesScene, TheBubblesBonusPaysTwentyCoinsOnceAnOpeningEvenWithoutApps) {
    // Turned on before the scene opens, so that the bonus's event is among those sent.
    sendAnalytics();
    list(0);
    data()->setCurrentCoins(50, false, 0, 0);
    UI_GameCenterScene* more = open(true);
    step();
    EXPECT_EQ(more->getTableView()->getCellCount(), 0);
    EXPECT_TRUE(screenShows("More Games"));
    // Opening alone pays nothing; the 20 coins come when the list's entrance ends, which the next
    // step reaches.
    EXPECT_EQ(data()->getCurrentCoins(), 50) << "not before the list has appeared";
    step(0.35);
    EXPECT_EQ(data()->getCurrentCoins(), 70);
    const std::vector<std::string> flows = sentEvents("money_flow");
    ASSERT_FALSE(flows.empty());
    EXPECT_NE(flows.back().find(R"("reason":99,"sub_reason":99)"), std::string::npos) << flows.back();
    EXPECT_EQ(notificationCount("NOTIFICATION_COINS_NUM_CHANGE"), 1u);
    // The count follows 0.8 s after the change.
    step(0.5);
    // The balance is already 70 here, but the label still shows the old 50; only after the further
    // 0.7 s is the 0.8 s delay over.
    EXPECT_TRUE(screenShows("50"));
    step(0.7);
    EXPECT_TRUE(screenShows("70")) << screen();
    // Runs the end of the entrance a second time by hand, to show that the payment does not depend
    // on it being called just once.
    more->moveInFinish();
    EXPECT_EQ(data()->getCurrentCoins(), 70) << "once an opening";
}

TEST_F(MoreGamesScene, TheBonusIsTimedByTheServerElseItsLastTimeElseTheDevice) {
    list(2);
    data()->setCurrentCoins(0, false, 0, 0);
    setClock(kValentine);
    // Nothing has been synchronised yet, so the recorded time equals the device clock exactly. The
    // later openings allow 2 s, since the server's time may move on between the answer and the
    // bonus.
    open(true);
    step(0.5);
    EXPECT_DOUBLE_EQ(data()->getGameMoreGetCoinsTime(), kValentine) << "no server time yet: the device's";
    engine::Director::getInstance()->popScene();
    step();

    nimbo::TimeServer::getInstance()->onResponse(dateAnswer("Wed, 14 Feb 2024 10:00:00 GMT"));
    const double server = utc(2024, 2, 14, 10);
    open(true);
    step(0.5);
    EXPECT_NEAR(data()->getGameMoreGetCoinsTime(), server, 2.0) << "the server's";
    engine::Director::getInstance()->popScene();
    step();

    // The current server time is dropped, yet the opening still records a time near it rather than
    // the device's.
    nimbo::TimeServer::getInstance()->invalidate(false);
    open(true);
    step(0.5);
    EXPECT_NEAR(data()->getGameMoreGetCoinsTime(), server, 2.0) << "the last synchronised";
    // Three openings at 20 coins each: the limit of one bonus holds for an opening, not for the
    // whole test.
    EXPECT_EQ(data()->getCurrentCoins(), 60);
}

TEST_F(MoreGamesScene, ManyCoinsShrinkTheCountAndTheFlightsLandOnThisScreensIcon) {
    list(2);
    data()->setCurrentCoins(100000, false, 0, 0);
    UI_GameCenterScene* more = open(false);
    step();
    engine::Node* count = ScreenText::findByText("100000");
    ASSERT_NE(count, nullptr) << screen();
    // Six digits are drawn at 0.7 of full size.
    EXPECT_FLOAT_EQ(count->getScale(), 0.7f);
    step(0.5);
    const engine::Sprite* icon = more->getTopCoinIcon();
    // The icon's position is relative to its parent, so the parent converts it to the world
    // coordinates in which flights are aimed.
    EXPECT_EQ(ZTUtilities::getTopGemsIconPtW(), icon->getParent()->convertToWorldSpace(icon->getPosition()));
}

TEST_F(MoreGamesScene, PlusOpensTheFreeCoinsDialogAndBackPopsTheScreenAfterItsBarHasGone) {
    list(3);
    engine::Scene* under = engine::Director::getInstance()->getRunningScene();
    open(false);
    step(0.5);
    ASSERT_TRUE(tapPicture("UI/start/home_btn_jiahao.png"));
    step(0.3);
    ASSERT_NE(UI_FreeCoinsDialog::instance, nullptr);
    EXPECT_TRUE(screenShows("Free Coins"));
    // The dialog is taken away so that the next tap reaches the back button of the screen below.
    UI_FreeCoinsDialog::instance->removeFromParent();
    step();

    ASSERT_TRUE(tapPicture("UI/prize/guanbi.png"));
    // A second tap while the screen is leaving must do nothing; the sound counts of one below
    // prove it.
    tapPicture("UI/prize/guanbi.png");
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    EXPECT_EQ(sounds("sound/badgeIOut.mp3"), 1u);
    // The screen is still there after 0.25 s and gone after 0.35 s, so the pop waits for the bar's
    // way out.
    step(0.25);
    EXPECT_NE(UI_GameCenterScene::instance, nullptr);
    step(0.1);
    EXPECT_EQ(UI_GameCenterScene::instance, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), under);
}

TEST_F(MoreGamesScene, AListShortenedWhileOpenHidesTheLastSlotAndIgnoresItsTap) {
    list(4);
    UI_GameCenterScene* more = open(false);
    step(1.0);
    ASSERT_TRUE(panel(4) && panel(4)->isVisible());
    list(3);
    // A refill of the row reads the list as it is now.
    auto* cell = dynamic_cast<UI_GameCenterTableViewCell*>(more->getTableView()->cellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    // The button is looked up through its caption while panel 4 is still shown, before the refill
    // hides it, and is kept to be passed as the sender below.
    engine::Node* caption = ScreenText::findByText("Free", panel(4));
    ASSERT_NE(caption, nullptr);
    engine::Node* free = caption->getParent();
    // Row index 1 holds panels 3 and 4. The screen opened with 4 apps but the list now has 3, so
    // record 3 for panel 4 is past its end while record 2 for panel 3 is still there.
    cell->SetData(1);
    EXPECT_FALSE(panel(4)->isVisible());
    EXPECT_TRUE(panel(3)->isVisible());
    // A tap that still reaches the slot's button reads nothing past the list's end.
    cell->toBuyMenuItem(free, engine::ControlEvent::TouchUpInside);
    // The sound shows that the handler did run and got as far as answering the tap.
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

}  // namespace
