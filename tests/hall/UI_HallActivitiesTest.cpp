// The hall of a player whose timed activities are on: the tips it owes on entering (an ended
// activity's dialog, a started one's acknowledgement, a postcard collection completed), the activity
// events that run them again, and the start page's panels with their stage, score and time left.

#include <gtest/gtest.h>

#include <string>

#include "activities/UI_ActivityEndDialog.h"
#include "activities/UI_PostcardDialog.h"
#include "activity/ActivityData.h"
#include "activity/ActivityManager.h"
#include "activity/MatchGameManager.h"
#include "app/GameDataService.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Sprite.h"
#include "hall/UI_HallPageStart.h"
#include "hall/UI_HallScene.h"
#include "tests/support/GameFixture.h"
#include "toolkit/TabView.h"
#include "toolkit/UIConstants.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;
using testsupport::must;

// Puts a timed activity into a given state and opens the hall on it, to see which dialogs, icons
// and texts follow. The activity's state lives in the ActivityManager singleton and the stored
// data, so it outlasts a hall and a test can open a second one on the same activity. The usual
// order is runPostcards(), startActivity(), a change such as won() or endActivity(), and then
// open(), as a new hall looks at the activity about 0.4 s after it comes up.
class HallActivities : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        data()->SetGuided(true);
    }
    // Builds the level list "1, 2, ..., 34" for the activity's JSON; won() sizes its flags to the
    // same 34 levels.
    void runPostcards() {
        std::string levels;
        for (int board = 1; board <= 34; ++board) {
            levels += (board > 1 ? ", " : "") + std::to_string(board);
        }
        runActivity("\"type\": 0, \"resId\": 2, \"name\": \"Garden\", \"levels\": [" + levels + "]");
    }
    // Sets the total and does not add to it: all flags are cleared first, so won(9) after won(8)
    // leaves nine levels won. The count must lie within 0 to 34, since the index is not checked.
    static void won(int levels) {
        ActivityData* record = must(ActivityManager::instance()->getCurrActivityData());
        record->levelFlags.assign(34, 0);
        for (int i = 0; i < levels; ++i) {
            record->levelFlags[static_cast<size_t>(i)] = 1;
        }
    }
    // The activity ran out: the tick that acts on every sixth call ends it.
    static void endActivity() {
        // A minute past the end time, so that the activity has run out when the tick looks at the
        // clock.
        setClock(static_cast<double>(ActivityManager::instance()->getEndTime()) + 60.0);
        // Six calls in a row include one that acts, wherever the manager's counter stood before.
        for (int i = 0; i < 6; ++i) {
            ActivityManager::instance()->update();
        }
    }
    // Each call replaces the running scene with a new hall, so its pages are built from the state
    // at that moment and the tips are due again. The replacement takes effect in the step, before
    // which instance may not be the new hall.
    void open() {
        engine::Director::getInstance()->replaceScene(UI_HallScene::scene(1));
        step();
        ASSERT_TRUE(UI_HallScene::instance);
    }
    static UI_HallPageStart* startPage() {
        return must(
            dynamic_cast<UI_HallPageStart*>(must(must(UI_HallScene::instance)->getTabView())->getPage(1)));
    }
    static float width() { return startPage()->getContentSize().width; }
};

TEST_F(HallActivities, AStartedActivityIsAcknowledgedOnEnteringWithNoDialog) {
    runPostcards();
    ASSERT_TRUE(ActivityManager::instance()->getStartTips());
    open();
    // The steps of 0.3 s and 0.2 s stand on either side of the 0.4 s delay.
    step(0.3);
    EXPECT_TRUE(ActivityManager::instance()->getStartTips()) << "not before 0.4 s";
    step(0.2);
    EXPECT_FALSE(ActivityManager::instance()->getStartTips()) << "the start tip was shown";
    EXPECT_FALSE(onRunningScene<UI_ActivityEndDialog>());
    EXPECT_FALSE(onRunningScene<UI_PostcardDialog>());
}

TEST_F(HallActivities, AnEndedActivityOpensItsDialogOnEntering) {
    runPostcards();
    ActivityManager::instance()->startActivity();
    endActivity();
    ASSERT_TRUE(ActivityManager::instance()->getEndTips());
    open();
    step(0.3);
    EXPECT_FALSE(onRunningScene<UI_ActivityEndDialog>()) << "not before 0.4 s";
    step(0.2);
    EXPECT_TRUE(onRunningScene<UI_ActivityEndDialog>()) << screen();
}

TEST_F(HallActivities, EitherActivityEventRunsTheTipsAgain) {
    runPostcards();
    ActivityManager::instance()->startActivity();
    open();
    step(0.5);
    // A start tip due again, heard while the hall shows.
    ActivityManager::instance()->saveStartTips(false);
    // With the saved flag back at false, running the activity again makes its start tip due while
    // the hall is already open.
    runPostcards();
    ASSERT_TRUE(ActivityManager::instance()->getStartTips());
    // No frame passes between the post and the check, so the hall has to run its tips within the
    // notification itself.
    engine::NotificationCenter::getInstance()->postNotification(EVENT_ACTIVITY_START);
    EXPECT_FALSE(ActivityManager::instance()->getStartTips());
    EXPECT_FALSE(onRunningScene<UI_ActivityEndDialog>());
    // The tick's end of the activity posts its event.
    endActivity();
    // The hall is not opened again here: one frame after the end event the dialog must be up,
    // without the delay that entering has.
    step();
    EXPECT_TRUE(onRunningScene<UI_ActivityEndDialog>()) << screen();
}

TEST_F(HallActivities, ACompletedCollectionOpensTheEndDialogOnceAndRemembersIt) {
    runPostcards();
    ActivityManager::instance()->startActivity();
    won(34);
    // The id is part of the stored key, so a finished collection is remembered for this activity
    // and not for another.
    const int id = ActivityManager::instance()->getID();
    ASSERT_FALSE(data()->getPostcardFinish(id));
    open();
    step(0.5);
    EXPECT_TRUE(onRunningScene<UI_ActivityEndDialog>());
    EXPECT_TRUE(data()->getPostcardFinish(id));
    EXPECT_EQ(store()->getBool("POSTCARD_FINISH_" + std::to_string(id), false), true);
    // The levels are still all won for this second hall; the remembered finish alone keeps the
    // dialog away.
    open();
    step(0.5);
    EXPECT_FALSE(onRunningScene<UI_ActivityEndDialog>()) << "once";
}

TEST_F(HallActivities, ThePostcardIconShowsTheStageBesideTheChallengeAndGoesOnceAllIsWon) {
    data()->setChallengeGameOpen(true);
    runPostcards();
    ActivityManager::instance()->startActivity();
    // 8 and 9 wins lie on either side of the change from the first picture to the second, while 18
    // and 33 both show the third. All 34 is handled below, since the icon is then gone.
    const struct {
        int won;
        const char* icon;
    } stages[] = {
        {0, "iconx1.png"}, {8, "iconx1.png"}, {9, "iconx2.png"}, {18, "iconx3.png"}, {33, "iconx3.png"}};
    for (const auto& s : stages) {
        SCOPED_TRACE(s.won);
        won(s.won);
        open();
        step(0.5);
        const engine::Node* icon =
            must(ScreenText::findByPicture(std::string("UI/activity/res/2/") + s.icon));
        // The two panels stand equally far from the middle, 0.24 of the width each: on a page 750
        // wide, at 555 and 195.
        EXPECT_FLOAT_EQ(icon->getPositionX(), 0.74f * width());
        EXPECT_FLOAT_EQ(must(startPage()->getChallengePanel())->getPositionX(), 0.26f * width());
        EXPECT_TRUE(screenShows("Garden"));
    }
    won(34);
    // Marked as finished beforehand, so that the hall does not open the end dialog for the
    // completed collection.
    data()->setPostcardFinish(ActivityManager::instance()->getID(), true);
    open();
    step(0.5);
    EXPECT_FALSE(screenShows("Garden")) << "gone when all is won";
    // Alone on the page, the challenge panel moves to the middle.
    EXPECT_FLOAT_EQ(must(startPage()->getChallengePanel())->getPositionX(), 0.5f * width());
}

TEST_F(HallActivities, TheMatchPanelShowsTheTotalAndTheTimeLeftEveryTwoSeconds) {
    runActivity(R"("type": 1, "name": "Cup")");
    ActivityManager::instance()->startActivity();
    MatchGameManager::getInstance()->addSelfScore(321.0f);
    open();
    step(0.5);
    EXPECT_TRUE(screenShows("Total Score 321")) << screen();
    EXPECT_TRUE(screenShows("06d 15h")) << screen();
    // Three hours off 15 leave 12, but the panel has been up for about a second and keeps its old
    // text until its next refresh. The 2.0 s step further down is long enough to include one.
    advanceClock(3 * 3600.0);
    step(0.5);
    EXPECT_TRUE(screenShows("06d 15h")) << "until the next two seconds";
    step(2.0);
    EXPECT_TRUE(screenShows("06d 12h"));
}

}  // namespace
