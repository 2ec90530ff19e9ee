// The challenge's two tips: the invitation whose OK opens the calendar, and the result tip that its
// creator closes, telling its delegate once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "daily/UI_ChallengeTipsDialog.h"
#include "daily/UI_ChallengeWinFinishTipInfo.h"
#include "daily/UI_ChallengeWinFinishTipInfoDelegate.h"
#include "daily/UI_DailyChallengeScene.h"
#include "engine/textview/ScreenText.h"
#include "sdk/stats/Sta.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;
using testsupport::must;

// Shows the two tips, closes them by button or by StartExit(), and checks what appears next and
// what the creator is told. Creator stands in for the game that opens a result tip and keeps the
// modes it is called with. The fixture marks the challenge guide as seen, so a calendar opened by
// the invitation is not covered by it. Waits after show() and after a close let the animations end
// before the screen is read.
struct Creator : UI_ChallengeWinFinishTipInfoDelegate {
    virtual ~Creator() = default;
    void challengeWinFinishTipDone(int mode) override { modes.push_back(mode); }
    // A list and not a flag, so that a second call would show up as a second entry.
    std::vector<int> modes;
};

class ChallengeTips : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // True means the guide was already shown; with false the calendar would bring it up by
        // itself after a short while.
        data()->setIsFirstChallenge(true);
    }
};

TEST_F(ChallengeTips, OKOpensTheCalendarWhoseCloseGoesToTheHall) {
    must(show<UI_ChallengeTipsDialog>());
    step(0.35);
    EXPECT_TRUE(screenShows("Daily Challenge"));
    EXPECT_TRUE(screenShows("A new challenge every day"));
    ASSERT_TRUE(tap("OK"));
    step(0.35);
    EXPECT_FALSE(onRunningScene<UI_ChallengeTipsDialog>());
    UI_DailyChallengeScene* calendar = must(onRunningScene<UI_DailyChallengeScene>());
    // This flag makes the calendar's close button lead to the hall and not just remove the
    // calendar.
    EXPECT_TRUE(calendar->getIsFinshPop());
    EXPECT_EQ(calendar->getLocalZOrder(), kDialogZ);
}

TEST_F(ChallengeTips, TheInvitationsCloseButtonOnlyClosesIt) {
    must(show<UI_ChallengeTipsDialog>());
    step(0.35);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    step(0.35);
    EXPECT_FALSE(onRunningScene<UI_ChallengeTipsDialog>());
    EXPECT_FALSE(onRunningScene<UI_DailyChallengeScene>());
}

TEST_F(ChallengeTips, TheResultTipShowsItsModeAndTellsItsCreatorOnce) {
    const struct {
        int mode;
        // Used with mode 3 alone. The picture number runs the other way, 4 - tier: tier 1 is
        // djiangbei3, tier 3 is djiangbei1.
        int tier;
        const char* text;
        const char* picture;
    } cases[] = {
        {1, 0, "Challenge complete!", "UI/common/daguang.png"},
        {2, 0, "", "UI/challenge/hglogo1.png"},
        {3, 1, "You won the Bronze trophy!", "UI/challenge/djiangbei3.png"},
        {3, 2, "You won the Silver trophy!", "UI/challenge/djiangbei2.png"},
        {3, 3, "You won the Gold trophy!", "UI/challenge/djiangbei1.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // The tip is handed a pointer to this local, so its exit has to finish within the loop
        // body, before the creator is destroyed.
        Creator creator;
        // The crown depends on the date: today's gives hglogo1, while an earlier day gives
        // hglogo2.
        const nimbo::Sta::Date today = nimbo::Sta::localDate(static_cast<long>(kValentine));
        UI_ChallengeWinFinishTipInfo* tip = must(
            show<UI_ChallengeWinFinishTipInfo>(c.mode, &creator, c.tier, today.year, today.month, today.day));
        step(0.4);
        EXPECT_TRUE(ScreenText::findByPicture(c.picture)) << screen();
        // The crown of mode 2 has no text in the table, so its picture alone is checked.
        if (*c.text) {
            EXPECT_TRUE(screenShows(c.text));
        }
        tip->StartExit(nullptr);
        // A second exit while the first still runs must not tell the creator again; the list
        // compared below would then hold the mode twice.
        tip->StartExit(nullptr);
        step(0.35);
        EXPECT_EQ(creator.modes, std::vector<int>{c.mode});
        EXPECT_FALSE(onRunningScene<UI_ChallengeWinFinishTipInfo>());
    }
}

TEST_F(ChallengeTips, AnotherDaysCrownIsTheLaterOneAndATierWithoutAPictureShowsNothing) {
    UI_ChallengeWinFinishTipInfo* crown =
        must(show<UI_ChallengeWinFinishTipInfo>(2, nullptr, 0, 2024, 2, 13));
    step(0.4);
    EXPECT_TRUE(ScreenText::findByPicture("UI/challenge/hglogo2.png"));
    crown->removeFromParent();
    // Taken after the crown tip is done, so the difference belongs to the tier 4 tip alone.
    const size_t before = errorLines();
    // Tier 4 lies past the three trophies: the tip still opens and can be closed, but shows no
    // trophy text.
    UI_ChallengeWinFinishTipInfo* tip = must(show<UI_ChallengeWinFinishTipInfo>(3, nullptr, 4, 2024, 2, 14));
    step(0.4);
    EXPECT_FALSE(screenShows("trophy!"));
    EXPECT_EQ(errorLines(), before + 1) << "one line for the missing picture";
    tip->StartExit(nullptr);
    step(0.35);
    EXPECT_FALSE(onRunningScene<UI_ChallengeWinFinishTipInfo>()) << "closed without a delegate";
}

}  // namespace
