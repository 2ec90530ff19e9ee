// The daily gift path: the road, the stations and the chest's shake for each day and play, the plays
// no road covers, the marker's arrival, and the close five seconds after it or at the next touch.

#include "ingame/DailyGiftLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/base/Random.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/SkeletonNode.h"
#include "ingame/DailyGiftDelegate.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Plays the daily gift layer on a stepped clock, from opening to close. The stored play counters
// decide the day, play and road, so a test sets them through playing() before it creates the
// layer. It then moves time with step() and reads the result from the layer's getters, the
// pictures on screen and the chest's animation. Opener counts the close calls; the layer is handed
// its address, so each opener is declared before the layer and stays in scope while the layer is
// on the scene.
struct Opener : DailyGiftDelegate {
    virtual ~Opener() = default;
    void DailyGiftCloseCall() override { ++closed; }
    int closed = 0;
};

class DailyGift : public GameFixture {
protected:
    // The play of day 1 follows the games played; a later day's counts today's games.
    static void playing(int day, int play) {
        // Play 3 of day 1, for example, is stored as 2 finished games, since the play under way is
        // not counted yet.
        if (day == 1) {
            data()->setPlayTimes(play - 1);
            return;
        }
        // The day's start must be marked while the count stands at 20, before today's games are
        // added. Play 5 then stores 24, four games past the mark; marking after the last line
        // would leave no games for today.
        data()->setPlayTimes(20);
        data()->setNewDayStartPlayTimes();
        data()->setPlayTimes(20 + play - 1);
    }
    static bool shows(const std::string& picture) {
        return engine::ScreenText::findByPicture(picture) != nullptr;
    }
    // Searches depth first and returns the first skeleton met, testing a child before its own
    // children. The root itself is not tested, and null means the tree holds none.
    static engine::SkeletonNode* skeletonIn(engine::Node* root) {
        for (engine::Node* child : root->getChildren()) {
            if (auto* found = dynamic_cast<engine::SkeletonNode*>(child)) {
                return found;
            }
            if (engine::SkeletonNode* inner = skeletonIn(child)) {
                return inner;
            }
        }
        return nullptr;
    }
    static std::string chestAnimation() {
        DailyGiftLayer* layer = onRunningScene<DailyGiftLayer>();
        engine::SkeletonNode* chest = layer ? skeletonIn(layer) : nullptr;
        engine::SkeletonNode::EntryInfo entry;
        // A missing layer, a layer without a skeleton and an empty track 0 all give "(none)", so a
        // failed comparison prints a readable name instead of reaching through a null pointer.
        return chest && chest->getCurrentEntry(0, entry) ? entry.animation : std::string("(none)");
    }
};

TEST_F(DailyGift, EachPlayWalksItsRoadFromTheLastStationToTheNext) {
    const struct {
        int day;
        int play;
        const char* road;
        int stations;
        int offset;
        bool shake;
        const char* dimBefore;  // the station the marker reaches, dim until it arrives
    } cases[] = {
        {1, 2, "daily/luxian1.png", 3, 2, false, "daily/1_1.png"},
        {1, 3, "daily/luxian1.png", 3, 2, true, "daily/2_1.png"},
        {1, 4, "daily/luxian2.png", 4, 4, false, "daily/1_1.png"},
        {1, 7, "daily/luxian2.png", 4, 7, false, "daily/1_1.png"},
        {1, 9, "daily/luxian2.png", 4, 7, true, "daily/3_1.png"},
        {2, 1, "daily/luxian3.png", 6, 1, false, "daily/1_1.png"},
        {2, 5, "daily/luxian3.png", 6, 1, true, "daily/5_1.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.play));
        playing(c.day, c.play);
        Opener opener;
        DailyGiftLayer* layer = show<DailyGiftLayer>(&opener);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->getDay(), c.day);
        EXPECT_EQ(layer->getPlay(), c.play);
        EXPECT_EQ(layer->getStations(), c.stations);
        EXPECT_EQ(layer->getOffset(), c.offset);
        EXPECT_EQ(layer->shakes(), c.shake);
        EXPECT_TRUE(shows(c.road)) << screen();
        EXPECT_TRUE(shows(c.dimBefore)) << screen();
        EXPECT_EQ(chestAnimation(), "daiji02B");
        // These two steps bracket the arrival between 1.45 s and 1.55 s; until then the chest
        // idles, even on a play that will shake.
        step(1.45);
        EXPECT_FALSE(layer->hasArrived());
        step(0.1);
        EXPECT_TRUE(layer->hasArrived());
        EXPECT_FALSE(shows(c.dimBefore)) << "the reached station lights up";
        EXPECT_EQ(chestAnimation(), c.shake ? "doudong02B" : "daiji02B");
        // The layer leaves while its opener is still alive, and the extra frame lets the next row
        // start without this row's pictures.
        layer->removeFromParent();
        step();
    }
}

TEST_F(DailyGift, PlaysNoRoadCoversMakeNoLayer) {
    // Day 1's roads cover plays 2 to 9 and day 2's plays 1 to 5, so these lie just outside. The
    // result is null, which a caller has to check before adding the layer.
    for (const auto& [day, play] : {std::pair{1, 1}, {1, 10}, {2, 6}}) {
        SCOPED_TRACE(std::to_string(day) + "/" + std::to_string(play));
        playing(day, play);
        EXPECT_EQ(DailyGiftLayer::create(nullptr), nullptr);
    }
}

TEST_F(DailyGift, ItClosesFiveSecondsAfterTheArrivalAndTellsItsOpenerOnce) {
    playing(1, 3);
    Opener opener;
    DailyGiftLayer* layer = show<DailyGiftLayer>(&opener);
    ASSERT_TRUE(layer);
    tap(engine::Vec2(375.0f, 300.0f));
    step(1.0);
    tap(engine::Vec2(375.0f, 300.0f));
    step(0.6);
    EXPECT_TRUE(layer->hasArrived());
    EXPECT_TRUE(onRunningScene<DailyGiftLayer>()) << "touches before the arrival do nothing";
    // The chest shakes again 3.3 s after the arrival, and then after 2.5 s + 3 s × a uniform draw.
    engine::Random::getInstance()->script({0x80000000u});
    step(3.35);
    // The scripted output is half of the 32-bit range, so the draw is 0.5 and the wait 2.5 + 3 ×
    // 0.5 = 4.0 s.
    EXPECT_FLOAT_EQ(layer->getNextShake(), 4.0f);
    // Nothing left in the script shows that the shake took its draw within this step.
    EXPECT_EQ(engine::Random::getInstance()->scriptedLeft(), 0u);
    // About five seconds have now passed since the arrival, yet the opener is told only during the
    // next 0.35 s, not the moment the time is up.
    step(1.6);
    EXPECT_EQ(opener.closed, 0);
    step(0.35);
    EXPECT_EQ(opener.closed, 1);
    EXPECT_FALSE(onRunningScene<DailyGiftLayer>());
}

TEST_F(DailyGift, ATouchAfterTheArrivalClosesItOnce) {
    playing(2, 2);
    Opener opener;
    ASSERT_TRUE(show<DailyGiftLayer>(&opener));
    step(1.6);
    tap(engine::Vec2(375.0f, 300.0f));
    step(0.1);
    // This tap falls while the layer is already closing and must not start a second close.
    tap(engine::Vec2(375.0f, 300.0f));
    step(0.3);
    EXPECT_EQ(opener.closed, 1);
    EXPECT_FALSE(onRunningScene<DailyGiftLayer>());
    // Waits past the moment the five-second close would have come, to show that the earlier touch
    // replaced it.
    step(6.0);
    EXPECT_EQ(opener.closed, 1);
}

}  // namespace
