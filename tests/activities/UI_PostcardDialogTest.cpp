// The postcard dialog as a player sees it: the postcards of the level flags, the chosen piece, swipes
// between postcards, the action button, the guide and the reward that come by themselves, the time
// left, and closing it.

#include "activities/UI_PostcardDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/PostcardTableView.h"
#include "activities/UI_GuideDialog.h"
#include "activities/UI_PostcardRewardDialog.h"
#include "activity/ActivityData.h"
#include "activity/ActivityManager.h"
#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;
using testsupport::must;

constexpr const char* kLocked = "Complete the previous postcard to unlock";

// Fixture for an activity of 34 levels that the dialog splits into postcards of 9, 9 and 16
// pieces, so level flags 0-8, 9-17 and 18-33 belong to postcards 1, 2 and 3. A test sets the flags
// with won(), opens the dialog, acts by touch and reads the result back from the nodes on screen.
// Page indexes and piece tags count from 0, while postcard numbers in picture names count from 1.
class Postcards : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::string levels;
        for (int board = 1; board <= 34; ++board) {
            levels += (board > 1 ? ", " : "") + std::to_string(board);
        }
        runActivity("\"type\": 0, \"name\": \"Garden\", \"levels\": [" + levels + "]");
        data()->SetGuided(true);
        // The guide was seen, unless a test wants it to come.
        data()->setFirstShowActionGuide(0, true);
    }
    // The first levels won.
    static void won(int levels) {
        ActivityData* record = must(ActivityManager::instance()->getCurrActivityData());
        // Assigning the whole list clears earlier wins, so a test can call this again for a new
        // state. The count must not exceed 34, as the loop indexes without a check.
        record->levelFlags.assign(34, 0);
        for (int i = 0; i < levels; ++i) {
            record->levelFlags[static_cast<size_t>(i)] = 1;
        }
    }
    UI_PostcardDialog* open(bool showReward = false, bool returnToHall = false) {
        UI_PostcardDialog* dialog = must(show<UI_PostcardDialog>(showReward, returnToHall));
        // Long enough for the dialog to open, yet short of the half second after which the guide
        // or the reward comes. A test that wants either must step on for more than another 0.15 s.
        step(0.35);
        return dialog;
    }
    // Every visible node on screen that shows the picture, in drawing order.
    static std::vector<engine::Node*> showing(const std::string& picture) {
        std::vector<engine::Node*> found;
        collect(engine::Director::getInstance()->getRunningScene(), picture, found);
        return found;
    }
    static void collect(engine::Node* node, const std::string& picture, std::vector<engine::Node*>& found) {
        // A hidden node ends the search for its whole subtree, since its children are not drawn
        // either, whatever their own flag says.
        if (!node->isVisible()) {
            return;
        }
        if (ScreenText::textureOf(node) == picture) {
            found.push_back(node);
        }
        for (engine::Node* child : node->getChildren()) {
            collect(child, picture, found);
        }
    }
    // Pieces on the page view's shown postcard, by their tag.
    static engine::Node* piece(int postcard, int tag) {
        // Neighbouring postcards can be in the scene while outside the page view, so a matching
        // picture and tag are not enough: the piece must also lie in view. Null therefore means
        // either taken away or scrolled out.
        for (engine::Node* node :
             showing("UI/activity/postcard/pintu_" + std::to_string(postcard) + ".png")) {
            if (node->getTag() == tag && inView(node)) {
                return node;
            }
        }
        return nullptr;
    }
    // The postcards' page view, as the player sees its box.
    static engine::Rect pageView() {
        // Walks the scene with its own stack and takes the last child first, so with two dialogs
        // on the scene the search begins in the later child. If there is no page view the test is
        // marked failed and an empty box comes back, which lets the caller run on.
        std::vector<engine::Node*> nodes{engine::Director::getInstance()->getRunningScene()};
        while (!nodes.empty()) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            if (dynamic_cast<PostcardTableView*>(node)) {
                return node->getWorldShownBox();
            }
            for (engine::Node* child : node->getChildren()) {
                nodes.push_back(child);
            }
        }
        ADD_FAILURE() << "no postcards on screen";
        return engine::Rect();
    }
    static bool inView(const engine::Node* node) {
        const engine::Rect box = node->getWorldShownBox();
        // The middle of the box decides, so a piece that is partly cut off at the edge still
        // counts as in view while its centre is inside.
        return pageView().containsPoint(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    static engine::Vec2 middle(const engine::Node* node) {
        const engine::Rect box = node->getWorldShownBox();
        return engine::Vec2(box.getMidX(), box.getMidY());
    }
    // A swipe across the postcards, leftwards for a negative distance.
    void swipe(float distance) {
        const engine::Rect view = pageView();
        const engine::Vec2 from(view.getMidX(), view.getMidY());
        drag(from, from + engine::Vec2(distance, 0.0f));
        // Gives the page time to settle before the test reads it; piece() and markedPiece() depend
        // on where the nodes have come to rest.
        step(0.25);
    }
    // The marked piece and the wobbling lock of the shown postcard: the tag of each, -1 for none.
    static int markedPiece(int postcard) {
        int marked = -1;
        for (engine::Node* mark :
             showing("UI/activity/postcard/select_" + std::to_string(postcard) + ".png")) {
            if (inView(mark)) {
                EXPECT_EQ(marked, -1) << "one mark at most";
                // The mark is a child of its piece and has no number of its own, so the piece's
                // tag is read from the parent.
                marked = mark->getParent()->getTag();
            }
        }
        return marked;
    }
    // The locks of the shown postcard that turn within the next half second, by their pieces' tags.
    std::vector<int> wobblingLocks() {
        std::vector<int> turned;
        // A swinging lock passes through zero rotation, so a single frame could miss it. Sampling
        // 30 frames catches it, and each tag is kept once, in the order first seen turning.
        for (int frame = 0; frame < 30; ++frame) {
            step();
            for (engine::Node* lock : showing("UI/activity/postcard/suozi.png")) {
                const int tag = lock->getParent()->getTag();
                if (inView(lock) && lock->getRotation() != 0.0f &&
                    std::find(turned.begin(), turned.end(), tag) == turned.end()) {
                    turned.push_back(tag);
                }
            }
        }
        return turned;
    }
};

TEST_F(Postcards, ANewPlayerSeesTheFirstPieceChosenAndTheOtherPostcardsLocked) {
    UI_PostcardDialog* dialog = open();
    EXPECT_EQ(dialog->getPageIndex(), 0);
    EXPECT_EQ(dialog->getNextLevel(), 0);
    EXPECT_TRUE(screenShows("0/9")) << screen();
    EXPECT_TRUE(screenShows("Start"));
    EXPECT_TRUE(screenShows("Garden"));
    EXPECT_FALSE(screenShows(kLocked));
    EXPECT_FALSE(screenShows("TestButton ")) << "only under its switch";
    EXPECT_EQ(markedPiece(1), 0);
    EXPECT_EQ(wobblingLocks(), std::vector<int>{0});
    for (int tag = 0; tag < 9; ++tag) {
        EXPECT_TRUE(piece(1, tag)) << "every piece of an unwon postcard shows: " << tag;
    }
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        // Each swipe starts from the page the last one reached, so the two rounds visit pages 1
        // and 2 in turn. A locked postcard has no chosen piece, hence the -1.
        swipe(-60.0f);
        EXPECT_TRUE(screenShows(kLocked)) << screen();
        EXPECT_TRUE(screenShows("Locked"));
        EXPECT_TRUE(screenShows(page == 1 ? "0/9" : "0/16"));
        EXPECT_EQ(markedPiece(page + 1), -1);
    }
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 0u) << "no dialog sound of its own";
    for (const std::string& posted : notificationsPosted()) {
        EXPECT_NE(posted, "EVENT_DIALOG_POP");
    }
}

TEST_F(Postcards, WonPiecesAreTakenAwayAndAChosenPieceIsTheLevelStarted) {
    // Twelve wins fill postcard 1 and take three pieces of postcard 2. The first flag not won is
    // 12, which is tag 12 - 9 = 3 on page 1, so tags 0 to 2 are gone and 3 is marked.
    won(9 + 3);
    UI_PostcardDialog* dialog = open();
    EXPECT_EQ(dialog->getPageIndex(), 1);
    EXPECT_TRUE(screenShows("3/9"));
    for (int tag = 0; tag < 9; ++tag) {
        EXPECT_EQ(piece(2, tag) != nullptr, tag >= 3) << tag;
    }
    EXPECT_EQ(markedPiece(2), 3);
    ASSERT_TRUE(tap(middle(must(piece(2, 5)))).claimed);
    EXPECT_EQ(markedPiece(2), 5);
    EXPECT_EQ(wobblingLocks(), std::vector<int>{5});
    // Tag 5 of postcard 2 is level index 9 + 5 = 14. The game numbers levels within the postcard
    // from 1, which gives the "Level 6" below.
    EXPECT_EQ(dialog->getNextLevel(), 14);
    ASSERT_TRUE(tap("Start"));
    // Checked before any step, as a dialog with a close animation would still be on the scene
    // here.
    EXPECT_FALSE(onRunningScene<UI_PostcardDialog>()) << "gone at once, with no close animation";
    step(1.0);
    EXPECT_TRUE(screenShows("Level 6")) << "the sixth level of postcard 2: " << screen();
}

TEST_F(Postcards, ASwipeOfTenUnitsMovesOnePostcardAndNoneGoesPastTheEnds) {
    won(9);
    UI_PostcardDialog* dialog = open();
    ASSERT_EQ(dialog->getPageIndex(), 1);
    // The rows run in order and each starts from the page the previous one left. From page 1, 9
    // units do nothing and 10 go back to page 0; 200 more stay there, and -9 is again too short.
    // Then -10 reaches page 1, -500 page 2, and -200 finds no further page.
    const struct {
        float distance;
        int page;
    } swipes[] = {{9.0f, 1}, {10.0f, 0}, {200.0f, 0}, {-9.0f, 0}, {-10.0f, 1}, {-500.0f, 2}, {-200.0f, 2}};
    const char* progress[] = {"9/9", "0/9", "0/16"};
    for (const auto& s : swipes) {
        SCOPED_TRACE(s.distance);
        swipe(s.distance);
        EXPECT_EQ(dialog->getPageIndex(), s.page);
        EXPECT_TRUE(screenShows(progress[s.page])) << screen();
    }
}

TEST_F(Postcards, LockedJumpsToTheCurrentPostcardAndCompletedMovesOnFromTheThirdToTheFirst) {
    won(34);
    // One gap among the wins: flag 12 is the fourth piece of postcard 2. The dialog opens on that
    // postcard with 8/9, although the third one after it is complete.
    ActivityManager::instance()->getCurrActivityData()->levelFlags[12] = 0;
    UI_PostcardDialog* dialog = open();
    ASSERT_EQ(dialog->getPageIndex(), 1);
    swipe(-60.0f);
    EXPECT_TRUE(screenShows("16/16"));
    ASSERT_TRUE(tap("Completed"));
    step(0.25);
    EXPECT_EQ(dialog->getPageIndex(), 0) << "from the third to the first";
    ASSERT_TRUE(tap("Completed"));
    step(0.25);
    EXPECT_EQ(dialog->getPageIndex(), 1);
    EXPECT_TRUE(screenShows("8/9"));
    EXPECT_TRUE(screenShows("Start"));

    // The earlier dialog stays on the scene and the new one opens over it. With three wins the
    // current postcard is the first, so the swipe lands on a locked one and its button must lead
    // back.
    won(3);
    UI_PostcardDialog* other = open();
    swipe(-60.0f);
    ASSERT_TRUE(tap("Locked"));
    step(0.25);
    EXPECT_EQ(other->getPageIndex(), 0);
    EXPECT_TRUE(screenShows("3/9"));
    EXPECT_TRUE(onRunningScene<UI_PostcardDialog>()) << "no game starts";
    EXPECT_FALSE(GameDelegate::isActivityGameMode);
}

TEST_F(Postcards, WithEveryLevelWonTheThirdPostcardShowsCompletedAndNoGameStarts) {
    // The second round has six flags more than there are levels; they must neither change the
    // count of 16 nor move the page past the third.
    for (size_t flags : {size_t{34}, size_t{40}}) {
        SCOPED_TRACE(flags);
        won(34);
        ActivityManager::instance()->getCurrActivityData()->levelFlags.resize(flags, 1);
        UI_PostcardDialog* dialog = open();
        EXPECT_EQ(dialog->getPageIndex(), 2);
        EXPECT_TRUE(screenShows("16/16")) << screen();
        EXPECT_TRUE(screenShows("Completed"));
        ASSERT_TRUE(tap("Completed"));
        step(0.25);
        EXPECT_EQ(dialog->getPageIndex(), 0);
        EXPECT_TRUE(screenShows("9/9"));
        EXPECT_FALSE(GameDelegate::isActivityGameMode);
        dialog->removeFromParent();
        step();
    }
    // A short record counts the missing flags as not won.
    ActivityManager::instance()->getCurrActivityData()->levelFlags.assign(20, 1);
    UI_PostcardDialog* dialog = open();
    EXPECT_EQ(dialog->getPageIndex(), 2);
    EXPECT_TRUE(screenShows("2/16"));
    EXPECT_TRUE(screenShows("Start"));
}

TEST_F(Postcards, AfterTheGameThatCompletedAPostcardItsRewardShowsHalfASecondLater) {
    const struct {
        int wonBefore;
        int page;
        const char* border;
        const char* picture;
    } cases[] = {{8, 0, "UI/activity/postcard/bian1.png", "UI/activity/res/0/bg1.png"},
                 {33, 2, "UI/activity/postcard/bian3.png", "UI/activity/res/0/bg3.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wonBefore);
        won(c.wonBefore);
        // endLevel() counts levels from 1, so after 8 wins the call for level 9 sets the last flag
        // of postcard 1, and after 33 the call for level 34 completes postcard 3.
        ASSERT_TRUE(ActivityManager::instance()->endLevel(c.wonBefore + 1));
        // Read after endLevel(), which has already added the hints. The equal count after OK shows
        // that the reward dialog only announces them and does not pay a second time.
        const int hints = data()->getGamePropTipsNum();
        UI_PostcardDialog* dialog = must(show<UI_PostcardDialog>(true, true));
        EXPECT_EQ(dialog->getPageIndex(), c.page);
        // The two steps sit on either side of the half second: nothing at 0.45 s, the reward by
        // 0.55 s.
        step(0.45);
        EXPECT_FALSE(onRunningScene<UI_PostcardRewardDialog>());
        step(0.1);
        ASSERT_TRUE(onRunningScene<UI_PostcardRewardDialog>());
        EXPECT_EQ(must(onRunningScene<UI_PostcardRewardDialog>())->getLocalZOrder(), 594);
        // Lets the strip and its badge finish growing before their contents are read and OK is
        // pressed.
        step(1.0);
        const engine::Node* border = must(ScreenText::findByPicture(c.border));
        EXPECT_TRUE(ScreenText::findByPicture(c.picture, border)) << "the postcard in its border";
        EXPECT_TRUE(screenShows("+5"));
        EXPECT_TRUE(screenShows("Postcard complete! You won 5 hints."));
        ASSERT_TRUE(tap("OK"));
        step(0.35);
        EXPECT_FALSE(onRunningScene<UI_PostcardRewardDialog>());
        EXPECT_EQ(data()->getGamePropTipsNum(), hints) << "the hints came with the game";
        EXPECT_TRUE(onRunningScene<UI_PostcardDialog>());
        dialog->removeFromParent();
        step();
    }
}

TEST_F(Postcards, TheRewardsStripGrowsThenItsBadge) {
    won(9);
    must(show<UI_PostcardRewardDialog>(0));
    // The scale is set on the border's parent, so the strip is measured there and not on the
    // border picture itself.
    const engine::Node* strip =
        must(ScreenText::findByPicture("UI/activity/postcard/bian1.png"))->getParent();
    const engine::Node* badge = must(ScreenText::findByPicture("UI/activity/reward/yuandi.png"));
    const struct {
        double at;
        float strip, badge;
    } frames[] = {{0.19, 0.0f, 0.0f}, {0.45, 0.5f, 0.0f}, {0.71, 1.0f, 0.1f}, {0.95, 1.0f, 1.0f}};
    double now = 0.0;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.at);
        // The times in the table count from the opening, so each step is the difference to the
        // previous row, such as 0.45 - 0.19 = 0.26. The strip is halfway at 0.45 s, and the badge
        // has barely begun when the strip is full at 0.71 s.
        step(f.at - now);
        now = f.at;
        EXPECT_NEAR(strip->getScale(), f.strip, 0.06f);
        EXPECT_NEAR(badge->getScale(), f.badge, 0.1f);
    }
}

TEST_F(Postcards, NoRewardComesOnceStartHasRemovedTheDialog) {
    won(8);
    ASSERT_TRUE(ActivityManager::instance()->endLevel(9));
    // Shown without open(), whose 0.35 s would leave too little time for both taps. The steps
    // before Start add up to 0.2 + 0.25 = 0.45 s, so the dialog goes just before its reward is
    // due, and the second that follows would reveal one that still came.
    show<UI_PostcardDialog>(true, true);
    step(0.2);
    // The reward is for postcard 1; the next game is a level of postcard 2.
    tap("Completed");
    step(0.25);
    ASSERT_TRUE(tap("Start"));
    step(1.0);
    EXPECT_FALSE(onRunningScene<UI_PostcardRewardDialog>());
}

TEST_F(Postcards, TheGuideComesOnceByItselfUnlessTheDialogClosedFirst) {
    // SetUp marked the guide as seen; clearing the flag makes it due again.
    data()->setFirstShowActionGuide(0, false);
    UI_PostcardDialog* first = open();
    first->removeFromParent();
    step(1.0);
    EXPECT_FALSE(onRunningScene<UI_GuideDialog>()) << "the dialog went before its guide";

    // Closed while both are still to come: the dialog fades past their time, and neither comes.
    won(8);
    ASSERT_TRUE(ActivityManager::instance()->endLevel(9));
    show<UI_PostcardDialog>(true, false);
    step(0.45);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    step(1.0);
    EXPECT_FALSE(onRunningScene<UI_GuideDialog>());
    EXPECT_FALSE(onRunningScene<UI_PostcardRewardDialog>());
    // The flag must still be unset after both early closings, or the player would lose a guide
    // that was not shown. The next open() relies on it.
    EXPECT_FALSE(data()->getFirstShowActionGuide(0));

    open();
    // With the 0.35 s in open() this makes 0.65 s, past the time of the guide.
    step(0.3);
    UI_GuideDialog* guide = must(onRunningScene<UI_GuideDialog>());
    EXPECT_EQ(guide->getType(), 0);
    EXPECT_TRUE(data()->getFirstShowActionGuide(0));
    guide->removeFromParent();
    UI_PostcardDialog* again = open();
    step(1.0);
    EXPECT_FALSE(onRunningScene<UI_GuideDialog>()) << "shown once";
    ASSERT_TRUE(tapPicture("UI/activity/postcard/bangzhu.png"));
    step(0.35);
    EXPECT_TRUE(onRunningScene<UI_GuideDialog>()) << "the help button opens it whenever asked";
    again->removeFromParent();
    must(onRunningScene<UI_GuideDialog>())->removeFromParent();

    // Asked for before it came by itself: it shows once, and the flag holds for the next dialogs.
    data()->setFirstShowActionGuide(0, false);
    open();
    ASSERT_TRUE(tapPicture("UI/activity/postcard/bangzhu.png"));
    // Checked before any step: the press itself sets the flag, so the guide due a moment later
    // finds it set and stays away.
    EXPECT_TRUE(data()->getFirstShowActionGuide(0));
    step(1.0);
    size_t guides = 0;
    // Counted child by child, because finding one guide on the scene would not reveal a second.
    for (engine::Node* child : runningSceneChildren()) {
        guides += dynamic_cast<UI_GuideDialog*>(child) ? 1 : 0;
    }
    EXPECT_EQ(guides, 1u);
}

TEST_F(Postcards, ClosingReturnsToTheHallOnlyWhenOpenedFromAGame) {
    // The round without a return goes first, since the other one leaves the hall on screen and
    // would spoil its check.
    for (bool fromGame : {false, true}) {
        SCOPED_TRACE(fromGame);
        open(false, fromGame);
        ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
        // A second press while the dialog is closing must do nothing. Its result is not asserted,
        // but the sound count below is 2 for two rounds, one for each first press.
        tapPicture(UI_RES_CLOSE);
        step(1.5);
        EXPECT_FALSE(onRunningScene<UI_PostcardDialog>());
        EXPECT_EQ(screen().find("UI_HallScene") != std::string::npos, fromGame) << screen();
    }
    EXPECT_EQ(sounds("sound/close_button.mp3"), 2u);
}

TEST_F(Postcards, TheTimeLeftCountsDownAndStopsAtNothing) {
    // 62 seconds are one whole minute and a rest, shown as 00h 01m. The 64 s step then runs past
    // the end, where the text must stop at zero and not go negative.
    setClock(static_cast<double>(ActivityManager::instance()->getEndTime()) - 62.0);
    open();
    EXPECT_TRUE(screenShows("00h 01m")) << screen();
    step(64.0);
    EXPECT_TRUE(screenShows("00h 00m")) << screen();
    step(5.0);
    EXPECT_TRUE(screenShows("00h 00m")) << "it keeps the text for 0";
}

TEST_F(Postcards, TheTestButtonShowsOnlyUnderItsSwitchAndWinsTheChosenLevel) {
    // The switch is written before the dialog opens, so that it is in place when the buttons are
    // built.
    writeAsset("test.json", R"({"testButton": true})");
    open();
    ASSERT_TRUE(tap("TestButton "));
    step(0.35);
    EXPECT_EQ(ActivityManager::instance()->getCurrActivityData()->levelFlags[0], 1);
    EXPECT_TRUE(screenShows("1/9")) << "a new dialog shows it won";
    // The win replaces the dialog, so the scene is counted to make sure the old one is not left
    // underneath.
    size_t dialogs = 0;
    for (engine::Node* child : runningSceneChildren()) {
        dialogs += dynamic_cast<UI_PostcardDialog*>(child) ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1u) << "the new one in place of the old";
}

TEST_F(Postcards, AnArtFolderWithoutPicturesBuildsWithoutThem) {
    std::string levels;
    for (int board = 1; board <= 34; ++board) {
        levels += (board > 1 ? ", " : "") + std::to_string(board);
    }
    // Replaces the activity from SetUp with one whose art folder is 7. No level is won here, yet
    // the reward comes, because showReward alone asks for it; it is the one for postcard 1, as its
    // border shows.
    runActivity("\"type\": 0, \"resId\": 7, \"levels\": [" + levels + "]");
    open(true, false);
    step(1.0);
    EXPECT_TRUE(screenShows("Start"));
    EXPECT_FALSE(ScreenText::findByPicture("UI/activity/res/7/bg1.png"));
    EXPECT_TRUE(onRunningScene<UI_PostcardRewardDialog>())
        << "the reward shows its border without the picture";
    EXPECT_TRUE(ScreenText::findByPicture("UI/activity/postcard/bian1.png"));
}

}  // namespace
