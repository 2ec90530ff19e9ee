// The shared helper's dialogs and their animations: the dark backgrounds, the pop-in and close, the
// appear, vanish, breath and fade animations, and adding to the running scene.

#include "toolkit/ZTUtilities.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/ZTUtils.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTPopLayer.h"

// --- dialogs and their animations ---------------------------------------------------------------------

namespace {

// Shared by the closing fade and growth and by both fades of the colour cover, so changing it
// retimes them together.
constexpr float kDialogAnimSeconds = 0.3f;
// The pop layer inside a colour pop layer.
constexpr int kColorPopTag = 10;

// A step that runs the callback, or does nothing for none.
engine::FiniteTimeAction* callStep(std::function<void()> callback) {
    // Invoking an empty std::function throws std::bad_function_call, so an empty lambda takes its
    // place and callers can build the same sequence with or without a callback.
    return engine::Call::create(callback ? std::move(callback) : [] {});
}

// Each node from 0 back to its opacity over the duration; buttons and their captions to full when
// asked.
void fadeBack(const engine::RefVector<engine::Node>& nodes, float delay, float duration, bool buttonsWhole) {
    for (engine::Node* node : nodes) {
        // Read before the node is zeroed, because this value is where the fade ends. The nodes
        // should therefore hold their resting opacity when this function is called.
        const uint8_t opacity = node->getOpacity();
        node->setOpacity(0);
        // A caption is recognised by its direct parent being a button; a node without a parent
        // simply fails the cast. With buttonsWhole set, a button at 120 ends at full opacity,
        // while a plain node at 120 returns to 120.
        const bool whole = buttonsWhole && (dynamic_cast<const engine::ControlButton*>(node) ||
                                            dynamic_cast<const engine::ControlButton*>(node->getParent()));
        node->runAction(engine::Sequence::create(
            {engine::Delay::create(delay),
             whole ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(duration))
                   : engine::FadeTo::create(duration, opacity)}));
    }
}

void fadeOut(const engine::RefVector<engine::Node>& nodes, float duration) {
    for (engine::Node* node : nodes) {
        node->runAction(engine::FadeOut::create(duration));
    }
}

}  // namespace

engine::ColorLayer* ZTUtilities::AddSemiBlackBg(engine::Node* node, bool fade, float opacity) {
    return ZTUtils::AddSemiBlackBg(node, fade, opacity);
}

engine::RefVector<engine::Node> ZTUtilities::GetAllChildren(engine::Node* node, bool includeSelf) {
    return ZTUtils::GetAllChildren(node, includeSelf);
}

void ZTUtilities::DoPopDialogAnim(engine::Node* node, std::function<void()> callback) {
    ZTUtils::DoPopDialogAnim(node, std::move(callback));
}

// With scaleUp the delay starts after the 0.3 second growth, so a delay of 0.2 runs the callback
// at 0.5 seconds. Without it the callback runs at 0.2, and the delay must be at least 0.3 for the
// children's fades to finish before the node goes.
void ZTUtilities::DoCloseDialogAnim(engine::Node* node, std::function<void()> callback, float delay,
                                    bool scaleUp) {
    if (!node) {
        return;
    }
    fadeOut(GetAllChildren(node, false), kDialogAnimSeconds);
    std::vector<engine::FiniteTimeAction*> steps;
    if (scaleUp) {
        // Relative to the present scale, so a dialog shown at 0.8 grows to 0.88.
        steps.push_back(engine::ScaleTo::create(kDialogAnimSeconds, node->getScale() * 1.1f));
    }
    steps.push_back(engine::Delay::create(delay));
    // The callback comes before RemoveSelf, so the dialog is still in place while it runs.
    steps.push_back(callStep(std::move(callback)));
    steps.push_back(engine::RemoveSelf::create());
    node->runAction(engine::Sequence::create(steps));
}

// The fade and the growth share the same delay and duration, so they end together. During the
// delay the node already has its start scale but is at opacity 0.
void ZTUtilities::DoAppearAnim(engine::Node* node, float delay, float duration, float startScale) {
    if (!node) {
        return;
    }
    fadeBack(GetAllChildren(node, true), delay, duration, true);
    // The scale must be read before startScale overwrites it, since it is the size the animation
    // returns to.
    const float scale = node->getScale();
    node->setScale(startScale);
    node->runAction(
        engine::Sequence::create({engine::Delay::create(delay), engine::ScaleTo::create(duration, scale)}));
}

void ZTUtilities::DoVanishAnim(engine::Node* node, float delay, float duration, float endScale, bool remove) {
    ZTUtils::DoVanishAnim(node, delay, duration, endScale, remove);
}

void ZTUtilities::DoBreathAnim(engine::Node* node, float duration, float scale) {
    ZTUtils::DoBreathAnim(node, duration, scale);
}

// The cover is black and starts fully transparent. With no parent it is returned unattached, and
// the caller has to add it to a node.
engine::ColorLayer* ZTUtilities::addColorPopLayer(engine::Node* parent, float opacity, const engine::Vec2&,
                                                  int z) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ColorLayer* cover =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), window.width, window.height);
    // Clamping comes before the cast because converting a float outside the range of uint8_t is
    // undefined; 300 becomes 255 and -5 becomes 0.
    cover->runAction(
        engine::FadeTo::create(kDialogAnimSeconds, static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f))));
    cover->setPosition(engine::Vec2(0.0f, 0.0f));
    if (parent) {
        parent->addChild(cover, z);
    }
    ZTUI::ZTPopLayer* blocker = ZTUI::ZTPopLayer::create();
    blocker->setIsSelfDismiss(false);
    // The z of -1 puts the pop layer behind content added to the cover at 0 or above, and the tag
    // is how removeColorPopLayer finds it.
    cover->addChild(blocker, -1, kColorPopTag);
    return cover;
}

void ZTUtilities::removeColorPopLayer(engine::ColorLayer* colorLayer) {
    if (!colorLayer) {
        return;
    }
    // The pop layer goes at once, while the cover takes another 0.3 seconds to fade and then
    // removes itself. Content still attached to the cover leaves the scene with it, so callers
    // should not go on using either afterwards.
    colorLayer->removeChildByTag(kColorPopTag, true);
    colorLayer->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kDialogAnimSeconds, 0), engine::RemoveSelf::create()}));
}

// The flag is set node by node because it governs only how a node passes opacity to its own
// children; one node left out would break the chain beneath it.
void ZTUtilities::recourseCascadeOpacityEnabled(engine::Node* node, bool enabled) {
    for (engine::Node* each : GetAllChildren(node, true)) {
        each->setCascadeOpacityEnabled(enabled);
    }
}

// Only the descendants are animated, not the node itself. Fading in brings buttons and their
// captions to full opacity.
void ZTUtilities::NodeFadeAnim(float duration, engine::Node* node, bool fadeIn, std::function<void()>) {
    if (fadeIn) {
        fadeBack(GetAllChildren(node, false), 0.0f, duration, true);
    } else {
        fadeOut(GetAllChildren(node, false), duration);
    }
}

// Unlike NodeFadeAnim, this treats buttons like other nodes, so one dimmed to 128 comes back at
// 128.
void ZTUtilities::NodePlayFadeIn(engine::Node* node, float duration) {
    fadeBack(GetAllChildren(node, false), 0.0f, duration, false);
}

void ZTUtilities::NodePlayFadeOut(engine::Node* node, float duration) {
    fadeOut(GetAllChildren(node, false), duration);
}

// False means that the node was not attached, either because it is null or because no scene is
// running, and that it is still the caller's to deal with.
bool ZTUtilities::addToRunningScene(engine::Node* node, int z) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!node || !scene) {
        return false;
    }
    scene->addChild(node, z);
    return true;
}

void ZTUtilities::ShowTipDialog(int type) {
    // A null dialog or a missing scene is caught by addToRunningScene, and the result is dropped,
    // so in those cases nothing appears and the caller is not told.
    addToRunningScene(UI_Creator::createCommonTipDialog(type));
}
