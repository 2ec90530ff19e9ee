/*
 * Sends touches through the input system to a button in a running scene and checks which of them
 * fire its handlers, how it looks in each state and what it lets through. The handlers write into
 * calls_, and a listener behind the button counts the touches it did not claim, so a test can tell
 * an ignored touch from a swallowed one. A touch belongs to the button from its beginning: it must
 * start on the enabled button and end inside it to fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/events/Subscription.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ControlButtonTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A 300 × 100 button centred at (500, 500): x 350..650, y 450..550.
        button_ = ControlButton::create(NineSliceSprite::create("UI/common/anniu1.png"));
        ASSERT_NE(button_, nullptr);
        button_->setPosition(Vec2(500, 500));
        scene()->addChild(button_);
        // Two handlers on the same event, so the tests can see that both run and in the order they
        // were added. The first also records the sender and the event's number.
        button_->addHandler(ControlEvent::TouchUpInside, [this](Ref* sender, ControlEvent event) {
            calls_.push_back(std::string("first ") + (sender == button_ ? "button " : "other ") +
                             std::to_string(static_cast<unsigned>(event)));
        });
        button_->addHandler(ControlEvent::TouchUpInside,
                            [this](Ref*, ControlEvent) { calls_.push_back("second"); });
    }

    // A listener behind everything that claims what reaches it.
    // Removed when the handle goes.
    [[nodiscard]] Subscription listenBehind() {
        auto* listener = TouchListener::create();
        // Returning true claims the touch. Since the button swallows what it claims, behind_ grows
        // only when the button has let a touch pass.
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++behind_;
            return true;
        };
        return listenFixed(listener, 10);
    }

    ControlButton* button_ = nullptr;
    std::vector<std::string> calls_;
    int behind_ = 0;
};

TEST_F(ControlButtonTest, TouchUpInsideFiresOnlyForATouchThatEndsInside) {
    // Each case is one finger's path over the button. Where the touch begins and ends decides, not
    // what lies between: leaving and coming back still fires, while starting outside does not.
    struct Case {
        const char* what;
        Vec2 from;
        std::vector<Vec2> moves;
        Vec2 end;
        bool cancel;
        bool fires;
    } cases[] = {
        {"tap", Vec2(500, 500), {}, Vec2(500, 500), false, true},
        {"moved inside", Vec2(360, 460), {Vec2(640, 540)}, Vec2(640, 540), false, true},
        {"out and back in", Vec2(500, 500), {Vec2(800, 500), Vec2(500, 520)}, Vec2(500, 520), false, true},
        {"ends outside", Vec2(500, 500), {Vec2(700, 500)}, Vec2(700, 500), false, false},
        {"cancelled inside", Vec2(500, 500), {}, Vec2(500, 500), true, false},
        {"begins outside, ends inside", Vec2(700, 500), {Vec2(500, 500)}, Vec2(500, 500), false, false},
    };
    for (const Case& c : cases) {
        calls_.clear();
        Input::touchBegan(1, c.from);
        for (const Vec2& p : c.moves) {
            Input::touchMoved(1, p);
        }
        if (c.cancel) {
            Input::touchCancelled(1, c.end);
        } else {
            Input::touchEnded(1, c.end);
        }
        // The 32 is the number of TouchUpInside, as the first handler prints it.
        const std::vector<std::string> expected =
            c.fires ? std::vector<std::string>{"first button 32", "second"} : std::vector<std::string>{};
        EXPECT_EQ(calls_, expected) << c.what;
        // However the touch ends, even cancelled, the pressed look must be gone.
        EXPECT_FALSE(button_->isHighlighted()) << c.what;
    }
    // Three of the six cases fire. The count goes by touches, not by handlers, or it would be 6.
    EXPECT_EQ(button_->getTouchUpInsideCount(), 3u);
}

TEST_F(ControlButtonTest, DisabledButtonIgnoresATouchAndLetsItThrough) {
    // The handle must stay in a variable: dropping it would remove the listener at once.
    const Subscription behind = listenBehind();
    button_->setEnabled(false);
    Input::Report report = Input::tap(Vec2(500, 500));
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(behind_, 1);
    EXPECT_EQ(button_->getState(), ControlState::Disabled);

    button_->setEnabled(true);
    report = Input::tap(Vec2(500, 500));
    ASSERT_EQ(report.claimerNodes.size(), 1u);
    EXPECT_EQ(report.claimerNodes[0], button_);  // claimed and swallowed
    // Still 1 from the tap on the disabled button; this second tap never reached the listener.
    EXPECT_EQ(behind_, 1);
    EXPECT_EQ(calls_.size(), 2u);

    // Disabled while the finger is down (a lock button after its first tap): lifting it runs nothing.
    calls_.clear();
    Input::touchBegan(1, Vec2(500, 500));
    // The state counts when the finger lifts too: a touch claimed while the button was enabled is
    // dropped once it is disabled.
    button_->setEnabled(false);
    Input::touchEnded(1, Vec2(500, 500));
    EXPECT_TRUE(calls_.empty());
}

TEST_F(ControlButtonTest, ShowsItsZoomWhilePressedAndItsBackgroundPerState) {
    button_->setScale(0.8f);
    Input::touchBegan(1, Vec2(500, 500));
    EXPECT_TRUE(button_->isHighlighted());
    // The zoom multiplies the button's own scale, 0.8 × 1.1 = 0.88, and the release goes back to
    // 0.8, not to 1.
    EXPECT_FLOAT_EQ(button_->getScale(), 0.8f * 1.1f);
    EXPECT_EQ(button_->getState(), ControlState::Highlighted);
    Input::touchEnded(1, Vec2(500, 500));
    EXPECT_FLOAT_EQ(button_->getScale(), 0.8f);

    // A factor of 1 turns the zoom off.
    button_->setZoomOnPress(1.0f);
    Input::touchBegan(1, Vec2(500, 500));
    EXPECT_FLOAT_EQ(button_->getScale(), 0.8f);
    Input::touchEnded(1, Vec2(500, 500));

    NineSliceSprite* grey = NineSliceSprite::create("UI/common/anniu2.png");
    // Giving a background to another state does not change what is shown now; the grey one appears
    // once the button is disabled.
    button_->setBackground(grey, ControlState::Disabled);
    EXPECT_EQ(button_->getCurrentBackground()->getTextureName(), "UI/common/anniu1.png");
    button_->setEnabled(false);
    EXPECT_EQ(button_->getCurrentBackground(), grey);

    // Preferred size sets the button's size and stretches the backgrounds.
    button_->setPreferredSize(Size(109, 166));
    EXPECT_EQ(button_->getContentSize(), Size(109, 166));
    EXPECT_EQ(grey->getPreferredSize(), Size(109, 166));
}

// D10: the background and title follow the button's opacity; children keep their own.
TEST_F(ControlButtonTest, OwnPartsFollowItsOpacityAndChildrenKeepTheirs) {
    Label* title = Label::createWithSystemFont("OK", "Arial", 40);
    ControlButton* tab = ControlButton::create(title, NineSliceSprite::create("UI/common/anniu3.png"));
    ASSERT_NE(tab, nullptr);
    Sprite* icon = Sprite::create("UI/common/jb.png");
    tab->addChild(icon);
    tab->setOpacity(0);
    EXPECT_EQ(tab->getCurrentBackground()->getOpacity(), 0);
    EXPECT_EQ(title->getOpacity(), 0);
    EXPECT_EQ(icon->getDisplayedOpacity(), 255);
    // The icon is the one child. Code that walks a button's children will not meet its title or
    // background.
    EXPECT_EQ(tab->getChildrenCount(), 1u);  // own parts are not children
}

TEST_F(ControlButtonTest, AHandlerMayRemoveItsOwnButton) {
    // Added after the two handlers from SetUp, so it runs last and the others have already been
    // recorded. The button loses its parent in the middle of its own event and must survive until
    // the handlers are done.
    button_->addHandler(ControlEvent::TouchUpInside, [this](Ref*, ControlEvent) {
        button_->removeFromParent();
        calls_.push_back("removed");
    });
    Input::tap(Vec2(500, 500));
    EXPECT_EQ(calls_, (std::vector<std::string>{"first button 32", "second", "removed"}));
    step();
    // With the button gone from the scene, nothing is left at that point to claim the tap.
    EXPECT_FALSE(Input::tap(Vec2(500, 500)).claimed);
}

}  // namespace
