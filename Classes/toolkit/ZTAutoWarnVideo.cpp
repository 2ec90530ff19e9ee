/*
 * Slides a bar with a play button in from the right edge of the window, above the scenes, and out
 * again. Showing and removing both go through the scheduler: the public call checks root_ and
 * schedules, and the underscored method checks again and acts. root_ and bar_ are set once the bar
 * is attached and cleared after it has slid out, so root_ also tells whether a bar is up.
 * visitNode serves the shortcut dialog as well.
 */
#include "toolkit/ZTAutoWarnVideo.h"

#include <limits>
#include <utility>

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Sprite.h"
#include "services/GameSharedService.h"
#include "toolkit/OverlayRoot.h"

ZTAutoWarnVideo* ZTAutoWarnVideo::m_pInstance = nullptr;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("ZTAutoWarnVideo", engine::ProcessState::Stage::Managers, [] {
        // Clears the static pointer before releasing the bar it held.
        if (ZTAutoWarnVideo* bar = std::exchange(ZTAutoWarnVideo::m_pInstance, nullptr)) {
            bar->release();
        }
    });
}  // namespace

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr int kRootZOrder = 1;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

}  // namespace

ZTAutoWarnVideo::~ZTAutoWarnVideo() {
    // The scheduled calls capture this object and must not run after it is gone.
    scheduler()->unscheduleAllForTarget(this);
}

void ZTAutoWarnVideo::showWarnVideo() {
    if (root_) {
        return;
    }
    scheduler()->scheduleOnce([this](float dt) { _showWarnVideo(dt); }, this, 0.0f, "_showWarnVideo");
}

void ZTAutoWarnVideo::_showWarnVideo(float /*dt*/) {
    // Several requests may come before the scheduled call runs, so root_ is tested here as well.
    if (manuallyClosed_ || root_) {
        return;
    }
    // Without a notification root there is nothing above the scenes to carry the bar.
    engine::Node* carrier = GameSharedService::getGameInstance()->getNotificationRootNode();
    if (carrier == nullptr) {
        return;
    }
    engine::Sprite* bar = engine::Sprite::create("awv/bar.png");
    if (bar == nullptr) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size barSize = bar->getContentSize();
    engine::Node* root = engine::Node::create();

    bar->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    // Anchored at its right edge, the bar starts just outside the window and moves in by its own
    // width. With a window 640 wide and a bar of 150, the right edge goes from 790 to 640 and the
    // left edge from 640 to 490.
    bar->setPosition(engine::Vec2(window.width + barSize.width, window.height * 0.5f));
    bar->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(-barSize.width, 0.0f)));
    root->addChild(bar);

    // Placed in the bar's own coordinates, 24 right of its middle: at 99 for a bar 150 wide. Being
    // children of the bar, the button and the highlight slide with it.
    if (engine::Menu* play = overlayroot::menuOf(
            "awv/f1.png", "awv/f2.png", [this](engine::Ref* sender) { menuPlayVideoCallback(sender); },
            engine::Vec2(barSize.width * 0.5f + 24.0f, barSize.height * 0.5f))) {
        bar->addChild(play);
    }
    if (engine::Sprite* highlight = engine::Sprite::create("awv/bar1.png")) {
        highlight->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        highlight->setPosition(engine::Vec2(0.0f, 0.0f));
        highlight->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeIn::create(0.2f), engine::FadeOut::create(0.2f)})));
        bar->addChild(highlight);
    }
    // The bar has a close button, but it is kept hidden.
    if (engine::Menu* close = overlayroot::menuOf(
            "awv/x1.png", "awv/x2.png", [this](engine::Ref* sender) { menuCloseCallback(sender); },
            engine::Vec2(142.0f, 127.0f))) {
        bar->addChild(close);
        close->setVisible(false);
    }

    // Comes after the last addChild, since nodes added later would keep their own global order.
    ZTAutoWarnVideo::visitNode(root);
    overlayroot::attach(root, carrier, kRootZOrder);
    root_ = root;
    bar_ = bar;
}

void ZTAutoWarnVideo::removeWarn() {
    if (!root_) {
        return;
    }
    scheduler()->scheduleOnce([this](float dt) { _removeWarnSchedule(dt); }, this, 0.0f,
                              "_removeWarnSchedule");
}

void ZTAutoWarnVideo::_removeWarnSchedule(float /*dt*/) {
    engine::Sprite* bar = bar_.get();
    // The bar may have gone since the request, so both pointers are checked before it is moved.
    if (!root_ || bar == nullptr) {
        return;
    }
    const float width = bar->getContentSize().width;
    // The root comes down after the move, so the bar is seen leaving. Until then root_ stays set,
    // and a call to showWarnVideo during these 0.4 s does nothing.
    bar->runAction(engine::Sequence::create({engine::MoveBy::create(kSlideSeconds, engine::Vec2(width, 0.0f)),
                                             engine::Call::create([this] { _removeWarn(); })}));
}

void ZTAutoWarnVideo::_removeWarn() {
    // Kept in a local, because the reset empties root_ before takeDown gets the node.
    engine::Node* root = root_.get();
    root_.reset();
    bar_.reset();
    overlayroot::takeDown(root);
}

void ZTAutoWarnVideo::menuPlayVideoCallback(engine::Ref* /*sender*/) {}

void ZTAutoWarnVideo::menuCloseCallback(engine::Ref* /*sender*/) {
    removeWarn();
}

void ZTAutoWarnVideo::visitNode(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    // Gives the node and, by recursion, its whole subtree the largest float as global order.
    // Children need it too, as each node carries its own value.
    node->setGlobalZOrder(std::numeric_limits<float>::max());
    for (engine::Node* child : node->getChildren()) {
        visitNode(child);
    }
}
