// The two prop buttons below the board as a player uses them: the add button and its grey state, the
// hint button with its props, the paid hint and the buy dialog, the shakes, a hint pack, the add tip's
// limit and re-arming, and the prize draw behind the bonus button.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "ingame/GameUILayer.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Each test builds a small known board with openWith, taps a button found by its picture, and
// compares the model, the player's data, the sounds, the writes to the store and the screen with
// what it expects. The counts of sounds and saves run on through a test that opens several games,
// so they are read before a tap and compared as differences. Boards are replaced behind the
// scene's back, which is why the props are refreshed and the board settled before any check. Where
// time matters, short steps stand in for settling, so that a shake, a dialog or a timer is caught
// at a chosen moment.
constexpr const char* kAddPicture = "daoju_jia.png";
constexpr const char* kHintPicture = "daoju_dengpao.png";
// Searched for in the text on screen, so it matches only while the game runs in English.
constexpr const char* kAddTip = "No pairs? Tap + to add numbers";

class GameProps : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startNormalGame();
    }

    // A normal game whose board is these rows, with that many additions left and hint props owned.
    GameScene* openWith(const std::vector<std::string>& rows, int additions, int hints) {
        // One second lets the start of the scene run out first, so that no dealt cell is still
        // coming in when the board is cleared for the test's own rows.
        GameScene* game = openGame();
        step(1.0);
        board()->clearAllCubes();
        fill(rows);
        // Both counts are written straight into the model and the player's data, so the buttons
        // learn of them only through the updateLeftPropCnt call that follows.
        model()->setLeftAddCnt(additions);
        data()->setGamePropTipsNum(hints);
        game->updateLeftPropCnt();
        settle();
        return game;
    }

    // Null when no node carries the picture or the node is no button; the tests use the result
    // unchecked and so need the prop buttons to be on screen.
    static engine::ControlButton* button(const char* picture) {
        return dynamic_cast<engine::ControlButton*>(engine::ScreenText::findByPicture(picture));
    }

    static bool addButtonGrey() {
        engine::ControlButton* add = button(kAddPicture);
        auto* badge = dynamic_cast<engine::Sprite*>(engine::ScreenText::findByPicture("tishi.png", add));
        engine::NineSliceSprite* background = add->getBackground(engine::ControlState::Normal);
        const bool grey = background->getState() == engine::NineSliceSprite::State::Grey;
        // A missing badge counts as not grey, so it fails this check only while the button is
        // grey. The value returned is the button's own either way.
        EXPECT_EQ(grey, badge && badge->isGreyScale()) << "the badge follows the button";
        return grey;
    }

    // The count on a prop button's badge.
    static std::string badgeOf(const char* picture) {
        // The count is the first child of the badge. A badge that is missing, childless or hidden,
        // by itself or through a parent, gives an empty text, which is how the hint tests
        // recognise that no prop is left.
        engine::Node* badge = engine::ScreenText::findByPicture("tishi.png", button(picture));
        return badge && badge->isVisibleInTree() && !badge->getChildren().empty()
                   ? engine::ScreenText::textOf(badge->getChildren().front())
                   : std::string();
    }

    // The board's cells as the text view marks them, without the line of its size.
    std::string cells() const {
        // The text returned begins with the line break itself. Dropping the first line means a
        // search for a mark such as [1] or <5> can hit nothing but cells.
        const std::string all = grid();
        return all.substr(all.find('\n'));
    }

    // Each write adds its key to the list, so the number of GAME_DATA entries is the number of
    // saves; the other keys in the list do not matter here.
    size_t saves() const {
        const std::vector<std::string> keys = storeWrites();
        return static_cast<size_t>(std::count(keys.begin(), keys.end(), "GAME_DATA"));
    }

    // Looks at direct children of the running scene only, and both the kind and the z-order must
    // match; otherwise the answer is null.
    static engine::Node* dialogAtZ(int z) {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (std::string(child->kindName()) == "BuyChangeCntDialog" && child->getLocalZOrder() == z) {
                return child;
            }
        }
        return nullptr;
    }
};

TEST_F(GameProps, TheAddButtonAddsWhileAdditionsAreLeftAndIsGreyAfterwards) {
    // The rows hold 2 + 3 = 5 cells. An addition doubles them to 10, while a tap with none left
    // keeps the 5.
    const struct {
        const char* name;
        int additions;
        bool grey;
        size_t cellsAfter;
    } cases[] = {
        {"two left", 2, false, 10},
        {"none left: a tap only clears the selection", 0, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openWith({"55", "123"}, c.additions, 1);
        EXPECT_EQ(addButtonGrey(), c.grey);
        EXPECT_EQ(badgeOf(kAddPicture), std::to_string(c.additions));
        // Taken before the cell is selected, so the expected single save, or none on a grey
        // button, also shows that selecting a cell writes nothing.
        const size_t savesBefore = saves();
        const size_t soundBefore = sounds("sound/btnAdd.wav");
        ASSERT_TRUE(tapCell(1, 0));
        // The cell in row 1, column 0 is the 1. Its mark must be there first, or the check at the
        // end that the selection is gone would prove nothing.
        ASSERT_NE(cells().find("[1]"), std::string::npos) << grid();
        ASSERT_TRUE(tapPicture(kAddPicture));
        // The sound is expected in both cases: a grey button still takes taps.
        EXPECT_EQ(sounds("sound/btnAdd.wav"), soundBefore + 1);
        settle();
        EXPECT_EQ(board()->getAllCubes(1).size(), c.cellsAfter) << grid();
        // 2 goes down to 1, and 0 stays 0 instead of turning negative.
        EXPECT_EQ(model()->getLeftAddCnt(), std::max(0, c.additions - 1));
        EXPECT_EQ(saves(), savesBefore + (c.grey ? 0u : 1u));
        EXPECT_EQ(cells().find("[1]"), std::string::npos) << "the selection is cleared\n" << grid();
    }
    // The last addition greys the button.
    openWith({"55", "123"}, 1, 1);
    ASSERT_TRUE(tapPicture(kAddPicture));
    EXPECT_TRUE(addButtonGrey());
    EXPECT_EQ(badgeOf(kAddPicture), "0");
}

TEST_F(GameProps, TheHintButtonPaysOncePerPairFoundAndSellsPacksWhenNoneIsLeft) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int additions;
        int hints;
        bool paidHint;  // a hint already paid for, until the next merge or addition
        int hintsAfter;
        bool blinks;
        bool buyDialog;
        const char* sound;
    } cases[] = {
        {"a pair costs a prop", {"55", "123"}, 2, 2, false, 1, true, false, "sound/btnTips.wav"},
        {"the paid hint repeats for free", {"55", "123"}, 2, 0, true, 0, true, false, "sound/btnTips.wav"},
        {"no prop, no paid hint: the buy dialog",
         {"55", "123"},
         2,
         0,
         false,
         0,
         false,
         true,
         "sound/button.mp3"},
        {"no pair: free, and the add button shakes",
         {"123"},
         2,
         2,
         false,
         2,
         false,
         false,
         "sound/btnAdd.wav"},
        {"no pair, no addition: free, a click", {"123"}, 0, 2, false, 2, false, false, "sound/button.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openWith(c.rows, c.additions, c.hints);
        // Goes into the game that openWith has just opened, so it has to come after that call.
        model()->setIsTiping(c.paidHint);
        const size_t soundBefore = sounds(c.sound);
        const size_t savesBefore = saves();
        engine::ControlButton* add = button(kAddPicture);
        ASSERT_TRUE(tapPicture(kHintPicture));
        EXPECT_EQ(sounds(c.sound), soundBefore + 1);
        EXPECT_EQ(data()->getGamePropTipsNum(), c.hintsAfter);
        // The fives are the only pair in these rows, so a blinking hint shows up as <5>.
        EXPECT_EQ(cells().find("<5>") != std::string::npos, c.blinks) << grid();
        // A pair found raises the flag and it stays up. That is why the second case, with 0 props,
        // still blinks and pays nothing.
        EXPECT_EQ(model()->getIsTiping(), c.paidHint || c.blinks);
        // Every hint that blinks is saved, the free repeat included; a tap that finds nothing or
        // opens the dialog is not.
        EXPECT_EQ(saves(), savesBefore + (c.blinks ? 1u : 0u));
        EXPECT_EQ(dialogAtZ(99) != nullptr, c.buyDialog) << screen();
        // Short enough to catch the button while it is still enlarged; settling would let the
        // shake end unseen.
        step(0.1);
        const bool shakes = add->getScale() > 1.01f;
        // The table has no column for the shake: the case that expects the add button's sound is
        // also the one that expects it to shake.
        EXPECT_EQ(shakes, std::string(c.sound) == "sound/btnAdd.wav") << add->getScale();
        // With no prop left the hint button shows no count at all, unlike the add button, whose
        // badge reads 0.
        EXPECT_EQ(badgeOf(kHintPicture), c.hintsAfter > 0 ? std::to_string(c.hintsAfter) : "");
    }
}

TEST_F(GameProps, APackBoughtWithCoinsGivesThreeHints) {
    data()->setCurrentCoins(500, false, 0, 0);
    openWith({"55", "123"}, 2, 0);
    ASSERT_TRUE(tapPicture(kHintPicture));
    step(0.3);
    // Read once the dialog is open, so the one save expected below belongs to the purchase.
    const size_t savesBefore = saves();
    ASSERT_TRUE(tap("Buy")) << screen();
    // The pack costs 500 - 380 = 120 coins.
    EXPECT_EQ(data()->getCurrentCoins(), 380);
    EXPECT_EQ(data()->getGamePropTipsNum(), 3);
    // This counter and the next count purchases: both read 1 although three hints and 120 coins
    // changed hands.
    EXPECT_EQ(model()->getBuyChangeCnt(), 1);
    EXPECT_EQ(model()->getBuyPropTipsCoin(), 1);
    EXPECT_EQ(saves(), savesBefore + 1);
    // The data changes with the tap, but the badge is given a moment to follow.
    step(0.4);
    EXPECT_EQ(badgeOf(kHintPicture), "3") << screen();
}

TEST_F(GameProps, TheAddTipShowsTwiceInAPlayersLifeAndComesBackFiveSecondsAfterATap) {
    // After the fives only 1 2 3 stay: no pair, additions left.
    openWith({"55", "123"}, 5, 1);
    ASSERT_TRUE(tapCell(0, 0));
    ASSERT_TRUE(tapCell(0, 1));
    settle();
    ASSERT_TRUE(screenShows(kAddTip)) << screen();

    // A tap on the button dismisses it (and adds); the board still has no pair when it re-arms.
    board()->clearAllCubes();
    fill({"123"});
    ASSERT_TRUE(tapPicture(kAddPicture));
    EXPECT_EQ(data()->getShowAddNumberTimes(), 1);
    // The tap has just added more numbers, which brings pairs. The board goes back to 1 2 3 so
    // that the tip has its reason when the timer runs out.
    board()->clearAllCubes();
    fill({"123"});
    step(0.5);
    EXPECT_FALSE(screenShows(kAddTip));
    // The steps add up to 4.5 seconds here and to 5.5 after the next one, so the two checks lie on
    // either side of the five seconds.
    step(4.0);
    EXPECT_FALSE(screenShows(kAddTip)) << "not before five seconds";
    step(1.0);
    EXPECT_TRUE(screenShows(kAddTip)) << "five seconds after the tap\n" << screen();

    // The second dismissal is the last: the tip never shows again for this player.
    ASSERT_TRUE(tapPicture(kAddPicture));
    EXPECT_EQ(data()->getShowAddNumberTimes(), 2);
    board()->clearAllCubes();
    fill({"123"});
    // Longer than the five seconds, so a tip that had been armed again would be showing by now.
    step(6.0);
    EXPECT_FALSE(screenShows(kAddTip)) << screen();
    // Nor in the player's next game.
    openWith({"55", "123"}, 5, 1);
    // The same moves brought the tip up at the start of the test. It stays away now because the
    // count of 2 is kept in the player's data and not in the game.
    ASSERT_TRUE(tapCell(0, 0));
    ASSERT_TRUE(tapCell(0, 1));
    settle();
    EXPECT_FALSE(screenShows(kAddTip)) << screen();
}

TEST_F(GameProps, TwoTapsOnTheBonusButtonOpenOnePrizeDraw) {
    GameScene* game = openWith({"55", "123"}, 2, 1);
    game->getUILayer()->showBonus();
    step(1.0);
    // Read before the taps, since the draw is expected to record this number of games played.
    const int games = data()->getPlayTimes();
    engine::Node* bonus = engine::ScreenText::findByPicture("cao1.png");
    ASSERT_TRUE(bonus) << screen();
    // Two taps with no step between them, so the second comes before the test has let the first
    // one take effect.
    engine::ScreenText::tapPicture("cao1.png");
    engine::ScreenText::tapPicture("cao1.png");
    step(0.5);
    int draws = 0;
    for (engine::Node* child : game->getChildren()) {
        // The draw is recognised by its tag. The loop counts all matches, because a search that
        // stops at the first would miss a second draw lying on top.
        if (child->getTag() == 101) {
            ++draws;
            EXPECT_EQ(child->getLocalZOrder(), 198);
        }
    }
    EXPECT_EQ(draws, 1) << screen();
    EXPECT_EQ(data()->getShowPrizeVideoLevel(), games);
}

}  // namespace
