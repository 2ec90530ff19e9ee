// What the pop-up tasks answer other screens: how long the special offer still runs.

#include <gtest/gtest.h>

#include "app/GameDataService.h"
#include "postgame/UITaskBase.h"
#include "postgame/UITaskPromotionBuy.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class PopupTasks : public GameFixture {};

// A task whose dialog could not be made (create gave nothing, as with a broken asset).
struct TaskWithoutADialog : UITaskBase {
    bool bShowPopTaskUI() override { return true; }
    void ShowTaskUI() override { shown = showOnRunningScene(nullptr); }
    void TaskUIEnd() override { ++ends; }
    bool shown = true;
    int ends = 0;
};

TEST_F(PopupTasks, ATaskWhoseDialogCannotBeMadeEndsAtOnceSoTheQueueGoesOn) {
    TaskWithoutADialog task;
    task.ShowTaskUI();
    EXPECT_FALSE(task.shown);
    EXPECT_EQ(task.ends, 1);
}

TEST_F(PopupTasks, TheOfferRunsUntilItsEndUnlessItWasBought) {
    const struct {
        const char* what;
        double endsIn;  // seconds from now; the stored end is 0 when this is 0
        bool bought;
        double left;
    } cases[] = {
        {"no offer started", 0.0, false, 0.0},    {"bought", 90.5, true, 0.0},
        {"ended a second ago", -1.0, false, 0.0}, {"ends now", 0.0001, false, 0.0001},
        {"90.5 s ahead", 90.5, false, 90.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data()->setSpecialBuyTipEndTime(c.endsIn == 0.0 ? 0.0 : kValentine + c.endsIn);
        data()->setSpecialIsBuyDone(c.bought);
        EXPECT_NEAR(UITaskPromotionBuy::GetTaskLastTime(), c.left, 1e-6);
    }
    // The screens show whole seconds: less than one left reads as none.
    data()->setSpecialBuyTipEndTime(kValentine + 0.9);
    data()->setSpecialIsBuyDone(false);
    EXPECT_EQ(static_cast<int>(UITaskPromotionBuy::GetTaskLastTime()), 0);
}

}  // namespace
