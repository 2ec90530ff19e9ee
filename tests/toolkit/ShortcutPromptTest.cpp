// The home-screen shortcut prompt (its counting rule, its dialog over every scene, its button) and the
// brand badge.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/DirectStoreKeys.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"
#include "services/GameSharedService.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZT9923wSprite.h"
#include "toolkit/ZTAddShortcut.h"
#include "toolkit/ZTAddShortcutLayer.h"
#include "toolkit/ZTAddShortcutSprite.h"

namespace {

using engine::Vec2;
using testsupport::GameFixture;

// The tests read and write these keys in the store directly, so they check what is really stored
// and not just what the prompt reports about itself.
constexpr const char* kAdded = directkeys::kShortcutAdded.text;
constexpr const char* kAsked = directkeys::kShortcutAsked.text;

// Drives the prompt through its static calls and looks at three things: the stored counter, the
// callback waiting in the scheduler, and the nodes under the notification root. A test that calls
// giveRoot() gets a real dialog; without a root a request can still be scheduled but shows
// nothing.
class ShortcutPrompt : public GameFixture {
protected:
    void TearDown() override {
        // The service is reached through a static accessor while the root belongs to this test's
        // scene, so the pointer is cleared before the base class tears down. The next test then
        // starts with no root, which the counting test depends on.
        GameSharedService::getGameInstance()->setNotificationRootNode(nullptr);
        GameFixture::TearDown();
    }
    // A notification root of the test's own, on the running scene so that its nodes can be tapped.
    engine::Node* giveRoot() {
        engine::Node* root = engine::Node::create();
        scene()->addChild(root, 500);
        GameSharedService::getGameInstance()->setNotificationRootNode(root);
        return root;
    }
    static ZTAddShortcut* shortcut() { return ZTAddShortcut::getInstance(); }
    // A granted request does not open the dialog at once; it leaves a "_showDialog" callback
    // pending on the prompt. This is therefore true only between such a request and the step that
    // runs the callback.
    bool dialogAsked() const {
        for (const std::string& key : pendingKeys(shortcut())) {
            if (key == "_showDialog") {
                return true;
            }
        }
        return false;
    }
    // Every node of a subtree.
    static void allNodes(engine::Node* node, std::vector<engine::Node*>& out) {
        out.push_back(node);
        for (engine::Node* child : node->getChildren()) {
            allNodes(child, out);
        }
    }
};

// Requests 1 to 4 just raise the stored count, the fifth also schedules the dialog, 6 to 9 count
// again and the tenth schedules it once more.
TEST_F(ShortcutPrompt, EveryFifthUnforcedRequestAsksForTheDialogAndEachIsCountedAndFlushed) {
    std::vector<int> askedAt;
    for (int request = 1; request <= 10; ++request) {
        // Read afresh in each round, so that the flush is tied to that one request and not to the
        // total.
        const uint64_t flushes = storeFlushes();
        ZTAddShortcut::showDialog(false);
        EXPECT_EQ(store()->getInt(kAsked), request);
        EXPECT_EQ(storeFlushes(), flushes + 1);
        if (dialogAsked()) {
            askedAt.push_back(request);
        }
        // The step also uses up the pending callback. Otherwise the one from request 5 would still
        // be found at request 6, and askedAt would hold more than 5 and 10.
        step();  // no notification root: the dialog is asked for and shows nothing
        EXPECT_FALSE(shortcut()->isDialogShown());
    }
    EXPECT_EQ(askedAt, (std::vector<int>{5, 10}));
    // This is request 11, which is no multiple of five, so the force flag alone explains the
    // dialog.
    ZTAddShortcut::showDialog(true);
    EXPECT_TRUE(dialogAsked()) << "a forced request asks whatever the count";
    EXPECT_EQ(store()->getInt(kAsked), 11) << "and is counted";
}

// Two separate guards are tried, both with forced requests, since those would otherwise get
// through at any count. The counter staying at 1 shows that a refused request returns before it
// counts.
TEST_F(ShortcutPrompt, NothingCountsOnceAddedOrWhileTheDialogIsUp) {
    // A root is needed here: without one the dialog would never be up, and the first guard would
    // have nothing to act on.
    giveRoot();
    ZTAddShortcut::showDialog(true);
    step();
    ASSERT_TRUE(shortcut()->isDialogShown());
    ZTAddShortcut::showDialog(true);
    EXPECT_FALSE(dialogAsked());
    EXPECT_EQ(store()->getInt(kAsked), 1);
    // Without this, the dialog still being up could explain the refusal below as well as the
    // stored flag does.
    shortcut()->onRemoveDialog();

    ZTAddShortcut::turnoffShortcut();
    EXPECT_TRUE(ZTAddShortcut::hasShortcut());
    const uint64_t flushes = storeFlushes();
    ZTAddShortcut::showDialog(true);
    EXPECT_FALSE(dialogAsked());
    EXPECT_EQ(store()->getInt(kAsked), 1);
    EXPECT_EQ(storeFlushes(), flushes) << "turning it off stores without a flush, and nothing else runs";
}

// The root gets one child, whose first child is the dialog layer. In that layer the veil comes
// first and the panel last, and the casts and lookups below depend on this order.
TEST_F(ShortcutPrompt, TheDialogComesInOverEverything) {
    engine::Node* root = giveRoot();
    ZTAddShortcut::showDialog(true);
    EXPECT_EQ(root->getChildrenCount(), 0u) << "from the next frame on";
    step();
    ASSERT_EQ(root->getChildrenCount(), 1u);
    std::vector<engine::Node*> nodes;
    allNodes(root->getChildren().front(), nodes);
    // The order is checked on each node of the subtree and not on the top one alone, so a single
    // picture left at a lower order is caught.
    for (engine::Node* node : nodes) {
        EXPECT_EQ(node->getGlobalZOrder(), std::numeric_limits<float>::max());
    }
    EXPECT_FLOAT_EQ(std::numeric_limits<float>::max(), 3.4028235e38f);
    ZTAddShortcutLayer* layer =
        dynamic_cast<ZTAddShortcutLayer*>(root->getChildren().front()->getChildren().front());
    ASSERT_TRUE(layer);
    engine::Node* veil = layer->getChildren().front();
    engine::Node* panel = testsupport::must(dynamic_cast<engine::Sprite*>(layer->getChildren().back()));
    // The frame that builds the dialog leaves its opening at the start: a clear veil and a panel
    // of no size.
    EXPECT_EQ(veil->getOpacity(), 0);
    EXPECT_EQ(panel->getScale(), 0.0f);
    // The opening takes 0.2 s, so 0.1 s brings the panel to about half size and the next 0.1 s
    // completes it, with the veil at opacity 150.
    step(0.1);
    EXPECT_NEAR(panel->getScale(), 0.5f, 0.05f);
    step(0.1);
    EXPECT_EQ(veil->getOpacity(), 150);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
}

// The shown flag drops with the tap itself, while the nodes are checked a frame later. Closing
// stores no choice, so the prompt stays available.
TEST_F(ShortcutPrompt, CloseTakesTheDialogDown) {
    engine::Node* root = giveRoot();
    ZTAddShortcut::showDialog(true);
    // Longer than the 0.2 s opening, so the panel and its close button have their full size when
    // tapped.
    step(0.3);
    ASSERT_TRUE(tapPicture("shortcut/ui_gb.png"));
    EXPECT_FALSE(shortcut()->isDialogShown());
    step();
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_FALSE(ZTAddShortcut::hasShortcut());
    // Forced, because an unforced request would be only the second one counted and would ask for
    // nothing.
    ZTAddShortcut::showDialog(true);
    EXPECT_TRUE(dialogAsked()) << "it can be asked for again";
}

TEST_F(ShortcutPrompt, DoneStoresTheChoiceForGoodAndTellsTheButtons) {
    engine::Node* root = giveRoot();
    // The button has to exist before the tap on the dialog, so that it is there to receive the
    // notification.
    ZTAddShortcutSprite* button = testsupport::must(show<ZTAddShortcutSprite>());
    ZTAddShortcut::showDialog(true);
    // Gives the button's own item time to grow in as well; its fall to zero later would prove
    // nothing if it had never been visible.
    step(1.0);
    const engine::Node* item = button->getChildren().front()->getChildren().front();
    ASSERT_GT(item->getScale(), 0.9f);
    const uint64_t flushes = storeFlushes();
    ASSERT_TRUE(tapPicture("shortcut/ui_btn_1.png"));
    EXPECT_EQ(notificationCount(NOTIFICATION_HIDE_ADD_SHORTCURT_MENU), 1u);
    EXPECT_TRUE(store()->getBool(kAdded));
    EXPECT_GT(storeFlushes(), flushes);
    EXPECT_FALSE(shortcut()->isDialogShown());
    step(0.3);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(item->getScale(), 0.0f) << "the button shrank away in 0.3 s";
    // Reads the store back as after a killed process, so a value that was set but not flushed
    // would be lost here.
    store()->reloadAfterKill();
    EXPECT_TRUE(store()->getBool(kAdded)) << "flushed";
}

// The added flag counts when the button is made: the first button is built with it set and comes
// up hidden, the second with it cleared.
TEST_F(ShortcutPrompt, TheButtonIsHiddenOnceAddedAndPlaysItsSoundWhateverTheSetting) {
    store()->setBool(kAdded, true);
    ZTAddShortcutSprite* hidden = testsupport::must(show<ZTAddShortcutSprite>());
    EXPECT_FALSE(hidden->getChildren().front()->getChildren().front()->isVisible());
    // Taken away so that the tap further down can only land on the second button.
    hidden->removeFromParent();

    store()->setBool(kAdded, false);
    store()->setBool(directkeys::kPlaySound.text, false);
    ZTAddShortcutSprite* button = testsupport::must(show<ZTAddShortcutSprite>());
    button->setPosition(Vec2(375, 600));
    EXPECT_EQ(button->getContentSize(), engine::Size(500, 300));
    step(1.0);
    ASSERT_TRUE(tapPicture("shortcut/add_2_screen.png"));
    EXPECT_EQ(sounds("sub_button.mp3"), 1u);
    // No request came before this one, so by the counting rule alone it would be too early; a tap
    // asks for the dialog at once.
    EXPECT_TRUE(dialogAsked());
}

class BrandBadge : public GameFixture {};

// The arguments are the offset angle, the radius and the start delay. Radius zero has no arc to
// divide by, so the letters are laid out on a straight line.
TEST_F(BrandBadge, WithRadiusZeroTheLettersLieOnALine) {
    ZT9923wSprite* badge = testsupport::must(show<ZT9923wSprite>(0.0f, 0.0f, 0.5f));
    ASSERT_EQ(badge->getLetters().size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Nine 60-wide letters: a line of 0.8 × 540 = 432, each 48 after the one before it.
        EXPECT_FLOAT_EQ(badge->getLetters()[i]->getPositionX(), -186.0f + 48.0f * i);
        EXPECT_FLOAT_EQ(badge->getLetters()[i]->getPositionY(), 0.0f);
    }
    EXPECT_EQ(badge->getContentSize(), engine::Size()) << "no button";
    EXPECT_FLOAT_EQ(badge->getScale(), 1.0f);
}

// The layout is worked out again here. With radius 72 the line of 432 becomes an arc of 432 / 72 =
// 6 radians, centred on the top at π/2.
TEST_F(BrandBadge, OnAnArcTheLettersReadLeftToRightAlongTheTop) {
    ZT9923wSprite* badge = testsupport::must(show<ZT9923wSprite>(0.0f, 72.0f, 0.5f));
    const float r = 72.0f;
    const float span = 432.0f / r;
    const float first = static_cast<float>(M_PI) / 2.0f - span / 2.0f;
    float s = 0.0f;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The first letter moves in by half its width, 60 / 144 = 0.417 rad, and each later one by
        // 96 / 144 = 0.667 rad. The last therefore ends at s = 5.75.
        s += i == 0 ? 60.0f / (2 * r) : 0.8f * 120.0f / (2 * r);
        // Counted back from the far end of the arc: the angle falls as s grows, from 4.15 for the
        // first letter to -1.18 for the last, which takes them from left to right over the top.
        const float theta = first + span - s;
        const engine::Sprite* letter = badge->getLetters()[i];
        EXPECT_NEAR(letter->getPositionX(), r * std::cos(theta), 1e-3);
        EXPECT_NEAR(letter->getPositionY(), r * std::sin(theta), 1e-3);
        // A letter right at the top, at π/2, would stand upright. The first one leans by about
        // -148 degrees and the last by about 158.
        EXPECT_NEAR(letter->getRotation(), (static_cast<float>(M_PI) / 2.0f - theta) * 180.0f / M_PI, 1e-3);
    }
    EXPECT_LT(badge->getLetters().front()->getPositionX(), badge->getLetters().back()->getPositionX());
}

// Letter i, from zero, starts at D + 0.1 × i, grows to 2 within 0.1 s and settles to 1 in the next
// 0.1 s. The first thus starts at 0.5 s, peaks at 0.6 s and rests from 0.7 s.
TEST_F(BrandBadge, TheLettersRippleATenthApartInCyclesOfTheDelayAndATenth) {
    const float D = 0.5f;  // a cycle of 1.6 s
    ZT9923wSprite* badge = testsupport::must(show<ZT9923wSprite>(0.0f, 0.0f, D));
    const auto& letters = badge->getLetters();
    EXPECT_EQ(letters[0]->getScale(), 0.0f);
    step(0.6);  // letter 1 is at its peak, letter 2 starts now
    EXPECT_NEAR(letters[0]->getScale(), 2.0f, 1e-3);
    EXPECT_NEAR(letters[1]->getScale(), 0.0f, 1e-3);
    step(0.1);
    EXPECT_NEAR(letters[0]->getScale(), 1.0f, 1e-3);
    EXPECT_NEAR(letters[1]->getScale(), 2.0f, 1e-3);
    step(1.4);  // 2.1 s: letter 1 again at D + its cycle
    EXPECT_NEAR(letters[0]->getScale(), 1.0f, 1e-3);
    step(0.1);  // 2.2 = 1.6 + 0.6: its peak
    EXPECT_NEAR(letters[0]->getScale(), 2.0f, 1e-3);
    // Its only ripple so far ran from 1.3 s to 1.5 s, so at 2.2 s it is at rest.
    EXPECT_NEAR(letters[8]->getScale(), 1.0f, 1e-3) << "the last letter rippled at D + 0.8";
}

// Made without arguments, the badge takes its default radius and delay, has a touchable size and
// starts at scale zero. It overshoots to 1 at 1.2 s and settles at 0.8 by 1.4 s.
TEST_F(BrandBadge, TheFullBadgeGrowsInAfterASecondWithItsButton) {
    ZT9923wSprite* badge = testsupport::must(show<ZT9923wSprite>());
    badge->setPosition(Vec2(375, 600));
    EXPECT_FLOAT_EQ(badge->getRadius(), 72.0f);
    EXPECT_FLOAT_EQ(badge->getAnimStartDelay(), 1.4f);
    EXPECT_FLOAT_EQ(badge->getOffsetAlpha(), 0.0f);
    EXPECT_EQ(badge->getContentSize(), engine::Size(300, 100));
    EXPECT_FLOAT_EQ(badge->getScale(), 0.0f);
    step(1.2);
    EXPECT_NEAR(badge->getScale(), 1.0f, 1e-3);
    step(0.2);
    EXPECT_NEAR(badge->getScale(), 0.8f, 1e-3);
    // Tapped only after the growth, since at scale zero the button would cover no area.
    ASSERT_TRUE(tapPicture("9923w/ui_start.png"));
    EXPECT_EQ(sounds("sub_button.mp3"), 1u);
}

}  // namespace
