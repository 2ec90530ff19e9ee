// The developers' test panel: a plain layer with its ten buttons, what each changes or opens, and the
// ten simulated star-box openings with the shop backgrounds they award.

#include "hall/UI_TestButtonDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "app/ResultRules.h"
#include "bridge/QXAD.h"
#include "postgame/UI_FinishGetStarDialog.h"
#include "postgame/UI_UpdateReward.h"
#include "postgame/UI_UpdateTipDialog.h"
#include "services/VoPush.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Each test starts with the panel on screen, no star box opened and no stars.
class TestPanel : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        // Set before the panel is shown, because the opening count is part of a button's title:
        // "0-openbox10Times" here.
        data()->setOpenStarBoxTimes(0);
        data()->setStarPreNum(0);
        panel_ = show<UI_TestButtonDialog>();
        step(0.3);
    }
    UI_TestButtonDialog* panel_ = nullptr;
};

TEST_F(TestPanel, APlainLayerOfTenButtonsOfWhichOnlyExitSounds) {
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 1u);
    EXPECT_EQ(notificationCount("EVENT_DIALOG_POP"), 0u) << "no dialog events";
    for (const char* title :
         {"Exit ", "Add1000EXP ", "Add9Star ", "VoPush ", "0-openbox10Times", "skipBuyAnimation ",
          "Add500Coins ", "update ", "updateReward ", "ClearNoAd "}) {
        EXPECT_TRUE(screenShows(title)) << title << "\n" << screen();
    }
    const size_t clicks = sounds("sound/button.mp3");
    // The tap still lands on the button, but it neither opens the dialog nor clicks. The flag is
    // static, so it is put back before the next tap.
    QXAD::setIsPausedByApp(true);
    ASSERT_TRUE(tap("Exit "));
    EXPECT_FALSE(onRunningScene<UI_FinishGetStarDialog>()) << "not while the app is paused by itself";
    EXPECT_EQ(sounds("sound/button.mp3"), clicks);
    QXAD::setIsPausedByApp(false);
    ASSERT_TRUE(tap("Exit "));
    auto* stars = onRunningScene<UI_FinishGetStarDialog>();
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->getLocalZOrder(), UI_TestButtonDialog::kStarsEarnedZ);
    EXPECT_EQ(stars->getDelegate(), nullptr);
    EXPECT_EQ(sounds("sound/button.mp3"), clicks + 1);
    // Taken away so that the taps below meet the panel again and not this dialog.
    stars->removeFromParent();

    // The buttons that open dialogs are left out. skipBuyAnimation comes twice, which returns its
    // static switch to where it was.
    for (const char* title : {"Add1000EXP ", "Add9Star ", "VoPush ", "skipBuyAnimation ", "Add500Coins ",
                              "0-openbox10Times", "ClearNoAd ", "skipBuyAnimation "}) {
        ASSERT_TRUE(tap(title)) << title;
    }
    EXPECT_EQ(sounds("sound/button.mp3"), clicks + 1) << "the others are silent";
    EXPECT_EQ(sounds("sound/close_button.mp3"), 0u);
    EXPECT_EQ(panel_->getParent(), scene()) << "no button closes it";
}

TEST_F(TestPanel, EachButtonChangesItsDataOrOpensItsDialogAtOnce) {
    const int experience = data()->getExperUpdateNum();
    ASSERT_TRUE(tap("Add1000EXP "));
    EXPECT_EQ(data()->getExperUpdateNum(), experience + 1000);
    // Starting from 1 tells adding 9, which gives 10, from setting the number to 9.
    data()->setStarPreNum(1);
    ASSERT_TRUE(tap("Add9Star "));
    EXPECT_EQ(data()->getStarPreNum(), 10);
    // The flag is static and may hold a value from earlier, so it is cleared before the tap that
    // should set it.
    VoPush::isTestOn = false;
    ASSERT_TRUE(tap("VoPush "));
    EXPECT_TRUE(VoPush::isTestOn);
    const int coins = data()->getCurrentCoins();
    const size_t changes = notificationCount("NOTIFICATION_COINS_NUM_CHANGE");
    ASSERT_TRUE(tap("Add500Coins "));
    EXPECT_EQ(data()->getCurrentCoins(), coins + 500);
    EXPECT_EQ(notificationCount("NOTIFICATION_COINS_NUM_CHANGE"), changes + 1);
    ASSERT_TRUE(tap("skipBuyAnimation "));
    EXPECT_TRUE(UI_TestButtonDialog::isSkipMaterialBuyAn);
    ASSERT_TRUE(tap("skipBuyAnimation "));
    EXPECT_FALSE(UI_TestButtonDialog::isSkipMaterialBuyAn) << "a second tap switches it off";

    ASSERT_TRUE(tap("update "));
    auto* prompt = onRunningScene<UI_UpdateTipDialog>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->getLocalZOrder(), kDialogZ);
    // Removed by hand, so the next button can be reached and its dialog is looked up alone.
    prompt->removeFromParent();
    ASSERT_TRUE(tap("updateReward "));
    auto* reward = onRunningScene<UI_UpdateReward>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->getLocalZOrder(), kDialogZ);
    EXPECT_EQ(panel_->getParent(), scene());

    // The reward is claimed first and given two seconds. The x tapped after that plays the close
    // sound once, and within 0.4 s the panel has left the running scene.
    ASSERT_TRUE(tap("Claim")) << screen();
    step(2.0);
    ASSERT_TRUE(tapPicture("UI/common/x.png"));
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    step(0.4);
    EXPECT_FALSE(onRunningScene<UI_TestButtonDialog>());
}

// One tap runs all ten openings, and the number in the title then follows the stored count from 0
// to 10.
TEST_F(TestPanel, TenOpeningsFromNoneOwnedAwardTheBackgroundsAsTheirOpeningsComeAndRewriteTheTitle) {
    // Fewer stars than ten openings ask for: the first takes 2 and the second 4, which leaves 3
    // for the other eight.
    data()->setStarPreNum(9);
    ASSERT_TRUE(tap("0-openbox10Times"));
    EXPECT_TRUE(screenShows("10-openbox10Times")) << screen();
    EXPECT_EQ(data()->getOpenStarBoxTimes(), 10);
    EXPECT_EQ(data()->getStarPreNum(), 0) << "never below 0";
    for (int background = 1; background <= 4; ++background) {
        EXPECT_TRUE(data()->getShopBgPurchased(background)) << background;
    }
    EXPECT_FALSE(data()->getShopBgPurchased(5)) << "from the 15th opening";
}

// Calls the opening rules directly, without the panel, so each opening's result can be read. The
// test sets all the data it depends on itself.
class TestPanelOpenings : public GameFixture {};

// Going by the table, background 1 is reached at the 1st opening, 2 at the 3rd, 3 at the 6th and 4
// at the 10th. Within one run a background is named again until the next is reached, so openings 1
// and 2 both give 1. If 1 was owned beforehand, those two give coins instead.
TEST_F(TestPanelOpenings, EachOpeningAwardsTheFirstBackgroundItHasReachedOrElseCoinsMakingAHundred) {
    const struct {
        const char* what;
        bool firstOwned;
        std::vector<int> backgrounds;  // per opening, -1 for none
    } cases[] = {
        {"none owned", false, {1, 1, 2, 2, 2, 3, 3, 3, 3, 4}},
        {"the first owned", true, {-1, -1, 2, 2, 2, 3, 3, 3, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int background = 1; background <= 5; ++background) {
            // Writes all five flags, which also clears what the case before has awarded.
            data()->setShopBgPurchased(background, c.firstOwned && background == 1);
        }
        data()->setOpenStarBoxTimes(0);
        data()->setStarPreNum(9);
        const int coins = data()->getCurrentCoins();
        // Besides returning one entry per opening, the call changes the coins, stars and opening
        // count in the player data.
        const std::vector<resultrules::SimulatedOpening> paid =
            resultrules::simulateStarBoxOpenings(*data(), *GameToolsMgr::getGameInstance(), 10);
        ASSERT_EQ(paid.size(), 10u);
        int won = 0;
        for (size_t n = 0; n < paid.size(); ++n) {
            // Counted from 1, so a failure names the opening as the table's comments do.
            SCOPED_TRACE(n + 1);
            EXPECT_EQ(paid[n].background, c.backgrounds[n]);
            int sum = 0;
            int gone = 0;
            // A zero marks the prize whose place the background takes. The other prizes of such an
            // opening are 30 to 49 coins each; without a background only the sum is fixed, at 100.
            for (int amount : paid[n].prizes) {
                sum += amount;
                if (amount == 0) {
                    ++gone;
                } else if (paid[n].background > 0) {
                    EXPECT_GE(amount, 30);
                    EXPECT_LE(amount, 49);
                }
            }
            if (paid[n].background > 0) {
                EXPECT_EQ(gone, 1) << "one prize is the background";
            } else {
                EXPECT_EQ(sum, 100);
            }
            won += sum;
        }
        // The coins paid in must equal the prizes reported over all ten openings, a zero adding
        // nothing.
        EXPECT_EQ(data()->getCurrentCoins(), coins + won);
        EXPECT_EQ(data()->getOpenStarBoxTimes(), 10);
    }
    // The stars the box needs go with each opening: 2 before the first is counted, 4 after.
    data()->setOpenStarBoxTimes(0);
    // Three single openings: 7 - 2 = 5, then 5 - 4 = 1, and the third finds only 1 star and stops
    // at 0. The count must start at 0, since the lower price holds for the first opening only.
    data()->setStarPreNum(7);
    resultrules::simulateStarBoxOpenings(*data(), *GameToolsMgr::getGameInstance(), 1);
    EXPECT_EQ(data()->getStarPreNum(), 5);
    resultrules::simulateStarBoxOpenings(*data(), *GameToolsMgr::getGameInstance(), 1);
    EXPECT_EQ(data()->getStarPreNum(), 1);
    resultrules::simulateStarBoxOpenings(*data(), *GameToolsMgr::getGameInstance(), 1);
    EXPECT_EQ(data()->getStarPreNum(), 0);
}

}  // namespace
