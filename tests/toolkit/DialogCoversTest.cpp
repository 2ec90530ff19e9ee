// The covers and animations screens put on nodes: the tutorial's colour pop layer, the close of a
// dialog with its notification, appear, vanish, breath and the fades, and the modal layer's other forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/Backdrop.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/VoDialog.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;
using ZTUI::ZTPopLayer;

// Tests put a backdrop layer on the scene first and their cover after it. A tap that the backdrop
// claims was let through by the cover, and a tap it does not claim was blocked.
class DialogCovers : public GameFixture {
protected:
    engine::Layer* addBackdrop() { return testsupport::Backdrop::addTo(scene()); }
    // This sends a real tap each time it is called, so it can also set off whatever lies at (300,
    // 300).
    bool reachesBackdrop(const engine::Layer* backdrop) {
        return testsupport::Backdrop::claimedBy(tap(engine::Vec2(300, 300)), backdrop);
    }
    static engine::ControlButton* button() {
        return engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    }
};

TEST_F(DialogCovers, AColourPopLayerBlocksTapsUntilItIsRemovedAndThenFadesOut) {
    engine::Layer* backdrop = addBackdrop();
    // Held, so that the removed cover can still be asked where it is.
    const engine::RefPtr<engine::ColorLayer> cover(
        ZTUtilities::addColorPopLayer(scene(), 160.0f, engine::Vec2(40, 40), 50));
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->getParent(), scene());
    EXPECT_EQ(cover->getLocalZOrder(), 50);
    EXPECT_EQ(cover->getPosition(), engine::Vec2()) << "whatever the point";
    EXPECT_EQ(cover->getContentSize(), engine::Director::getInstance()->getWinSize());
    // The cover starts fully transparent and reaches the requested 160 within 0.3 s.
    EXPECT_EQ(cover->getOpacity(), 0);
    step(0.3);
    EXPECT_EQ(cover->getOpacity(), 160);
    EXPECT_FALSE(reachesBackdrop(backdrop));
    step(2.0);
    EXPECT_FALSE(reachesBackdrop(backdrop)) << "it stays";

    ZTUtilities::removeColorPopLayer(cover.get());
    // The fade still has 0.3 s to run, but blocking ends with the call itself, so the player does
    // not wait for the animation.
    EXPECT_TRUE(reachesBackdrop(backdrop)) << "taps pass in the same frame";
    // Halfway through, the cover is still a child of the scene and partly faded; the second 0.15 s
    // completes the fade and takes it off.
    step(0.15);
    EXPECT_EQ(cover->getParent(), scene());
    EXPECT_LT(cover->getOpacity(), 160);
    step(0.15);
    EXPECT_EQ(cover->getParent(), nullptr);
    // A null cover is accepted and nothing happens.
    ZTUtilities::removeColorPopLayer(nullptr);
}

TEST_F(DialogCovers, ADialogsCloseGrowsFadesCallsBackThenLeavesAndAnnouncesIt) {
    // The dialog is made with new and init(), and autorelease() gives up the creator's reference,
    // so the scene has to take it before the next step.
    auto* dialog = new VoDialog();
    dialog->init();
    dialog->autorelease();
    engine::Label* label = engine::Label::create();
    // A value other than 255 shows that the fade starts from the label's own opacity.
    label->setOpacity(180);
    dialog->addChild(label);
    scene()->addChild(dialog);
    step();

    std::vector<std::string> order;
    // The vector is declared before the subscription whose handler writes to it, so it is
    // destroyed after it.
    engine::Subscription closed = engine::NotificationCenter::getInstance()->subscribe(
        EVENT_DIALOG_CLOSE, [&order](void*) { order.push_back("closed"); });
    ZTUtilities::DoCloseDialogAnim(
        dialog, [&order] { order.push_back("callback"); }, 0.0f, true);
    // Half of the 0.3 s animation: the dialog is between its own scale and 1.1 times that, and
    // neither the callback nor the notification has come yet.
    step(0.15);
    EXPECT_GT(dialog->getScale(), 1.0f);
    EXPECT_LT(dialog->getScale(), 1.1f);
    EXPECT_LT(label->getOpacity(), 180);
    EXPECT_TRUE(order.empty());
    step(0.15);
    // The callback runs while the close is being finished and the notification follows when the
    // dialog leaves its parent, so code in the callback runs ahead of the EVENT_DIALOG_CLOSE
    // subscribers.
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "closed"}));
    EXPECT_FALSE(screenShows("VoDialog"));
}

TEST_F(DialogCovers, AnAppearStartsFromItsScaleAndBringsButtonsBackWhole) {
    engine::Node* panel = engine::Node::create();
    // The scale and the opacities set up here are what the panel and its label have to return to,
    // so they differ from the defaults of 1 and 255.
    panel->setScale(0.8f);
    panel->setOpacity(200);
    engine::Label* label = engine::Label::create();
    label->setOpacity(150);
    panel->addChild(label);
    engine::ControlButton* play = button();
    engine::Label* caption = engine::Label::create();
    // The caption's 10 is not restored: a button and what is on it end at 255, while the plain
    // label gets its own 150 back.
    caption->setOpacity(10);
    play->addChild(caption);
    panel->addChild(play);
    scene()->addChild(panel);

    // The delay is 0.5 s, the animation 0.25 s and the start scale 0.805. That is so close to the
    // panel's 0.8 that treating nearly equal scales as the same would skip the start value.
    ZTUtilities::DoAppearAnim(panel, 0.5f, 0.25f, 0.805f);
    EXPECT_FLOAT_EQ(panel->getScale(), 0.805f) << "the start scale, however close";
    step(0.5);
    // When the delay ends the label is still transparent, so the content does not show before the
    // animation begins.
    EXPECT_EQ(label->getOpacity(), 0);
    step(0.25);
    EXPECT_FLOAT_EQ(panel->getScale(), 0.8f);
    EXPECT_EQ(panel->getOpacity(), 200);
    EXPECT_EQ(label->getOpacity(), 150);
    EXPECT_EQ(play->getOpacity(), 255);
    EXPECT_EQ(caption->getOpacity(), 255);
}

TEST_F(DialogCovers, AVanishWithoutRemovalLeavesTheNodeHiddenAtItsEndScale) {
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        // Held, so that a removed badge can still be looked at.
        const engine::RefPtr<engine::Node> badge(engine::Node::create());
        engine::Label* label = engine::Label::create();
        badge->addChild(label);
        scene()->addChild(badge.get());
        // After a delay of 0.1 s the badge shrinks to a scale of 0.2 over 0.3 s; the last argument
        // chooses between taking it off its parent and keeping it hidden.
        ZTUtilities::DoVanishAnim(badge.get(), 0.1f, 0.3f, 0.2f, remove);
        step(0.1);
        EXPECT_EQ(label->getOpacity(), 255) << "the delay first";
        step(0.3);
        // With remove false the badge stays on the scene and is made invisible; with remove true
        // it leaves the scene and its visible flag is not touched.
        EXPECT_EQ(badge->getParent() == scene(), !remove);
        EXPECT_EQ(badge->isVisible(), remove) << "hidden when kept";
        EXPECT_FLOAT_EQ(badge->getScale(), 0.2f);
        EXPECT_EQ(label->getOpacity(), 0);
        // Unlike the pop-in and the fades, a vanish also fades the node itself, so a badge that is
        // kept needs its opacity and scale set again before it can be shown.
        EXPECT_EQ(badge->getOpacity(), 0);
    }
    // All three animations accept a null node and simply return.
    ZTUtilities::DoVanishAnim(nullptr, 0.0f, 0.1f, 0.0f, true);
    ZTUtilities::DoAppearAnim(nullptr, 0.0f, 0.1f, 0.0f);
    ZTUtilities::DoBreathAnim(nullptr, 0.1f, 1.0f);
}

TEST_F(DialogCovers, ABreathGoesToItsScaleAndBackForever) {
    engine::Node* icon = engine::Node::create();
    icon->setScale(0.5f);
    scene()->addChild(icon);
    // The time is for one direction, so a full breath from 0.5 to 0.6 and back takes 0.8 s. The
    // scale at the moment of the call is the one it returns to.
    ZTUtilities::DoBreathAnim(icon, 0.4f, 0.6f);
    // Several rounds show that the action repeats and that the scale does not drift from round to
    // round.
    for (int round = 0; round < 3; ++round) {
        step(0.4);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.6f);
        step(0.4);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    }
}

TEST_F(DialogCovers, TheFadesActOnTheDescendantsOnly) {
    // The two ways in differ on buttons: NodeFadeAnim brings the caption to 255, while
    // NodePlayFadeIn gives it back its own 60. The label returns to its 120 in both. The callbacks
    // passed to NodeFadeAnim are FAIL(), so the test also holds that they do not run.
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*run)(engine::Node*);
        uint8_t label, caption;
    } cases[] = {
        {"NodeFadeAnim in", [](engine::Node* n) { ZTUtilities::NodeFadeAnim(0.2f, n, true, [] { FAIL(); }); },
         120, 255},
        {"NodeFadeAnim out",
         [](engine::Node* n) { ZTUtilities::NodeFadeAnim(0.2f, n, false, [] { FAIL(); }); }, 0, 0},
        {"NodePlayFadeIn", [](engine::Node* n) { ZTUtilities::NodePlayFadeIn(n, 0.2f); }, 120, 60},
        {"NodePlayFadeOut", [](engine::Node* n) { ZTUtilities::NodePlayFadeOut(n, 0.2f); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* panel = engine::Node::create();
        panel->setOpacity(90);
        engine::Label* label = engine::Label::create();
        label->setOpacity(120);
        panel->addChild(label);
        engine::ControlButton* play = button();
        engine::Label* caption = engine::Label::create();
        caption->setOpacity(60);
        play->addChild(caption);
        panel->addChild(play);
        scene()->addChild(panel);
        c.run(panel);
        step(0.2);
        EXPECT_EQ(panel->getOpacity(), 90) << "the node itself is left alone";
        EXPECT_EQ(label->getOpacity(), c.label);
        EXPECT_EQ(caption->getOpacity(), c.caption);
        // The panel is taken off so that the next case works with its own nodes alone.
        panel->removeFromParent();
    }
}

TEST_F(DialogCovers, CascadingOpacityReachesEveryDescendant) {
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    ZTUtilities::recourseCascadeOpacityEnabled(root, true);
    for (const engine::Node* each : {root, child, grandchild}) {
        EXPECT_TRUE(each->isCascadeOpacityEnabled());
    }
    // Switching it off starts at the given node and goes down, so the parent above keeps its
    // setting.
    ZTUtilities::recourseCascadeOpacityEnabled(child, false);
    EXPECT_TRUE(root->isCascadeOpacityEnabled());
    EXPECT_FALSE(grandchild->isCascadeOpacityEnabled());
    ZTUtilities::recourseCascadeOpacityEnabled(nullptr, true);
}

TEST_F(DialogCovers, APopLayerOfChildrenHoldsThemUpToTheFirstNullAndLetsTapsThrough) {
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    engine::Node* c = engine::Node::create();
    // The first null ends the list: a and b become children, and c after it is left out. That
    // leaves c free to be the child of the next layer.
    ZTPopLayer* three = ZTPopLayer::create(a, b, static_cast<engine::Node*>(nullptr), c);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->getChildren(), (std::vector<engine::Node*>{a, b}));
    ZTPopLayer* one = ZTPopLayer::create(c);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->getChildren(), (std::vector<engine::Node*>{c}));
    EXPECT_TRUE(one->getIsSelfDismiss());

    engine::Layer* backdrop = addBackdrop();
    // This layer is self-dismissing by its flag, yet the tap goes past it to the backdrop.
    scene()->addChild(one);
    step();
    EXPECT_TRUE(reachesBackdrop(backdrop)) << "these forms register no touch listener";
}

TEST_F(DialogCovers, ATitledPopLayerCarriesItsBackgroundTitleButtonsAndIcon) {
    engine::Scene* running = scene();
    // Held, with its background, so that both can still be asked where they are once closed.
    const engine::RefPtr<ZTPopLayer> layer(ZTPopLayer::create("bg/bg1.jpg", running, UI_RES_TITLE,
                                                              UI_RES_CLOSE, UI_RES_CLOSE, UI_RES_CLOSE,
                                                              UI_RES_CLOSE, "UI/start/jinbi.png"));
    ASSERT_TRUE(layer);
    const engine::RefPtr<engine::Sprite> background(layer->getBackgroundSprite());
    ASSERT_TRUE(background);
    // The background is put on the scene passed in and not on the layer, so it is there before the
    // layer is added and has to be taken off separately when the layer closes.
    EXPECT_EQ(background->getParent(), running);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(background->getPosition(), engine::Vec2(window.width / 2, window.height / 2));
    EXPECT_FLOAT_EQ(background->getScale(), ZTUtilities::calculateFillScaleTimes(kSizeDevice));
    EXPECT_FALSE(layer->getIsSelfDismiss()) << "its buttons close it";
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    // The title bar is the layer's one direct child; the buttons and the icon hang on it.
    engine::Node* title = layer->getChildren().front();
    // Two one-item menus and the icon.
    EXPECT_EQ(title->getChildrenCount(), 3u);
    // The menus are counted by type, since the title's children also include the icon.
    size_t menus = 0;
    for (engine::Node* child : title->getChildren()) {
        menus += dynamic_cast<engine::Menu*>(child) ? 1 : 0;
    }
    EXPECT_EQ(menus, 2u);

    running->addChild(layer.get());
    step();
    // The buttons share one picture, so the tap looks for UI_RES_CLOSE; the step after it lets the
    // close take effect.
    ASSERT_TRUE(engine::ScreenText::tapPicture(UI_RES_CLOSE).node);
    step();
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(background->getParent(), nullptr) << "the background goes with the layer";

    ZTPopLayer* bare = ZTPopLayer::create("bg/bg1.jpg", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          "UI/start/jinbi.png");
    ASSERT_TRUE(bare);
    // Without a scene the layer keeps the background as its own child and centres it by
    // kSizeDevice, not by the window as above.
    EXPECT_EQ(bare->getBackgroundSprite()->getParent(), bare);
    EXPECT_EQ(bare->getBackgroundSprite()->getPosition(),
              engine::Vec2(kSizeDevice.width / 2, kSizeDevice.height / 2));
    EXPECT_EQ(bare->getChildrenCount(), 1u) << "no icon without a title";
    // With no buttons to close it, the layer stays self-dismissing, unlike the titled one.
    EXPECT_TRUE(bare->getIsSelfDismiss());
}

}  // namespace
