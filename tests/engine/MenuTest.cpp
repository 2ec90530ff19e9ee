/*
 * Drives menus with simulated fingers and checks which item is selected and which callback runs.
 * The fixture puts two 100 × 100 items in one menu on the scene, and their callbacks append to a
 * shared list of names. Touches go through Input in window coordinates, so the tests depend on
 * where the menu places its items. The last test builds image, label and toggle items on their
 * own, without touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleMenuItem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class MenuTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The lambda captures this, not left_, so it reads the member when the callback runs. By
        // then the assignment is done, though the lambda is made before it.
        left_ = MenuItem::create(Size(100, 100),
                                 [this](Ref* sender) { calls_.push_back(sender == left_ ? "left" : "?"); });
        right_ = MenuItem::create(Size(100, 100), [this](Ref*) { calls_.push_back("right"); });
        menu_ = Menu::create({left_, right_});
        scene()->addChild(menu_);
        // The window is 1080 × 1920: the menu's origin is the window centre (540, 960).
        left_->setPosition(Vec2(-100, 0));
        right_->setPosition(Vec2(100, 0));
    }

    Menu* menu_ = nullptr;
    MenuItem* left_ = nullptr;
    MenuItem* right_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(MenuTest, SelectsTheItemUnderTheFingerAndRunsItOnceWhenLiftedThere) {
    // Menu origin plus item offset: 540 - 100 = 440, and for the right item 540 + 100 = 640.
    EXPECT_EQ(left_->getWorldPosition(), Vec2(440, 960));

    Input::Report report = Input::touchBegan(1, Vec2(440, 960));
    EXPECT_TRUE(report.claimed);
    EXPECT_TRUE(left_->isSelected());
    Input::touchMoved(1, Vec2(640, 960));  // onto the right item
    EXPECT_FALSE(left_->isSelected());
    EXPECT_TRUE(right_->isSelected());
    // The item under the finger at lift-off counts, not the one where the touch began, so "right"
    // runs and "left" does not.
    Input::touchEnded(1, Vec2(640, 960));
    EXPECT_EQ(calls_, std::vector<std::string>{"right"});
    EXPECT_FALSE(right_->isSelected());

    calls_.clear();
    Input::touchBegan(1, Vec2(440, 960));
    Input::touchMoved(1, Vec2(540, 700));  // off every item
    Input::touchEnded(1, Vec2(540, 700));
    Input::touchBegan(1, Vec2(440, 960));
    // The finger is still over the left item here, yet a cancelled touch must not run it.
    Input::touchCancelled(1, Vec2(440, 960));
    EXPECT_TRUE(calls_.empty());

    Input::tap(Vec2(440, 960));
    EXPECT_EQ(calls_, std::vector<std::string>{"left"});
    // One activation: the earlier drags away and the cancelled touch did not count.
    EXPECT_EQ(left_->getActivationCount(), 1u);
}

TEST_F(MenuTest, DisabledItemsAndADisabledMenuRefuseTouches) {
    left_->setEnabled(false);
    EXPECT_FALSE(Input::tap(Vec2(440, 960)).claimed);
    EXPECT_FALSE(Input::tap(Vec2(540, 700)).claimed);  // between and below the items
    menu_->setEnabled(false);
    EXPECT_FALSE(Input::tap(Vec2(640, 960)).claimed);
    menu_->setEnabled(true);
    EXPECT_TRUE(Input::tap(Vec2(640, 960)).claimed);
    // Four taps were made, but just the last met an enabled item in an enabled menu.
    EXPECT_EQ(calls_, std::vector<std::string>{"right"});
}

TEST_F(MenuTest, MenuAtTheOriginAndHorizontalAlignment) {
    menu_->setPosition(Vec2());
    menu_->alignItemsHorizontally(20);
    // The row is 100 + 20 + 100 = 220 wide and centred on the menu, from -110 to 110, so the item
    // centres lie at -110 + 50 = -60 and 110 - 50 = 60.
    EXPECT_EQ(left_->getPosition(), Vec2(-60, 0));
    EXPECT_EQ(right_->getPosition(), Vec2(60, 0));
    EXPECT_EQ(left_->getWorldPosition(), Vec2(-60, 0));
}

TEST_F(MenuTest, ImageItemsSwapPicturesAndToggleItemsStepBeforeTheirCallback) {
    ImageMenuItem* sound =
        ImageMenuItem::create("UI/common/sound_1.png", "UI/common/sound_1.png", [](Ref*) {});
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getContentSize(), Size(100, 100));
    EXPECT_TRUE(sound->setNormalImageFile("UI/common/sound_2.png"));
    EXPECT_TRUE(sound->setSelectedImageFile("UI/common/sound_2.png"));
    EXPECT_FALSE(sound->setNormalImageFile("UI/common/sound_9.png"));
    // The refused change to sound_9 must leave the former picture in place.
    EXPECT_EQ(static_cast<Sprite*>(sound->getNormalImage())->getTextureName(), "UI/common/sound_2.png");
    EXPECT_EQ(ImageMenuItem::create("UI/common/none.png", ""), nullptr);

    LabelMenuItem* skip = LabelMenuItem::create(Label::createWithSystemFont("skip", "Arial", 40));
    ASSERT_NE(skip, nullptr);
    // The test measure is half the font size per character: 4 × 20 = 80 wide. "skip now" has 8
    // characters, so 160; the item follows its label without being told.
    EXPECT_EQ(skip->getContentSize(), Size(80, 40));
    skip->getLabel()->setText("skip now");
    EXPECT_EQ(skip->getContentSize(), Size(160, 40));

    std::vector<size_t> seen;
    // Declared ahead of create() because the callback captures it by reference and reads it on
    // activation.
    ToggleMenuItem* toggle = nullptr;
    toggle = ToggleMenuItem::create({MenuItem::create(Size(10, 10)), MenuItem::create(Size(20, 20))},
                                    [&](Ref*) { seen.push_back(toggle->getSelectedIndex()); });
    ASSERT_NE(toggle, nullptr);
    toggle->activate();
    toggle->activate();
    // The index starts at 0, steps to 1, then wraps to 0. Stepping after the callback would give
    // 0, 1 instead. Back at index 0, the toggle takes the first item's size.
    EXPECT_EQ(seen, (std::vector<size_t>{1, 0}));
    EXPECT_EQ(toggle->getContentSize(), Size(10, 10));
}

}  // namespace
