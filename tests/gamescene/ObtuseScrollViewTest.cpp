/*
 * Drives an ObtuseScrollView in two ways: the first test hands made-up touches straight to
 * isTouchValid, and the fixture-based tests send real drags through the input system to a view
 * placed in a running scene. The direct test settles which distances count for which direction.
 * The drag tests then show what that decision does to the container's position and to the count of
 * inertia starts.
 */
#include <gtest/gtest.h>

#include "engine/events/Touch.h"
#include "gamescene/ObtuseScrollView.h"
#include "tests/support/EngineFixture.h"

using Direction = engine::WidgetScrollView::Direction;

namespace {

struct DeadZoneCase {
    Direction direction;
    engine::Vec2 moved;
    bool valid;
};

}  // namespace

TEST(ObtuseScrollView, ATouchInsideTheDeadZoneIsNotValid) {
    ObtuseScrollView* view = ObtuseScrollView::create();
    view->setObtuseOffsetX(30.0f);
    view->setObtuseOffsetY(30.0f);
    const DeadZoneCase cases[] = {
        {Direction::Vertical, {0, 29.9f}, false}, {Direction::Vertical, {0, -30}, true},
        {Direction::Vertical, {100, 10}, false},  {Direction::Horizontal, {-29, 200}, false},
        {Direction::Horizontal, {31, 0}, true},   {Direction::Both, {10, 10}, false},
        {Direction::Both, {10, 40}, true},        {Direction::None, {0, 0}, true},
    };
    // Only the axis of the direction counts: with vertical scrolling, a move of (100, 10) fails
    // because 10 is under 30, however far it went sideways. The limit itself passes, as -30 shows,
    // and the sign is ignored. With Both, one axis past its limit is enough, as in (10, 40).
    for (const DeadZoneCase& c : cases) {
        view->setDirection(c.direction);
        engine::Touch touch(1, engine::Vec2(100, 100));
        touch.moveTo(engine::Vec2(100, 100) + c.moved);
        EXPECT_EQ(view->isTouchValid(&touch), c.valid)
            << static_cast<int>(c.direction) << " " << c.moved.x << "," << c.moved.y;
    }
    EXPECT_TRUE(view->isTouchValid(nullptr));
}

class ObtuseScrollViewDrag : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view_ = ObtuseScrollView::create();
        view_->setObtuseOffsetY(30.0f);
        view_->setDirection(Direction::Vertical);
        view_->setContentSize(engine::Size(654, 870));
        view_->setInnerContainerSize(engine::Size(654, 2000));
        // 870 - 2000 = -1130 is the low end of the container's range, so a drag toward larger y
        // has room to scroll.
        view_->setInnerContainerPosition(engine::Vec2(0, -1130));
        scene()->addChild(view_);
        step();
    }
    ObtuseScrollView* view_ = nullptr;
};

TEST_F(ObtuseScrollViewDrag, AShortDragNeitherScrollsNorStartsInertia) {
    // The finger moves 25, which is under the offset of 30 set in SetUp.
    engine::Input::drag(engine::Vec2(300, 400), engine::Vec2(300, 425));
    stepFrames(5);
    EXPECT_FLOAT_EQ(view_->getInnerContainerPosition().y, -1130.0f);
    EXPECT_EQ(view_->getInertiaStartCount(), 0u);
}

TEST_F(ObtuseScrollViewDrag, ALongerDragScrollsAndCarriesOn) {
    engine::Input::drag(engine::Vec2(300, 400), engine::Vec2(300, 500));
    const float afterDrag = view_->getInnerContainerPosition().y;
    EXPECT_GT(afterDrag, -1130.0f);
    EXPECT_EQ(view_->getInertiaStartCount(), 1u);
    stepFrames(5);
    EXPECT_GT(view_->getInnerContainerPosition().y, afterDrag);
}
