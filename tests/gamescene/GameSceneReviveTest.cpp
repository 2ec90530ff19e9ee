// The revive offer on the game scene as a player would meet it: the top of the board on its card, the
// price, a paid continue that revives the game, too few coins that open the coin offer, and the close
// that ends the game; the free first revive and the finish event of a game revived once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameModel.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/textview/ScreenText.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "ingame/ReviveGameDialog.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class GameSceneRevive : public GameFixture {
protected:
    // Builds the state the tests start from: the balance, tooltip flag 7, a fresh normal game, a
    // known board, then the offer itself. With freeRevive false the flag is marked done and the
    // offer has a price; with true it stays undone and the offer is the free one. The flag has to
    // be set before showRescueLayer brings the offer up.
    GameScene* openOffer(int coins, bool freeRevive = false) {
        data()->setCurrentCoins(coins, false, 0, 0);
        data()->setUIToolTipDone(7, !freeRevive);
        startNormalGame();
        GameScene* game = openGame();
        step(1.0);
        // The dealt cells are replaced by four different digits, so each of 1 to 4 stands on the
        // board exactly once. The count of copies on the card relies on this.
        board()->clearAllCubes();
        fill({"123", "4"});
        settle();
        // A non-empty value written right before the offer, so finding it empty afterwards proves
        // that it was cleared from this point on.
        store()->setString("GAME_DATA", "{}");
        game->showRescueLayer();
        step(0.5);
        return game;
    }
};

TEST_F(GameSceneRevive, TheOfferShowsTheBoardAndItsPriceAndClearsTheSavedGame) {
    openOffer(500);
    engine::Node* offer = onRunningScene<ReviveGameDialog>();
    ASSERT_TRUE(offer) << screen();
    EXPECT_EQ(offer->getLocalZOrder(), 99);
    EXPECT_TRUE(screenShows("No more pairs!"));
    EXPECT_TRUE(screenShows("150"));
    // The card holds a copy of each cell of the board's top.
    int copies = 0;
    // The search starts at the offer, so the board's own cells are not counted. Each picture adds
    // at most one, so a total of 4 means that no digit is missing.
    for (const char* digit : {"nums/1.png", "nums/2.png", "nums/3.png", "nums/4.png"}) {
        copies += engine::ScreenText::findByPicture(digit, offer) ? 1 : 0;
    }
    EXPECT_EQ(copies, 4) << engine::ScreenText::dumpScreen();
    EXPECT_TRUE(store()->getString("GAME_DATA").empty()) << "a normal game's saved game goes";
}

TEST_F(GameSceneRevive, EachWayOutOfTheOffer) {
    // The first offer costs 150: 500 coins leave 350, while 100 coins are too few and stay at 100.
    // Closing costs nothing and is the one row that ends the game.
    const struct {
        const char* name;
        int coins;
        bool close;  // else the paid continue
        int coinsAfter;
        bool over;
        bool offerStays;
    } cases[] = {
        {"paid: the game goes on", 500, false, 350, false, false},
        {"too few coins: the coin offer, the revive stays", 100, false, 100, false, true},
        {"closed: the game ends", 500, true, 500, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openOffer(c.coins);
        // Read once per row, after the new game is open, because the check below compares a
        // difference and not an absolute count.
        const int revives = model()->getResueCnt();
        if (c.close) {
            ASSERT_TRUE(tapPicture("UI/common/x.png")) << screen();
        } else {
            ReviveGameDialog* offer = onRunningScene<ReviveGameDialog>();
            ASSERT_TRUE(offer);
            // The button is found by its label, so the price is taken from the dialog and not
            // repeated here.
            ASSERT_TRUE(tap(std::to_string(offer->getPrice()))) << screen();
        }
        step(0.5);
        EXPECT_EQ(data()->getCurrentCoins(), c.coinsAfter);
        EXPECT_EQ(model()->getIsGameOver(), c.over);
        EXPECT_EQ(onRunningScene<ReviveGameDialog>() != nullptr, c.offerStays) << screen();
        // A drop in coins marks the paid row: 350 < 500 expects one more revive, while 100 < 100
        // and 500 < 500 expect none.
        EXPECT_EQ(model()->getResueCnt(), revives + (c.coinsAfter < c.coins ? 1 : 0));
        // Shares its flag with the check on the revive offer: the coin offer opens in the very
        // case where the revive offer stays.
        EXPECT_EQ(onRunningScene<UI_FreeCoinsDialog>() != nullptr, c.offerStays) << screen();
    }
}

TEST_F(GameSceneRevive, TheFreeFirstReviveIsTakenOnceAndCountsNoWatchedVideo) {
    // With a balance of 0 the revive cannot have been paid for in coins.
    GameScene* game = openOffer(0, true);
    const int revives = model()->getResueCnt();
    ASSERT_TRUE(tap("Free")) << screen();
    // These checks run before any step, so the tap itself must use up the flag and count the
    // revive as free, not as a video.
    EXPECT_TRUE(data()->getUIToolTipDone(7));
    EXPECT_EQ(model()->getBuyRebornFree(), 1);
    EXPECT_EQ(model()->getBuyRebornVideo(), 0);
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
    step(0.5);
    EXPECT_FALSE(onRunningScene<ReviveGameDialog>());
    EXPECT_FALSE(model()->getIsGameOver());
    EXPECT_EQ(model()->getResueCnt(), revives + 1);

    // The next offer is the paid one.
    game->showRescueLayer();
    step(0.5);
    // The free revive moves the price on as well: a first paid offer shows 150, this second offer
    // 200.
    EXPECT_TRUE(screenShows("200")) << screen();
    ReviveGameDialog* paid = onRunningScene<ReviveGameDialog>();
    ASSERT_TRUE(paid);
    EXPECT_FALSE(paid->isGuide());
}

TEST_F(GameSceneRevive, AGameRevivedOnceForCoinsAndThenGivenUpReportsThatRevive) {
    sendAnalytics();
    GameScene* game = openOffer(500);
    ASSERT_TRUE(tap("150")) << screen();
    step(0.5);
    // The whole event is compared, key order included. The purchase takes 150 from 500, hence
    // after_num 350.
    EXPECT_EQ(
        sentEvents("money_flow").back(),
        R"({"level":1,"coin_type":1,"action":1,"change_num":150,"after_num":350,"reason":99,"sub_reason":99})");
    game->showRescueLayer();
    step(0.5);
    ASSERT_TRUE(tapPicture("UI/common/x.png")) << screen();
    step(3.0);
    EXPECT_TRUE(model()->getIsGameOver());
    const std::vector<std::string> finished = sentEvents("game_finish");
    ASSERT_FALSE(finished.empty());
    // One revive for coins counts in both the total and the coin field. The second offer, closed
    // without paying, adds to neither.
    EXPECT_NE(finished.back().find(R"("reborn_times":1)"), std::string::npos) << finished.back();
    EXPECT_NE(finished.back().find(R"("game_reborn_coin":1)"), std::string::npos) << finished.back();
    EXPECT_NE(finished.back().find(R"("game_reborn_video":0)"), std::string::npos) << finished.back();
}

}  // namespace
