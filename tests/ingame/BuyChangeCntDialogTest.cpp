// The hint purchase dialog as a player meets it without a video to watch: the purchase by coins, the
// close button and the short layout. The video paths are in InGameDialogsJavaTest.cpp.

#include "ingame/BuyChangeCntDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "gamescene/GameScene.h"
#include "ingame/BuyChangeCntDelegate.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// Keeps each answer in order, so an empty list means the opener was never told, a single false a
// refused purchase and a single true a completed one.
struct BuyListener : BuyChangeCntDelegate {
    virtual ~BuyListener() = default;
    void onBuyChangeCntEnd(bool bought) override { ends.push_back(bought); }
    void onRewardChangeCntVByVideo() override { ++videos; }
    std::vector<bool> ends;
    int videos = 0;
};

class BuyHints : public GameFixture {
protected:
    // Returns null when the dialog could not be shown, which is why callers assert on it. The
    // listener is attached after showing, and 0.3 s then pass before a test touches the buttons.
    BuyChangeCntDialog* open(BuyListener& opener) {
        BuyChangeCntDialog* dialog = show<BuyChangeCntDialog>(0);
        if (dialog) {
            dialog->setDelegate(&opener);
        }
        step(0.3);
        return dialog;
    }
};

// The money flow of the purchases among those sent.
std::vector<std::string> purchaseFlows(const std::vector<std::string>& sent) {
    std::vector<std::string> flows;
    for (const std::string& flow : sent) {
        // The opening quote and the trailing comma make the match exact: "sub_reason":8 and
        // "reason":80 both fail it.
        if (flow.find(R"("reason":8,)") != std::string::npos) {
            flows.push_back(flow);
        }
    }
    return flows;
}

TEST_F(BuyHints, BuyingTakesThePriceOnlyWhenTheCoinsAreThereAndClosesEitherWay) {
    sendAnalytics();
    // The price is 120, so the cases sit one coin short, exactly on it and well above it (500 -
    // 120 = 380). The flows column is a running total over the passes, not a count per pass.
    const struct {
        int coins;
        int left;
        bool bought;
        size_t flows;
    } cases[] = {{119, 119, false, 0}, {120, 0, true, 1}, {500, 380, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        data()->setCurrentCoins(c.coins, false, 0, 0);
        BuyListener opener;
        ASSERT_TRUE(open(opener));
        EXPECT_TRUE(screenShows("Hints")) << screen();
        EXPECT_TRUE(screenShows("Get 3 hints to find pairs"));
        EXPECT_TRUE(screenShows("120"));
        ASSERT_TRUE(tap("Buy"));
        // The second tap lands while the dialog is closing and must do nothing. With 500 coins a
        // repeated purchase would leave 260 instead of 380 and add another entry to the listener.
        tap("Buy");
        EXPECT_EQ(data()->getCurrentCoins(), c.left);
        // A refusal is reported too, as one false, so the opener hears exactly once in each case.
        EXPECT_EQ(opener.ends, std::vector<bool>{c.bought});
        step(0.35);
        EXPECT_FALSE(screenShows("Hints")) << screen();
        EXPECT_EQ(purchaseFlows(sentEvents("money_flow")).size(), c.flows);
    }
    // The refused first pass sends no flow, so entry 0 belongs to the pass with 120 coins, which
    // is why the balance after it is 0.
    EXPECT_EQ(purchaseFlows(sentEvents("money_flow"))[0],
              R"({"level":1,"coin_type":1,"action":1,"change_num":120,)"
              R"("after_num":0,"reason":8,"sub_reason":99})");
    // Six taps were made over three passes, but only the first of each pair may sound.
    EXPECT_EQ(sounds("sound/button.mp3"), 3u);
}

TEST_F(BuyHints, WithoutAVideoTheFrameIsShortAndOffersOnlyTheCoins) {
    BuyListener opener;
    ASSERT_TRUE(open(opener));
    EXPECT_FALSE(screenShows("Free"));
    const std::string dump = screen();
    // The frame is recognised from the text of the screen dump: its picture name and the height
    // part of its size. The taller size must be absent as well.
    EXPECT_NE(dump.find("public_datc.png"), std::string::npos) << dump;
    EXPECT_NE(dump.find("x860"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("x990"), std::string::npos) << dump;
}

TEST_F(BuyHints, TheCloseButtonClosesWithoutTellingTheOpener) {
    data()->setCurrentCoins(500, false, 0, 0);
    BuyListener opener;
    ASSERT_TRUE(open(opener));
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    // The purchase button is tapped while the dialog is on its way out. The 500 coins would cover
    // the price, so a button still alive would show up as 380 coins and an entry in the listener.
    tap("Buy");
    step(0.35);
    EXPECT_FALSE(screenShows("Hints"));
    EXPECT_TRUE(opener.ends.empty());
    EXPECT_EQ(data()->getCurrentCoins(), 500);
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
}

}  // namespace

namespace {

// The game's hint button with no hint left, as a player meets it.
class BuyHintsInAGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        data()->SetGuided(true);
        // The hints are emptied before the game opens, so the button has none to spend and leads
        // to the purchase instead.
        data()->setGamePropTipsNum(0);
        game_ = openGame();
        step(1.5);  // the cells have come in: the board takes input
    }
    GameScene* game_ = nullptr;
};

TEST_F(BuyHintsInAGame, TheHintButtonOffersTheHintsAndTheirPurchaseLandsOnIt) {
    // Exactly the price, so the balance must end at 0. The hints go from 0 to 3, and the model
    // counts one purchase, not three.
    data()->setCurrentCoins(120, false, 0, 0);
    ASSERT_TRUE(tapPicture("kolibo/daoju_dengpao.png"));
    step(0.3);
    ASSERT_TRUE(screenShows("Get 3 hints to find pairs")) << screen();
    ASSERT_TRUE(tap("Buy"));
    step(0.5);
    EXPECT_EQ(data()->getCurrentCoins(), 0);
    EXPECT_EQ(data()->getGamePropTipsNum(), 3);
    EXPECT_EQ(model()->getBuyChangeCnt(), 1);
}

}  // namespace
