#include <gtest/gtest.h>

#include <cmath>

#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/widgets/WidgetScrollView.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A view with a dead zone, the way a board keeps short drags from scrolling.
class DeadZoneScrollView : public WidgetScrollView {
public:
    static DeadZoneScrollView* create() {
        auto* view = new DeadZoneScrollView();
        view->init();
        view->autorelease();
        return view;
    }
    void onTouchMoved(Touch* touch, Event* event) override {
        if (inDeadZone(touch)) {
            handleTouchMovedWithoutScrolling(touch);
        } else {
            WidgetScrollView::onTouchMoved(touch, event);
        }
    }
    void onTouchEnded(Touch* touch, Event* event) override {
        if (inDeadZone(touch)) {
            touchIntercepted_ = true;
        }
        WidgetScrollView::onTouchEnded(touch, event);
    }
    bool intercepted() const { return touchIntercepted_; }

private:
    static bool inDeadZone(Touch* touch) {
        return std::fabs(touch->getLocation().y - touch->getStartLocation().y) < 30.0f;
    }
};

class WidgetScrollViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view_ = DeadZoneScrollView::create();
        view_->setDirection(WidgetScrollView::Direction::Vertical);
        view_->setContentSize(Size(654, 870));
        view_->setInnerContainerSize(Size(654, 2000));
        scene()->addChild(view_);
    }
    float innerY() const { return view_->getInnerContainerPosition().y; }

    DeadZoneScrollView* view_ = nullptr;
};

// The container reaches the percentage in exactly the given time, along 1 − (1 − t)^3 with easing.
TEST_F(WidgetScrollViewTest, ScrollsToAPercentageInTheGivenTimeWithEasing) {
    EXPECT_FLOAT_EQ(innerY(), 0.0f);  // the container stays inside the view: its bottom shows
    view_->scrollToPercentVertical(0.0f, 0.5f, true);  // the top: y = 870 − 2000
    EXPECT_TRUE(view_->isAutoScrolling());
    EXPECT_EQ(view_->getAutoScrollTarget(), Vec2(0, -1130));
    EXPECT_FLOAT_EQ(innerY(), 0.0f);  // nothing moves inside the call
    step(0.1f);
    step(0.1f);
    EXPECT_NEAR(innerY(), -1130.0f * (1.0f - 0.6f * 0.6f * 0.6f), 0.01f);  // t = 0.4
    step(0.1f);
    step(0.1f);
    EXPECT_LT(innerY(), -1000.0f);
    EXPECT_GT(innerY(), -1130.0f);
    step(0.1f);
    EXPECT_FLOAT_EQ(innerY(), -1130.0f);
    EXPECT_FALSE(view_->isAutoScrolling());

    // Without easing, half the time is half the way; 100 % is the bottom; 0 s is at once.
    view_->scrollToPercentVertical(50.0f, 0.4f, false);
    EXPECT_EQ(view_->getAutoScrollTarget(), Vec2(0, -565));
    step(0.2f);
    EXPECT_FLOAT_EQ(innerY(), -1130.0f + (1130.0f - 565.0f) * 0.5f);
    step(0.2f);
    EXPECT_FLOAT_EQ(innerY(), -565.0f);
    view_->scrollToBottom(0.0f, true);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
}

TEST_F(WidgetScrollViewTest, DragsWithinBoundsAndKeepsMovingByInertiaUnlessIntercepted) {
    // The view sits at the bottom-left of the window: a drag downwards moves the container down.
    view_->setInnerContainerPosition(Vec2(0, -1130));
    Input::drag(Vec2(300, 700), Vec2(300, 600), 5);  // down by 100, 20 a move
    stepFrames(3);
    EXPECT_FLOAT_EQ(innerY(), -1130.0f);  // held at the bound, by the drag and by the inertia
    EXPECT_FALSE(view_->isInertiaRunning());

    Input::drag(Vec2(300, 200), Vec2(300, 400), 5);  // up by 200, 40 a move
    EXPECT_FLOAT_EQ(innerY(), -930.0f);
    EXPECT_TRUE(view_->isInertiaRunning());
    step();
    EXPECT_FLOAT_EQ(innerY(), -890.0f);  // the last move's delta
    step();
    EXPECT_FLOAT_EQ(innerY(), -890.0f + 36.0f);
    stepFrames(60);
    EXPECT_FALSE(view_->isInertiaRunning());  // the step fell below 1 point: 36 moves in all
    EXPECT_NEAR(innerY(), -930.0f + 40.0f * (1.0f - std::pow(0.9f, 36.0f)) / 0.1f, 0.05f);

    // A drag that stays within the dead zone neither moves the content nor starts inertia.
    const float before = innerY();
    const size_t starts = view_->getInertiaStartCount();
    Input::drag(Vec2(300, 400), Vec2(300, 420), 4);
    EXPECT_FLOAT_EQ(innerY(), before);
    EXPECT_EQ(view_->getInertiaStartCount(), starts);
    EXPECT_FALSE(view_->intercepted());  // the end handling cleared the flag
}

TEST_F(WidgetScrollViewTest, ChildrenGoToTheInnerContainerWhichIsNeverSmallerThanTheView) {
    Node* grid = Node::create();
    view_->addChild(grid, 3, 7);
    EXPECT_EQ(grid->getParent(), view_->getInnerContainer());
    EXPECT_EQ(grid->getTag(), 7);
    EXPECT_EQ(grid->getLocalZOrder(), 3);
    view_->setInnerContainerSize(Size(10, 10));
    EXPECT_EQ(view_->getInnerContainerSize(), Size(654, 870));
}

}  // namespace
