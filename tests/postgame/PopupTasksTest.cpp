// What the pop-up tasks answer other screens: how long the special offer still runs; and the tasks no
// flow queues: whether they are due, what showing them opens, and which dialog's close ends them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Node.h"
#include "hall/UI_SettingLanguageDialog.h"
#include "ingame/UI_HightestScoreDialog.h"
#include "postgame/UITaskAwardShow.h"
#include "postgame/UITaskBadgeLevelUp.h"
#include "postgame/UITaskBase.h"
#include "postgame/UITaskExperMove.h"
#include "postgame/UITaskFinish.h"
#include "postgame/UITaskHighestScore.h"
#include "postgame/UITaskMgr.h"
#include "postgame/UITaskPopularize.h"
#include "postgame/UITaskPromotionBuy.h"
#include "postgame/UITaskSettingLanguage.h"
#include "postgame/UITaskSpecialBuy.h"
#include "postgame/UITaskStarMove.h"
#include "postgame/UI_SpecialBuyDialog.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

class PopupTasks : public GameFixture {
protected:
    // Ends of a task seen so far: a task's end asks the queue for the next task, and an empty queue
    // then posts its end.
    size_t ends() const { return notificationCount(NOTIFICATION_ALLTASKEND_CHANGE); }
    static void rewindQueue() { UITaskMgr::getGameInstance()->resetParaInfo(); }
};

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

TEST_F(PopupTasks, TheUnqueuedTasksAreNeverDueButTheLanguageAskedAtStartAndShowOnlyTheirDialogs) {
    setLanguage("en");
    data()->setLanguageInStart(false);
    const struct {
        const char* name;
        UITaskBase* task;
        const char* opens;  // the kind of what showing it puts on the running scene, "" for nothing
    } cases[] = {
        {"award show", UITaskAwardShow::getInstance(), ""},
        {"badge level-up", UITaskBadgeLevelUp::getInstance(), ""},
        {"experience move", UITaskExperMove::getInstance(), ""},
        {"finish", UITaskFinish::getInstance(), ""},
        {"star move", UITaskStarMove::getInstance(), ""},
        {"special offer", UITaskSpecialBuy::getInstance(), "UI_SpecialBuyDialog"},
        {"language", UITaskSettingLanguage::getInstance(), "UI_SettingLanguageDialog"},
        {"promoted app", UITaskPopularize::getInstance(), "UI_PopularizeDialog"},
        {"highest score", UITaskHighestScore::getInstance(), "UI_HightestScoreDialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.task->bShowPopTaskUI());
        rewindQueue();
        const size_t before = ends();
        const std::vector<engine::Node*> shown = runningSceneChildren();
        c.task->ShowTaskUI();
        const std::vector<engine::Node*> after = runningSceneChildren();
        if (*c.opens) {
            ASSERT_EQ(after.size(), shown.size() + 1);
            EXPECT_EQ(std::string(after.back()->kindName()), c.opens);
            EXPECT_EQ(after.back()->getLocalZOrder(), kDialogZ);
            after.back()->removeFromParent();
        } else {
            EXPECT_EQ(after.size(), shown.size());
        }
        EXPECT_EQ(ends(), before) << "showing ends nothing";
    }
    // The language picker is due while the start asked for it, and showing it clears the ask.
    data()->setLanguageInStart(true);
    EXPECT_TRUE(UITaskSettingLanguage::getInstance()->bShowPopTaskUI());
    UITaskSettingLanguage::getInstance()->ShowTaskUI();
    EXPECT_FALSE(data()->getLanguageInStart());
    EXPECT_FALSE(UITaskSettingLanguage::getInstance()->bShowPopTaskUI());
    EXPECT_FALSE(UITaskSettingLanguage::getInstance()->bShowPopTaskInGame());
    EXPECT_FALSE(UITaskPromotionBuy::getInstance()->bShowPopTaskInGame());
}

TEST_F(PopupTasks, TheOffersTaskMarksItsTipAndNeitherTheOfferNorThePickerEndsItsTask) {
    setLanguage("en");
    data()->setSpecialBuyTipDone(false);
    UITaskSpecialBuy::toDayHasTip = false;
    UITaskSpecialBuy::getInstance()->ShowTaskUI();
    EXPECT_TRUE(data()->getSpecialBuyTipDone());
    EXPECT_TRUE(UITaskSpecialBuy::toDayHasTip);
    UITaskSettingLanguage::getInstance()->ShowTaskUI();
    rewindQueue();
    const size_t before = ends();
    step(0.3);
    // The picker on top, then the offer, closed as the player closes them.
    ASSERT_TRUE(tapPicture("UI/common/x.png"));
    step(0.5);
    ASSERT_TRUE(tapPicture("UI/common/x.png"));
    step(0.5);
    EXPECT_FALSE(onRunningScene<UI_SpecialBuyDialog>());
    EXPECT_FALSE(onRunningScene<UI_SettingLanguageDialog>());
    EXPECT_EQ(ends(), before) << "the offer and the picker tell nobody";
    UITaskSpecialBuy::getInstance()->TaskUIEnd();
    EXPECT_EQ(ends(), before) << "the offer's task does not end";
    UITaskFinish::getInstance()->CloseCall();
    EXPECT_EQ(ends(), before + 1) << "the result layer's close ends its task";
}

TEST_F(PopupTasks, TheOfferIsDueInAGameFromTheEighthOnceADay) {
    const double yesterday = kValentine - 86400.0;
    const struct {
        const char* what;
        int played;
        bool tipToday;    // toDayHasTip
        double lastTip;   // the last tip's time
        bool tipDone;     // the first tip
        double lastLoad;  // the last start of the app
        bool due;
    } cases[] = {
        {"seven games", 7, false, 0.0, false, kValentine, false},
        {"shown since the start", 9, true, 0.0, false, kValentine, false},
        {"never shown", 8, false, 0.0, false, kValentine, true},
        {"the 8th game, tip not done, loaded today", 8, false, kValentine, false, kValentine, true},
        {"shown yesterday", 9, false, yesterday, true, kValentine, true},
        {"shown today", 9, false, kValentine, true, kValentine, false},
        {"the 8th game, tip done, shown today", 8, false, kValentine, true, kValentine, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data()->setPlayTimes(c.played);
        UITaskSpecialBuy::toDayHasTip = c.tipToday;
        data()->setLastSpecialBuyTipTime(c.lastTip);
        data()->setSpecialBuyTipDone(c.tipDone);
        data()->setLastLoadGameTime(c.lastLoad);
        EXPECT_EQ(UITaskSpecialBuy::getInstance()->bShowPopTaskInGame(), c.due);
        EXPECT_FALSE(UITaskSpecialBuy::getInstance()->bShowPopTaskUI());
    }
}

TEST_F(PopupTasks, OnlyTheHighestScoreDialogsCloseEndsItsTaskOnce) {
    UITaskHighestScore::bHaveTip = false;
    UITaskHighestScore::getInstance()->ShowTaskUI();
    EXPECT_TRUE(UITaskHighestScore::bHaveTip);
    ASSERT_TRUE(onRunningScene<UI_HightestScoreDialog>());
    rewindQueue();
    const size_t before = ends();
    step(3.0);
    EXPECT_EQ(ends(), before) << "not before the dialog has closed";
    step(1.5);
    EXPECT_FALSE(onRunningScene<UI_HightestScoreDialog>());
    EXPECT_EQ(ends(), before + 1);
    step(2.0);
    EXPECT_EQ(ends(), before + 1);
}

}  // namespace
