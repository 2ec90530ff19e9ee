// The pieces every dialog is built from: the modal layer, the dialog base, the semi-black background
// and the pop-in and close animations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/Backdrop.h"
#include "tests/support/GameFixture.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/VoDialog.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;
using ZTUI::ZTPopLayer;

// Animations are checked by stepping time and reading scale, opacity and parent, and touches by
// asking which node claimed the tap.
class DialogKit : public GameFixture {
protected:
    engine::Layer* addBackdrop() { return testsupport::Backdrop::addTo(scene()); }
    static bool claimedBy(const engine::Input::Report& report, const engine::Node* node) {
        return testsupport::Backdrop::claimedBy(report, node);
    }
};

TEST_F(DialogKit, ThePopLayerSwallowsTouchesInsideItWhileItAndItsAncestorsShow) {
    // The layer is 400 by 400, so (200, 200) is inside and (600, 600) outside. A tap it claims
    // goes no further; it dismisses itself on such a tap if its flag is set. A tap outside does
    // not close it, whatever the flag says.
    const struct {
        const char* name;
        bool visible, parentVisible, inside, selfDismiss;
        bool claimed, stays;
    } cases[] = {
        {"inside, kept", true, true, true, false, true, true},
        {"inside, self-dismissing", true, true, true, true, true, false},
        {"outside its content", true, true, false, true, false, true},
        {"hidden", false, true, true, true, false, true},
        {"under a hidden parent", true, false, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The backdrop is added before the layer's parent, so it lies behind and gets the taps the
        // layer lets through.
        engine::Layer* backdrop = addBackdrop();
        engine::Node* parent = engine::Node::create();
        scene()->addChild(parent);
        // Held here, so that a layer that dismissed itself can still be asked where it is.
        const engine::RefPtr<ZTPopLayer> pop(ZTPopLayer::create());
        ASSERT_TRUE(pop);
        EXPECT_TRUE(pop->getIsSelfDismiss()) << "by default";
        // The size is set here so that the two tap points have a known side of the edge.
        pop->setContentSize(engine::Size(400.0f, 400.0f));
        pop->setIsSelfDismiss(c.selfDismiss);
        pop->setVisible(c.visible);
        parent->setVisible(c.parentVisible);
        parent->addChild(pop.get());
        step();

        const engine::Input::Report report = tap(c.inside ? engine::Vec2(200, 200) : engine::Vec2(600, 600));
        EXPECT_EQ(claimedBy(report, pop.get()), c.claimed);
        EXPECT_EQ(claimedBy(report, backdrop), !c.claimed) << "what the layer does not claim reaches behind";
        EXPECT_EQ(pop->getParent() == parent, c.stays);
        // The parent and the backdrop both go, so the next case is not tapped through nodes of
        // this one.
        parent->removeFromParent();
        backdrop->removeFromParent();
        step();
    }
}

TEST_F(DialogKit, ThePopLayerTakesItsBackgroundPictureAndItsTitleHoldsTheIcon) {
    ZTPopLayer* pop = ZTPopLayer::create();
    // The icon belongs on the title bar, so setIcon() has to come after setTitleBackground(); this
    // early call has no effect, and is not made up for later, as the count of one below shows.
    pop->setIcon(UI_RES_CLOSE);
    EXPECT_EQ(pop->getChildrenCount(), 0u) << "no icon without a title bar";
    engine::Sprite* title = pop->setTitleBackground(UI_RES_TITLE);
    pop->setIcon(UI_RES_CLOSE);
    EXPECT_EQ(title->getParent(), pop);
    EXPECT_EQ(title->getChildrenCount(), 1u);

    engine::Sprite* background = engine::Sprite::create(UI_RES_DIALOG);
    scene()->addChild(background);
    scene()->addChild(pop);
    // The background is a sibling of the layer on the scene, so the layer has to be told about it
    // in order to take it off when it closes.
    pop->setBackgroundSprite(background);
    // The argument may be null; closing does not depend on it.
    pop->closeView(nullptr);
    EXPECT_EQ(background->getParent(), nullptr);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(DialogKit, ADialogAnnouncesItsOpeningAndClosingWhileItsFlagIsSet) {
    for (const bool send : {true, false}) {
        SCOPED_TRACE(send);
        // The counts are running totals, so the test remembers them before each round and compares
        // the difference.
        const size_t pops = notificationCount(EVENT_DIALOG_POP);
        const size_t closes = notificationCount(EVENT_DIALOG_CLOSE);
        // The local variable hides the fixture's method of the same name, which is why the calls
        // below go through this->.
        const size_t sounds = this->sounds("sound/popDialog.mp3");
        auto* dialog = new VoDialog();
        dialog->init();
        dialog->autorelease();
        // The flag has to be set before addChild(), because entering the scene is what sends
        // EVENT_DIALOG_POP.
        dialog->SetSendEvent(send);
        scene()->addChild(dialog);
        // The sound does not depend on the flag; it plays in both rounds.
        EXPECT_EQ(this->sounds("sound/popDialog.mp3"), sounds + 1);
        EXPECT_EQ(notificationCount(EVENT_DIALOG_POP), pops + (send ? 1 : 0));
        // Leaving the parent is enough to announce the close, with no close animation needed.
        dialog->removeFromParent();
        EXPECT_EQ(notificationCount(EVENT_DIALOG_CLOSE), closes + (send ? 1 : 0));
    }
}

TEST_F(DialogKit, PopInRestoresEveryOpacityAndButtonsComeBackWhole) {
    engine::Node* dialog = engine::Node::create();
    dialog->setScale(0.5f);
    engine::Label* label = engine::Label::create();
    label->setOpacity(180);
    dialog->addChild(label);
    engine::ControlButton* button =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    button->setOpacity(90);
    engine::Label* caption = engine::Label::create();
    caption->setOpacity(60);
    button->addChild(caption);
    dialog->addChild(button);
    scene()->addChild(dialog);

    int done = 0;
    // The animation returns to the scale and opacities the dialog has at this moment, so they must
    // be set before the call.
    ZTUtilities::DoPopDialogAnim(dialog, [&done] { ++done; });
    EXPECT_EQ(label->getOpacity(), 0);
    // The start scale is 1.1 times the dialog's own: 0.5 * 1.1 = 0.55. It is set in the call
    // itself, before a frame has run.
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.55f);
    // The callback comes between 0.25 s and 0.35 s, and exactly once.
    step(0.25);
    EXPECT_EQ(done, 0);
    step(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.5f);
    EXPECT_EQ(label->getOpacity(), 180);
    // The button had 90 and its caption 60, but both end at 255; the label beside them gets its
    // 180 back.
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_EQ(caption->getOpacity(), 255);
    EXPECT_EQ(dialog->getOpacity(), 255) << "the node itself is not faded";
}

TEST_F(DialogKit, CloseFadesGrowsRunsTheCallbackAndRemovesTheDialog) {
    for (const bool scaleUp : {true, false}) {
        SCOPED_TRACE(scaleUp);
        engine::Node* dialog = engine::Node::create();
        engine::Label* label = engine::Label::create();
        dialog->addChild(label);
        scene()->addChild(dialog);
        // The reference keeps the dialog alive after it has left the scene, so its scale, label
        // and parent can still be read.
        engine::RefPtr<engine::Node> keep(dialog);
        int done = 0;
        // With scaleUp the dialog grows to 1.1 and leaves when that is done. Without it there is
        // no growth to wait for, so the callback and the removal come in the first frame.
        ZTUtilities::DoCloseDialogAnim(
            dialog, [&done] { ++done; }, 0.0f, scaleUp);
        if (scaleUp) {
            step(0.25);
            EXPECT_EQ(done, 0);
            step(0.1);
            EXPECT_FLOAT_EQ(dialog->getScale(), 1.1f);
            EXPECT_EQ(label->getOpacity(), 0);
        } else {
            step();
            EXPECT_FLOAT_EQ(dialog->getScale(), 1.0f);
            EXPECT_GT(label->getOpacity(), 200) << "leaving the scene stops the fade";
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
    // With a null dialog the callback is dropped too; the half second after it would be time
    // enough for it to run.
    ZTUtilities::DoCloseDialogAnim(
        nullptr, [] { FAIL(); }, 0.0f, true);
    step(0.5);
}

TEST_F(DialogKit, ChildrenAreListedDepthFirstAndHeldWhileListed) {
    engine::Node* root = engine::Node::create();
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < 4; ++i) {
        nodes.push_back(engine::Node::create());
    }
    // The tree is root with nodes 0 and 2, where 0 holds 1 and 2 holds 3. Depth first gives 0, 1,
    // 2, 3, while level by level would give 0, 2, 1, 3, so the expected order tells them apart.
    root->addChild(nodes[0]);
    nodes[0]->addChild(nodes[1]);
    root->addChild(nodes[2]);
    nodes[2]->addChild(nodes[3]);
    scene()->addChild(root);
    // The list takes one reference to each node and gives it back at the end of the inner block,
    // so a node removed during a walk over the list stays valid until the list goes.
    const unsigned held = nodes[1]->getReferenceCount();
    {
        const engine::RefVector<engine::Node> listed = ZTUtilities::GetAllChildren(root, true);
        EXPECT_EQ(std::vector<engine::Node*>(listed.begin(), listed.end()),
                  (std::vector<engine::Node*>{root, nodes[0], nodes[1], nodes[2], nodes[3]}));
        EXPECT_EQ(nodes[1]->getReferenceCount(), held + 1);
    }
    EXPECT_EQ(nodes[1]->getReferenceCount(), held);
    // The flag says whether the root is listed too: five nodes with it, four without.
    EXPECT_EQ(ZTUtilities::GetAllChildren(root, false).size(), 4u);
    EXPECT_EQ(ZTUtilities::GetAllChildren(nullptr, true).size(), 0u);
}

TEST_F(DialogKit, TheSemiBlackBackgroundCoversTheWindowAtOnceOrFadingIn) {
    engine::Node* dialog = engine::Node::create();
    scene()->addChild(dialog);
    // The opacity is cut to a whole number and not rounded: 220.7 becomes 220.
    engine::ColorLayer* now = ZTUtilities::AddSemiBlackBg(dialog, false, 220.7f);
    EXPECT_EQ(now->getOpacity(), 220);
    EXPECT_EQ(now->getContentSize(), engine::Director::getInstance()->getWinSize());
    // A second call adds another layer and does not replace the first, so the dialog has two
    // children at the end.
    engine::ColorLayer* fading = ZTUtilities::AddSemiBlackBg(dialog, true, 180.0f);
    EXPECT_EQ(fading->getOpacity(), 0);
    step(0.25);
    EXPECT_EQ(fading->getOpacity(), 180);
    EXPECT_EQ(dialog->getChildrenCount(), 2u);
}

TEST_F(DialogKit, TheShellPutsTheBackgroundAndTheKeptPopLayerUnderTheDialog) {
    // Fields left out keep their defaults, so {255.0f} changes the opacity alone and the pop layer
    // stays at z-order 0. kNoBackground leaves the pop layer as the one child.
    const struct {
        const char* name;
        DialogShell::Backdrop backdrop;
        int opacityAtOnce;  // -1: no background
        int popLayerZ;
    } cases[] = {
        {"usual", DialogShell::Backdrop(), 220, 0},
        {"opaque", {255.0f}, 255, 0},
        {"fading in, pop layer below", {220.0f, true, -1}, 0, -1},
        {"over its own background", {DialogShell::kNoBackground, false, -1}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* dialog = engine::Node::create();
        scene()->addChild(dialog);
        ZTPopLayer* pop = DialogShell::open(dialog, c.backdrop);
        ASSERT_TRUE(pop);
        EXPECT_EQ(dialog->getChildByName("popLayer"), pop);
        // A new pop layer is self-dismissing; the shell turns that off, so a tap beside the
        // buttons is swallowed and does not remove the layer.
        EXPECT_FALSE(pop->getIsSelfDismiss());
        EXPECT_EQ(pop->getLocalZOrder(), c.popLayerZ);
        const std::vector<engine::Node*> children = dialog->getChildren();
        EXPECT_EQ(children.size(), c.opacityAtOnce < 0 ? 1u : 2u);
        for (engine::Node* child : children) {
            if (child != pop) {
                // No frame has run since open(), so a background that fades in still reads 0.
                EXPECT_EQ(child->getOpacity(), c.opacityAtOnce);
            }
        }
        dialog->removeFromParent();
    }
}

TEST_F(DialogKit, TheShellClosesOnceWhateverIsTappedWhileTheDialogFades) {
    engine::Node* dialog = engine::Node::create();
    scene()->addChild(dialog);
    engine::ControlButton* first =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    engine::ControlButton* second =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    dialog->addChild(first);
    dialog->addChild(second);
    // The shell remembers that a close has begun, so the calls below have to go through this same
    // object for the second one to be refused.
    DialogShell shell;
    std::vector<std::string> calls;
    EXPECT_TRUE(shell.close(dialog, first, "sound/close_button.mp3", [&] {
        calls.push_back(dialog->getParent() ? "first, on the scene" : "first, gone");
    }));
    // A refused close leaves no trace: it returns false, plays no sound, drops its callback and
    // does not disable the button.
    EXPECT_FALSE(shell.close(dialog, second, "sound/button.mp3", [&] { calls.push_back("second"); }));
    EXPECT_FALSE(shell.beginClose());
    EXPECT_TRUE(shell.isClosing());
    EXPECT_FALSE(first->isEnabled()) << "the tapped button";
    EXPECT_TRUE(second->isEnabled());
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    EXPECT_EQ(sounds("sound/button.mp3"), 0u);
    // The dialog leaves the scene during the steps below and is asked for its parent afterwards,
    // so it is held here.
    engine::RefPtr<engine::Node> keep(dialog);
    // At 0.25 s the close is still running; the next 0.1 s takes it past its end.
    step(0.25);
    EXPECT_TRUE(calls.empty());
    step(0.1);
    EXPECT_EQ(calls, std::vector<std::string>{"first, on the scene"})
        << "the callback runs before the dialog leaves";
    EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace
