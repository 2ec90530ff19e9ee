// The hall as a player meets it: the top bar, the tab bar and its pages, the start page's buttons and
// panels, and the screens each button opens, read and tapped through the text view.

#include "hall/UI_HallScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "activities/UI_ActivityEndDialog.h"
#include "activity/ActivityManager.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/TestSwitches.h"
#include "daily/UI_DailyChallengeScene.h"
#include "daily/UI_badgeTableViewScene.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameScene.h"
#include "hall/UI_HallPageStart.h"
#include "hall/UI_HallTabNode.h"
#include "hall/UI_SettingDialog.h"
#include "sdk/config/AppMoreItem.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "shopui/UI_GameCenterScene.h"
#include "shopui/UI_PromotionBuyDialog.h"
#include "tests/activity/ActivityTestSupport.h"
#include "tests/support/GameFixture.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/TabView.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

// The node, which the test cannot go on without.
template <typename T>
T* must(T* node) {
    // The check ends the whole test program, not just the running test: callers chain straight off
    // the result, as in must(page->getBestTitle())->isVisible(), so a null returned here would be
    // dereferenced at once. An ASSERT macro cannot stand in, because it returns without a value
    // and this function has to return a node.
    if (!node) {
        ADD_FAILURE() << "a node the test needs is missing";
        std::abort();
    }
    return node;
}

// Shared helpers for driving the hall. The accessors look the hall up afresh on every call,
// starting from UI_HallScene::instance, so they follow a replaced hall. A raw pointer a test has
// kept, such as a page or a counter, belongs to the hall it came from and has to be fetched again
// after another open().
class HallTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        data()->SetGuided(true);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Tab 1, the default, is the start page. The assertion at the end returns only from this
    // helper, so a test goes on after a failed open and is then stopped by must() at its first
    // access.
    void open(int tab = 1) {
        director()->replaceScene(UI_HallScene::scene(tab));
        step();
        ASSERT_TRUE(UI_HallScene::instance);
    }
    static UI_HallScene* hall() { return must(UI_HallScene::instance); }
    static TabView* tabs() { return must(hall()->getTabView()); }
    // A tab node of another type makes the cast yield null, which must() treats like a missing
    // one.
    static UI_HallTabNode* bar() { return must(dynamic_cast<UI_HallTabNode*>(tabs()->getTabNode())); }
    static UI_HallPageStart* startPage() { return must(dynamic_cast<UI_HallPageStart*>(tabs()->getPage(1))); }
    static void setSavedGame() { storeSavedGame(R"("score":1234)"); }
};

TEST_F(HallTest, TheHallLiesOverItsBackgroundAndLetsGoOfItsInstance) {
    engine::Scene* scene = UI_HallScene::scene(1);
    int hallZ = 0;
    int backgroundZ = 0;
    // The conditional picks which variable is assigned: the hall's order goes to hallZ, any other
    // child's to backgroundZ. Both start at 0, which neither expectation accepts, so a missing
    // child fails the test as well.
    for (engine::Node* child : scene->getChildren()) {
        (dynamic_cast<UI_HallScene*>(child) ? hallZ : backgroundZ) = child->getLocalZOrder();
    }
    EXPECT_EQ(hallZ, 2);
    EXPECT_EQ(backgroundZ, -1);
    director()->replaceScene(scene);
    step();
    EXPECT_TRUE(screenShows("Player")) << screen();
    EXPECT_TRUE(screenShows("New Game"));
    EXPECT_TRUE(screenShows("Daily Challenge") || !data()->getChallengeGameOpen());
    EXPECT_FALSE(screenShows("Continue")) << "no saved game";
    EXPECT_FALSE(screenShows("TestButton")) << "the developers' switch is off";
    // A second hall replaces the first: the instance follows the live one, then none.
    director()->replaceScene(UI_HallScene::scene(1));
    // The new scene is built as the argument, before replaceScene drops the old one. If the
    // departing hall cleared the instance without checking that it was its own, the pointer would
    // be null here although a hall is running.
    step(0.1);
    UI_HallScene* second = UI_HallScene::instance;
    ASSERT_TRUE(second);
    director()->replaceScene(engine::Scene::create());
    step(0.1);
    EXPECT_EQ(UI_HallScene::instance, nullptr);
}

TEST_F(HallTest, ThePagesTakeWhatTheBarsAndTheBannerLeave) {
    // The device size is a global that outlives the test, so it is put back at the end. Only
    // EXPECT checks stand between the two: an ASSERT added here would return early and leave the
    // changed size to later tests.
    const engine::Size before = kSizeDevice;
    kSizeDevice = engine::Size(750.0f, 1334.0f);
    open();
    // Without a banner or insets a page is 1056 high; here the banner strip is the Java side's fallback.
    const float strip = ZTUtilities::GetBannerAndSafeHeight(false) + ZTUtilities::GetSafeHeightTop();
    // The page height and the strip have to add up to 1056 whatever the strip is; a strip of 56,
    // say, would leave a page of 1000.
    EXPECT_FLOAT_EQ(hall()->getPageHeight() + strip, 1056.0f);
    // Only the bottom part of the strip lifts the pages; the top inset shortens them without
    // moving their origin.
    EXPECT_FLOAT_EQ(tabs()->getPositionY(), ZTUtilities::GetBannerAndSafeHeight(false));
    kSizeDevice = before;
}

TEST_F(HallTest, TheCoinCounterCountsToTheCoinsAndShrinksFromSixDigits) {
    // Set before the hall opens, so the counter is built with five digits. The change to six
    // digits below happens while the hall is up and tests the live update.
    data()->setCurrentCoins(99999, false, 0, 0);
    open();
    OVImageLabelSpriteFormated* counter = must(hall()->getCoinCounter());
    EXPECT_EQ(counter->getText(), "99999");
    EXPECT_FLOAT_EQ(counter->getScale(), 0.8f);
    data()->setCurrentCoins(100000, true, 0, 0);
    // No step has run since the change, so the text must already be the target value while the
    // visible count is still under way.
    EXPECT_EQ(counter->getText(), "100000");
    EXPECT_FLOAT_EQ(counter->getScale(), 0.7f);
    EXPECT_TRUE(counter->isChangingText()) << "the number counts up over 0.3 s";
    step(0.35);
    EXPECT_FALSE(counter->isChangingText());
}

TEST_F(HallTest, TheTopBarButtonsOpenTheirScreensOnTheRunningScene) {
    open();
    const struct {
        const char* picture;
        const char* title;
    } buttons[] = {{"UI/newgame/shezhi.png", "Settings"},
                   {"UI/start/home_btn_jiahao.png", "Free Coins"},
                   {"UI/common/frame.png", "Badges"}};
    for (const auto& b : buttons) {
        ASSERT_TRUE(tapPicture(b.picture)) << b.picture;
        // Gives the dialog time to open before it is looked for.
        step(0.4);
        int z = 0;
        engine::Node* dialog = nullptr;
        for (engine::Node* child : director()->getRunningScene()->getChildren()) {
            // The dialogs are added to the running scene beside the hall, not inside it, so the
            // search goes through the scene's direct children and picks the one at z-order 198.
            if (!dynamic_cast<UI_HallScene*>(child) && child->getLocalZOrder() == 198) {
                dialog = child;
                z = child->getLocalZOrder();
            }
        }
        ASSERT_TRUE(dialog) << b.picture << "\n" << screen();
        EXPECT_EQ(z, 198);
        EXPECT_TRUE(screenShows(b.title)) << b.picture << "\n" << screen();
        // The dialog has to go before the next round, or the search could find this one again
        // instead of the one the next button opens.
        dialog->removeFromParent();
        step();
    }
}

TEST_F(HallTest, ALanguageChangeRebuildsTheHallOnItsTab) {
    open(2);
    // Kept only to compare addresses. The hall it points to is replaced by the language change, so
    // it must not be dereferenced after that.
    UI_HallScene* first = hall();
    engine::NotificationCenter::getInstance()->postNotification(EVENT_CHANGE_LANGUAGE);
    step(0.4);
    ASSERT_TRUE(hall());
    EXPECT_NE(hall(), first);
    // Tab 2 is used because it is not the default of open(): a rebuild that forgot the tab and
    // fell back to 1 would fail here.
    EXPECT_EQ(hall()->getCurrentTab(), 2);
    EXPECT_EQ(hall()->getTabView()->getCurrentIndex(), 2);
}

TEST_F(HallTest, ACompletedCollectionsEndTipShowsOnceAcrossEntries) {
    // The order matters: the calendar file must exist before loadCalendar reads it, and the clock
    // must stand inside the activity before initData chooses the current one, which the check for
    // ID 1 confirms.
    writeScrambledAsset("jsons/activity.txt", activitytest::fortnight());
    ActivityManager* activity = ActivityManager::instance();
    activity->loadCalendar();
    data()->setActiveGameOpen(true);
    setClock(utc(2024, 3, 5, 9));
    activity->initData();
    ASSERT_EQ(activity->getID(), 1);
    // Finishing levels 1 to 34 completes the collection, the state the end tip depends on.
    for (int level = 1; level <= 34; ++level) {
        activity->endLevel(level);
    }
    ASSERT_TRUE(activity->isComplete());
    open();
    step(0.5);
    EXPECT_NE(onRunningScene<UI_ActivityEndDialog>(), nullptr) << screen();
    // The argument is the activity's ID, checked to be 1 above. The mark is kept in the game data
    // rather than in the hall, so it is still there for the second open().
    EXPECT_TRUE(data()->getPostcardFinish(1));
    must(onRunningScene<UI_ActivityEndDialog>())->removeFromParent();
    open();
    step(0.5);
    EXPECT_EQ(onRunningScene<UI_ActivityEndDialog>(), nullptr) << "told once";
}

TEST_F(HallTest, WithoutAnActivityEnteringShowsNoTipAndTheColourLayerIsOne) {
    open();
    step(0.5);
    EXPECT_EQ(hall()->getTipStep(), UI_HallScene::kNothingLeft);
    EXPECT_EQ(onRunningScene<UI_ActivityEndDialog>(), nullptr);
    hall()->showColorLayer();
    engine::ColorLayer* layer = hall()->getColorLayer();
    ASSERT_TRUE(layer);
    hall()->showColorLayer();
    EXPECT_EQ(hall()->getColorLayer(), layer) << "one colour layer at most";
    hall()->hideColorLayer();
    EXPECT_EQ(hall()->getColorLayer(), nullptr);
    // With no layer left, a second hide has to be harmless; reaching the end of the test is the
    // check.
    hall()->hideColorLayer();
}

TEST_F(HallTest, TheTabBarSwitchesPagesAndTheChosenTabDoesNothing) {
    open();
    ASSERT_TRUE(bar());
    EXPECT_EQ(bar()->getChosenTab(), 1);
    // The tap is made in any case; the expectation fails only if it lands and the index leaves 1.
    // A picture that takes no tap at all passes too.
    EXPECT_FALSE(tapPicture("UI/hall/ditiao1.png") && tabs()->getCurrentIndex() != 1);
    step(0.3);
    EXPECT_EQ(tabs()->getCurrentIndex(), 1) << "the chosen tab does nothing";
    ASSERT_TRUE(tapPicture("UI/hall/ditiao2.png"));
    // The bar marks the new tab within the tap itself, while the tab view's index is read only
    // after 0.3 s.
    EXPECT_EQ(bar()->getChosenTab(), 2);
    step(0.3);
    EXPECT_EQ(tabs()->getCurrentIndex(), 2);
    EXPECT_TRUE(screenShows("Trophies")) << screen();
    ASSERT_TRUE(tapPicture("UI/hall/ditiao0.png"));
    step(0.3);
    EXPECT_EQ(tabs()->getCurrentIndex(), 0);
    EXPECT_TRUE(screenShows("Daily Goals")) << screen();
}

TEST_F(HallTest, TheHighlightSlidesUnderTheChosenTabInAQuarterSecond) {
    open();
    // The tab buttons carry their tab as tag; the highlight is the nine-slice beneath them.
    engine::Node* row = nullptr;
    engine::Node* tabButton[3] = {};
    engine::Node* highlight = nullptr;
    // Walks the whole tree below the bar with an explicit stack, so the buttons are found however
    // deep they lie. The parent of a button found is kept as the row, in which the highlight is
    // then looked for.
    std::vector<engine::Node*> todo{bar()};
    while (!todo.empty()) {
        engine::Node* node = todo.back();
        todo.pop_back();
        for (engine::Node* child : node->getChildren()) {
            todo.push_back(child);
            if (auto* button = dynamic_cast<engine::ControlButton*>(child);
                button && child->getTag() >= 0 && child->getTag() <= 2) {
                tabButton[child->getTag()] = button;
                row = node;
            }
        }
    }
    ASSERT_TRUE(row && tabButton[0] && tabButton[1]);
    for (engine::Node* child : row->getChildren()) {
        // Type and z-order together single out the highlight among the row's children; if several
        // matched, the last would be used.
        if (dynamic_cast<engine::NineSliceSprite*>(child) && child->getLocalZOrder() == 2) {
            highlight = child;
        }
    }
    ASSERT_TRUE(highlight);
    const float from = tabButton[1]->getPositionX();
    const float to = tabButton[0]->getPositionX();
    EXPECT_FLOAT_EQ(highlight->getPositionX(), from);
    ASSERT_TRUE(tapPicture("UI/hall/ditiao0.png"));
    step(0.125);
    // 0.125 s is half of the 0.25 s slide. The tolerance is a tenth of the distance: for tabs 250
    // apart, 25 to either side of the middle.
    EXPECT_NEAR(highlight->getPositionX(), (from + to) / 2, std::abs(to - from) * 0.1f) << "half way";
    // Brings the total to 0.275 s, just past the end of the slide, so the position must be exact.
    step(0.15);
    EXPECT_FLOAT_EQ(highlight->getPositionX(), to);
}

// The hall's tab view takes its pages from the creator.
TEST_F(HallTest, NoPageIsMadeForAFourthTab) {
    // The tabs are numbered 0 to 2, which makes 3 the first index without a page.
    EXPECT_EQ(UI_Creator::createHallPage(3, engine::Size(750, 1056)), nullptr);
}

TEST_F(HallTest, AWaitingDailyGoalKeepsThePlayerOnTheDailyTab) {
    // Set before the hall opens, so that a goal is already waiting when the bar is built; the dot
    // on tab 0 confirms it.
    data()->setTodayMergeNumberCount(100);
    open(0);
    EXPECT_TRUE(bar()->isDotShown(0));
    ASSERT_TRUE(tapPicture("UI/hall/ditiao1.png"));
    step(0.3);
    EXPECT_EQ(tabs()->getCurrentIndex(), 0) << "a goal waits to be credited";
    EXPECT_EQ(bar()->getChosenTab(), 0);
}

TEST_F(HallTest, ChoosingTheDailyTabHidesItsDotAndTheCollectionDotFollowsTheTrophy) {
    data()->setTodayMergeNumberCount(100);
    open(1);
    EXPECT_TRUE(bar()->isDotShown(0));
    EXPECT_FALSE(bar()->isDotShown(1));
    ASSERT_TRUE(tapPicture("UI/hall/ditiao0.png"));
    // Checked without a step in between: the dot has to go with the tap, not after the page has
    // changed.
    EXPECT_FALSE(bar()->isDotShown(0));

    EXPECT_FALSE(bar()->isDotShown(2));
    data()->setIsGetOneCup(true);
    EXPECT_FALSE(bar()->isDotShown(2)) << "only the notification refreshes it";
    // The handler runs inside postNotification, so the dot can be checked on the next line without
    // a step.
    engine::NotificationCenter::getInstance()->postNotification(EVENT_ACTIVITY_TIPSCAHNGE);
    EXPECT_TRUE(bar()->isDotShown(2));
    data()->setIsGetOneCup(false);
    engine::NotificationCenter::getInstance()->postNotification(EVENT_ACTIVITY_TIPSCAHNGE);
    EXPECT_FALSE(bar()->isDotShown(2));
}

TEST_F(HallTest, TheBestScoreSitsHigherWithASavedGameAndHidesAtZero) {
    open();
    EXPECT_FALSE(must(startPage()->getBestTitle())->isVisible()) << "no best score yet";
    EXPECT_FALSE(must(startPage()->getBestScore())->isVisible());
    const struct {
        bool saved;
        int best;
        float titleY;
        float scoreY;
    } cases[] = {{true, 5000, 360.0f, 310.0f}, {false, 5000, 220.0f, 180.0f}};
    for (const auto& c : cases) {
        // Clears what the previous round stored; without this the second case would still find the
        // saved game of the first and show Continue.
        store()->remove("GAME_DATA");
        if (c.saved) {
            setSavedGame();
        }
        data()->setGameBestScoreByType(kBestScoreAllTime, static_cast<float>(c.best));
        open();
        UI_HallPageStart* page = startPage();
        EXPECT_FLOAT_EQ(must(page->getBestTitle())->getPositionY(), c.titleY);
        EXPECT_FLOAT_EQ(must(page->getBestScore())->getPositionY(), c.scoreY);
        EXPECT_TRUE(must(page->getBestScore())->isVisible());
        EXPECT_EQ(must(page->getContinueButton())->isVisible(), c.saved);
        EXPECT_EQ(screenShows("Continue"), c.saved) << screen();
    }
}

TEST_F(HallTest, NewGameDeletesTheSavedGameAndDealsAFreshOne) {
    setSavedGame();
    sendAnalytics();
    open();
    // Sounds and events are compared with counts taken after opening, so anything the hall itself
    // caused is left out.
    const size_t clicks = sounds("sound/button.mp3");
    const size_t buttons = sentEvents("button").size();
    ASSERT_TRUE(tap("New Game"));
    EXPECT_EQ(sounds("sound/button.mp3"), clicks + 1);
    // No step has run yet, so the deletion must happen in the tap itself, before the new game
    // scene is on screen.
    EXPECT_FALSE(store()->typeOf("GAME_DATA").has_value()) << "the saved game is deleted";
    ASSERT_EQ(sentEvents("button").size(), buttons + 1);
    EXPECT_NE(sentEvents("button").back().find(R"("button_newgame":1)"), std::string::npos)
        << sentEvents("button").back();
    // The second tap may miss or land without effect; the expectation fails only if it lands and
    // clicks again.
    EXPECT_FALSE(tap("New Game") && sounds("sound/button.mp3") > clicks + 1) << "one tap starts one game";
    step();
    // During the fade the running scene is the transition itself, and the game has to be taken
    // from it as the incoming scene. After the 0.5 s step, longer than the 0.3 s fade, the game
    // runs on its own.
    auto* fade = dynamic_cast<engine::FadeTransition*>(director()->getRunningScene());
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.3f);
    auto* game = dynamic_cast<GameScene*>(fade->getIncomingScene());
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->isRestored());
    step(0.5);
    EXPECT_EQ(director()->getRunningScene(), game);
    EXPECT_FALSE(UI_HallScene::instance) << "the hall has gone";
}

TEST_F(HallTest, ContinueKeepsTheSavedGame) {
    setSavedGame();
    open();
    ASSERT_TRUE(tap("Continue"));
    // The counterpart to New Game, where the same key is gone right after the tap.
    EXPECT_TRUE(store()->typeOf("GAME_DATA").has_value());
    step();
    auto* fade = dynamic_cast<engine::FadeTransition*>(director()->getRunningScene());
    ASSERT_TRUE(fade);
    EXPECT_TRUE(dynamic_cast<GameScene*>(fade->getIncomingScene()));
}

TEST_F(HallTest, TheOfferButtonFollowsTheOfferAtTheNextThreeSecondCheck) {
    data()->setSpecialBuyTipEndTime(kValentine + 1.5);
    open();
    EXPECT_TRUE(must(startPage()->getOfferNode())->isVisible()) << "one whole second left";
    // The second picture is tapped only if the first takes no tap; either one counts as the offer
    // button.
    ASSERT_TRUE(tapPicture("UI/hall/liwu.png") || tapPicture("UI/newgame/dikuang2.png"));
    step(0.4);
    EXPECT_TRUE(onRunningScene<UI_PromotionBuyDialog>());
    EXPECT_TRUE(screenShows("Sale")) << screen();
    must(onRunningScene<UI_PromotionBuyDialog>())->removeFromParent();
    // Moves the clock past the offer's end at 1.5 s. The button stays because it is only updated
    // by the check every three seconds: the steps of 0.4 and 2.4 s make about 2.8 s since opening,
    // and the next 0.3 s carries it past 3. The final step of 3 s reaches the following check,
    // which finds the new end time.
    advanceClock(2.0);
    step(2.4);
    EXPECT_TRUE(must(startPage()->getOfferNode())->isVisible()) << "still until the check";
    step(0.3);
    EXPECT_FALSE(must(startPage()->getOfferNode())->isVisible());
    data()->setSpecialBuyTipEndTime(nimbo::Sta::getTimeSinceEpoch() + 100.0);
    step(3.0);
    EXPECT_TRUE(must(startPage()->getOfferNode())->isVisible());
}

TEST_F(HallTest, NoActivityCentresTheChallengePanelWithToday) {
    data()->setChallengeGameOpen(true);
    setClock(utc(2024, 1, 5));
    open();
    UI_HallPageStart* page = startPage();
    // Half the page's width is the centre; the match panel, postcard icon and match dot are all
    // hidden in this state.
    EXPECT_FLOAT_EQ(must(page->getChallengePanel())->getPositionX(), 0.5f * page->getContentSize().width);
    EXPECT_TRUE(must(page->getChallengePanel())->isVisible());
    EXPECT_FALSE(must(page->getMatchPanel())->isVisible());
    EXPECT_FALSE(must(page->getPostcardIcon())->isVisible());
    EXPECT_FALSE(must(page->getMatchDot())->isVisible());
    EXPECT_TRUE(screenShows("January 5")) << screen();
    ASSERT_TRUE(tap("Daily Challenge"));
    step(0.4);
    EXPECT_TRUE(onRunningScene<UI_DailyChallengeScene>());
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    step(0.4);
    EXPECT_FALSE(onRunningScene<UI_DailyChallengeScene>()) << "its close leads back";
}

TEST_F(HallTest, MoreGamesOpensItsSceneInItsBonusFormAndPopsBack) {
    open();
    UI_HallPageStart* page = startPage();
    engine::Sprite* more = must(page->getMoreGamesNode());
    // Shown by hand, since this test is about the opening and not about the conditions under which
    // the button appears.
    more->setVisible(true);
    engine::Node* bubble = nullptr;
    for (engine::Node* child : more->getChildren()) {
        // The bubble has no accessor and is recognised by its z-order 5 among the button's
        // children.
        if (child->getLocalZOrder() == 5) {
            bubble = child;
        }
    }
    engine::Node* shown = must(bubble);
    shown->setVisible(true);
    // Calls the button's handler directly. With the bubble showing, it has to hide the bubble and
    // open the scene in its bonus form.
    page->toGameCenterCallBack(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_FALSE(shown->isVisible());
    step(0.1);
    ASSERT_TRUE(UI_GameCenterScene::instance);
    EXPECT_TRUE(UI_GameCenterScene::instance->isFromCoinBubble());
    EXPECT_EQ(sounds("sound/badgeIn.mp3"), 1u);
    step(0.4);
    ASSERT_TRUE(tapPicture("UI/prize/guanbi.png"));
    step(0.35);
    EXPECT_FALSE(UI_GameCenterScene::instance);
    // The hall stayed alive beneath the game center, so closing that scene returns to it without a
    // new open().
    EXPECT_TRUE(UI_HallScene::instance);
}

}  // namespace

namespace {

TEST_F(HallTest, MoreGamesScalesInFromTheFifthGameWithACachedList) {
    ZTUtilities::getInstance()->setMore({nimbo::AppMoreItem()});
    ZTUtilities::getInstance()->setCachMoreFinish(true);
    // 4 and 5 lie on either side of the threshold. Each round opens a new hall, so the second does
    // not inherit the first one's button.
    for (const int plays : {4, 5}) {
        SCOPED_TRACE(plays);
        data()->setPlayTimes(plays);
        open();
        UI_HallPageStart* page = startPage();
        // Called directly instead of waiting for the page to do it. The scale is then read before
        // any step, which is why it must still be 0; 0.35 s later it has reached its final 0.8.
        page->initMoreGame(0.0f);
        engine::Sprite* more = must(page->getMoreGamesNode());
        EXPECT_EQ(more->isVisible(), plays >= 5);
        if (plays >= 5) {
            EXPECT_FLOAT_EQ(more->getScale(), 0.0f) << "it scales in";
            step(0.35);
            EXPECT_FLOAT_EQ(more->getScale(), 0.8f);
        }
    }
}

TEST_F(HallTest, TheListArrivingWhileAnotherTabIsShownIsNotSeen) {
    data()->setPlayTimes(5);
    ZTUtilities::getInstance()->setMore({nimbo::AppMoreItem()});
    // The start page exists even while tab 2 is shown, so its button can be examined without
    // switching to it.
    open(2);
    engine::NotificationCenter::getInstance()->postNotification(EVENT_MORE_LOADFINISH);
    EXPECT_FALSE(must(startPage()->getMoreGamesNode())->isVisible());
    ASSERT_TRUE(tapPicture("UI/hall/ditiao1.png"));
    step(0.3);
    // The same notification as before, now with the start page in front: only the shown tab
    // differs, so that is what decides whether the button appears.
    engine::NotificationCenter::getInstance()->postNotification(EVENT_MORE_LOADFINISH);
    EXPECT_TRUE(must(startPage()->getMoreGamesNode())->isVisible()) << "heard on the start page";
}

TEST_F(HallTest, TheTestButtonShowsUnderItsSwitch) {
    // Written before the hall opens, as the button is expected on the page from the start. The
    // assertion on the switch separates a file that was not read from a button that was not shown.
    writeAsset("test.json", R"({"testButton": true})");
    ASSERT_TRUE(testswitch::IsTestMode(testswitch::kTestButton));
    open();
    EXPECT_TRUE(screenShows("TestButton ")) << screen();
    ASSERT_TRUE(tap("TestButton"));
    step(0.4);
    EXPECT_TRUE(screenShows("Test")) << screen();
}

}  // namespace
