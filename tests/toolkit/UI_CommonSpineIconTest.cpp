// The icon that replays its skeleton's action now and then.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/base/Random.h"
#include "engine/widgets/SkeletonNode.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UI_CommonSpineIcon.h"

namespace {

using engine::SkeletonNode;
using testsupport::GameFixture;

// Builds one or more icons per test and reads back what their skeleton has played, is playing and
// has queued on track 0. Every icon is made by show, which puts it into the running scene so that
// step can move its time on. From there completions counts finished plays from the skeleton's log,
// and current gives the playing animation's name with a "*" when it loops. Together the tests
// cover the idle played once, the action replaying alone, the action with an idle behind it, and
// the random interval between replays.
class SpineIcon : public GameFixture {
protected:
    // "spines/ui_1": "shipin1" and "shipin2" last 1 s each.
    UI_CommonSpineIcon* show(const std::string& action, const std::string& idle, bool idleOnce,
                             bool loopIdle) {
        UI_CommonSpineIcon* icon = UI_CommonSpineIcon::create("spines/ui_1.json", "spines/ui_1.atlas", 1.0f,
                                                              action, idle, idleOnce, loopIdle);
        // The scene's reference keeps the icon alive after this call; a node without a parent
        // would go with the frame's pool at the next step.
        scene()->addChild(icon);
        return icon;
    }
    // How often the animation completed so far.
    static size_t completions(const UI_CommonSpineIcon* icon, const std::string& animation) {
        size_t n = 0;
        for (const SkeletonNode::Record& record : icon->getSkeleton()->getLog()) {
            // A record with a non-empty event is an event fired inside the animation, so only
            // records without one count as completions.
            n += record.event.empty() && record.animation == animation ? 1 : 0;
        }
        return n;
    }
    static std::string current(const UI_CommonSpineIcon* icon) {
        SkeletonNode::EntryInfo entry{};
        // An empty track gives "", which no animation name matches, so a comparison fails cleanly
        // instead of reading an unset entry.
        return icon->getSkeleton()->getCurrentEntry(0, entry) ? entry.animation + (entry.loop ? "*" : "")
                                                              : "";
    }
};

TEST_F(SpineIcon, IdleOncePlaysTheIdleAnimationOnceAndNeverReplays) {
    UI_CommonSpineIcon* icon = show("shipin2", "shipin1", true, false);
    EXPECT_TRUE(icon->isStopped());
    EXPECT_EQ(current(icon), "shipin1");
    // Every interval is below 5 s, so 30 s would hold at least six replays if idleOnce did not
    // stop them.
    step(30.0);
    EXPECT_EQ(completions(icon, "shipin1"), 1u);
    EXPECT_EQ(completions(icon, "shipin2"), 0u);
}

TEST_F(SpineIcon, WithoutAnIdleTheActionReplaysEveryIntervalWithNothingQueued) {
    UI_CommonSpineIcon* icon = show("shipin2", "", false, false);
    const float interval = icon->getInterval();
    EXPECT_EQ(current(icon), "shipin2");
    EXPECT_TRUE(icon->getSkeleton()->getQueue(0).empty());
    // Each replay comes one interval after the one before (a frame later at most, as frames fall); the
    // icon's interval never changes.
    double now = 0.0;
    for (int replay = 1; replay <= 4; ++replay) {
        // Stops 0.1 s short of the replay. With an interval of 4.5 the first step ends at 4.4, the
        // next one runs from 4.6 to 8.9, and so on. The play begun at time 0 counts too, so just
        // before replay n exactly n plays have completed.
        step(replay * interval - 0.1 - now);
        EXPECT_EQ(completions(icon, "shipin2"), static_cast<size_t>(replay)) << "before replay " << replay;
        step(0.2);
        now = replay * interval + 0.1;
        SkeletonNode::EntryInfo entry{};
        ASSERT_TRUE(icon->getSkeleton()->getCurrentEntry(0, entry));
        // The replay began about 0.1 s ago. An entry left over from the round before would have
        // run its full second by now.
        EXPECT_LT(entry.time, 0.2) << "replay " << replay << " has begun";
        EXPECT_TRUE(icon->getSkeleton()->getQueue(0).empty());
        EXPECT_EQ(icon->getInterval(), interval);
    }
}

TEST_F(SpineIcon, AnIdleFollowsTheActionAndLoopsBetweenReplaysWhenAsked) {
    UI_CommonSpineIcon* following = show("shipin2", "shipin1", false, false);
    EXPECT_EQ(current(following), "shipin2");
    ASSERT_EQ(following->getSkeleton()->getQueue(0).size(), 1u);
    EXPECT_FALSE(following->getSkeleton()->getQueue(0).front().loop);

    UI_CommonSpineIcon* looping = show("shipin2", "shipin1", false, true);
    EXPECT_EQ(current(looping), "shipin1*") << "the idle from the start";
    // The extra 0.05 s leaves room for the replay to start on the next frame, yet stays well
    // inside the 1 s action.
    step(looping->getInterval() + 0.05);
    EXPECT_EQ(current(looping), "shipin2");
    ASSERT_EQ(looping->getSkeleton()->getQueue(0).size(), 1u);
    EXPECT_TRUE(looping->getSkeleton()->getQueue(0).front().loop);
    // This brings the time to 1.05 s after the replay was due, just past the action's end, so the
    // queued idle must have taken over.
    step(1.0);
    EXPECT_EQ(current(looping), "shipin1*");
}

TEST_F(SpineIcon, EachIconDrawsItsOwnIntervalFromTheSeededGenerator) {
    engine::Random::getInstance()->seed(2024);
    // A standard generator with the same seed predicts the draws. It holds only while each icon
    // takes exactly one draw, in the order of creation, and nothing else draws in between.
    std::mt19937 same(2024);
    UI_CommonSpineIcon* first = show("shipin2", "", false, false);
    UI_CommonSpineIcon* second = show("shipin2", "", false, false);
    // Dividing a 32-bit draw by 2^32 gives a fraction from 0 up to but not including 1, so the
    // interval lies between 4 and 5 s.
    EXPECT_FLOAT_EQ(first->getInterval(), 4.0f + static_cast<float>(same() / 4294967296.0));
    EXPECT_FLOAT_EQ(second->getInterval(), 4.0f + static_cast<float>(same() / 4294967296.0));
    EXPECT_NE(first->getInterval(), second->getInterval());
    for (const UI_CommonSpineIcon* icon : {first, second}) {
        EXPECT_GE(icon->getInterval(), 4.0f);
        EXPECT_LT(icon->getInterval(), 5.0f);
    }
    // 0xffffffff / 2^32 is so close to 1 that a plain conversion to float rounds it to 1 and would
    // give exactly 5. This pins the upper bound as exclusive even there.
    engine::Random::getInstance()->script({0xffffffffu});
    EXPECT_LT(show("shipin2", "", false, false)->getInterval(), 5.0f) << "the largest draw stays below 5";
}

}  // namespace
