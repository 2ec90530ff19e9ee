/*
 * Shows a path of stations with a marker that moves one station forward, then waits for a touch or
 * a timeout to close. Init reads the day and the play count, asks dailygift for the matching path
 * and builds the picture from it. After that control runs in a chain: the pop animation ends in
 * BgFadeFinishCall, the marker's move ends in moveEnd, and from there the touch listener and
 * update may call removeLayer. The flags arrived_ and closing_ mark these phases, and the delegate
 * is told when the closing animation is over.
 */
#include "ingame/DailyGiftLayer.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "app/DailyGiftPath.h"
#include "app/GameConstants.h"
#include "app/ZTUtils.h"
#include "engine/actions/Call.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "ingame/DailyGiftDelegate.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kTitleWidth = 320.0f;
constexpr const char* kShake = "doudong02B";

// Falls back to an empty sprite when the picture cannot be made, so callers can place and add the
// result without a null check.
engine::Sprite* picture(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::create(name);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Vec2 at(const dailygift::Station& station) {
    return engine::Vec2(station.x, station.y);
}

}  // namespace

DailyGiftLayer* DailyGiftLayer::create(DailyGiftDelegate* delegate) {
    // The delegate is set after init has run, so init must not rely on it. When init fails there
    // is no layer, and the delegate is not told.
    DailyGiftLayer* layer = engine::createObject<DailyGiftLayer>();
    if (layer) {
        layer->delegate_ = delegate;
    }
    return layer;
}

bool DailyGiftLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Fills both members by reference; the path, the icons and the chest below all depend on them.
    ZTUtilities::DailyGiftGetDayTimes(day_, play_);
    const std::optional<dailygift::Path> road = dailygift::pathFor(day_, play_);
    // A day and play count without a path make init fail, and create then returns null. The check
    // stands before update is scheduled and before any node is built.
    if (!road) {
        return false;
    }
    stations_ = static_cast<int>(road->stations.size());
    offset_ = road->offset;
    scheduleUpdate();

    const engine::Size window = kSizeDevice;
    setContentSize(window);
    DialogShell::Backdrop backdrop;
    backdrop.popLayerZ = -1;
    DialogShell::open(this, backdrop);

    engine::NineSliceSprite* panel = engine::NineSliceSprite::create(UI_RES_DIALOG);
    panel->setContentSize(engine::Size(620.0f, 620.0f));
    panel->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(panel, 1);
    const engine::Size size = panel->getContentSize();

    engine::Sprite* ribbon = picture("daily/sidai.png");
    ribbon->setPosition(size.width / 2.0f, size.height - 10.0f);
    panel->addChild(ribbon, 2);
    const engine::Size band = ribbon->getContentSize();
    engine::Node* title = nullptr;
    // The title is either a localised picture or a text label; both end up in the same Node
    // pointer and share the placing below.
    if (ZTUtilities::checkUsePic()) {
        title = picture(LocalizedMgr::getLocalizedFile("daily/ziti.png"));
    } else {
        engine::Label* text = UIResMgr::creatFontLabel("daily_ziti", 42, 0, white_color, outline_color, 2,
                                                       shadow_color, engine::Size(0.0f, -1.0f));
        // Just a text of 320 or wider is scaled; a shorter one keeps its font size.
        if (text->getContentSize().width >= kTitleWidth) {
            ZTUtils::ScaleLabel(text, kTitleWidth);
        }
        title = text;
    }
    title->setPosition(band.width / 2.0f, band.height / 2.0f + 7.0f);
    ribbon->addChild(title);

    engine::NineSliceSprite* inner = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    inner->setContentSize(engine::Size(540.0f, 500.0f));
    inner->setPosition(size.width / 2.0f, 300.0f);
    panel->addChild(inner);
    engine::Sprite* grass = picture("daily/caodi.png");
    grass->setScale(1.1f);
    grass->setPosition(270.0f, 250.0f);
    inner->addChild(grass);

    path_ = picture(road->image);
    // Anchored at the bottom middle, so the path grows upwards from y 140 whatever the height of
    // its picture.
    path_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    path_->setPosition(size.width / 2.0f, 140.0f);
    panel->addChild(path_);
    // Station 0 gets no icon. Icon k stands for play offset_ + k - 1 and is bright when that play
    // is already behind the player. With offset_ 0 and play_ 2, icons 1 and 2 are bright and icon
    // 3 is dim until the marker reaches it.
    for (int k = 1; k < stations_; ++k) {
        const bool passed = offset_ + k - 1 < play_;
        engine::Sprite* icon = picture(fmt::format(passed ? "daily/{}.png" : "daily/{}_1.png", k));
        // moveEnd finds the icon again by this tag.
        icon->setTag(k);
        icon->setPosition(at(road->stations[static_cast<size_t>(k)]));
        path_->addChild(icon);
    }
    marker_ = picture("daily/fubiao.png");
    marker_->setPosition(at(road->stations[static_cast<size_t>(road->from)]) + engine::Vec2(0.0f, 35.0f));
    // The stop is the station after the start, so the path must hold an entry at from + 1. Both
    // points are raised by 35 to keep the marker above the icon.
    target_ = at(road->stations[static_cast<size_t>(road->from + 1)]) + engine::Vec2(0.0f, 35.0f);
    path_->addChild(marker_, 5);

    chest_ = engine::SkeletonNode::create("spines/BOX.json", "spines/BOX.atlas", 0.43f);
    chest_->playAnimation(0, "daiji02B", true);
    // The chest stands at the last station, 10 lower than the station's point.
    chest_->setPosition(at(road->stations.back()) - engine::Vec2(0.0f, 10.0f));
    path_->addChild(chest_);
    shake_ = dailygift::giftDue(day_, play_);

    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // The touch is claimed in every phase, but it closes the layer only once the marker has
    // arrived; earlier touches are just swallowed.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        if (arrived_) {
            removeLayer();
        }
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, this);

    // The marker starts when this animation calls back, so the move is not lost behind the
    // opening.
    ZTUtilities::DoPopDialogAnim(this, [this] { BgFadeFinishCall(); });
    return true;
}

void DailyGiftLayer::BgFadeFinishCall() {
    marker_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(1.2f, target_), engine::Call::create([this] { moveEnd(); })}));
}

void DailyGiftLayer::moveEnd() {
    // Opens the way for the touch listener and for the timers in update; both timers start again
    // from zero here.
    arrived_ = true;
    shakeTimer_ = 0.0f;
    elapsed_ = 0.0f;
    // The jump has no displacement, so the marker hops 40 high on the spot, once every 0.6
    // seconds.
    marker_->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.6f, engine::Vec2(), 40.0f, 1)));
    // The inverse of the icon rule in init: with play_ 2 and offset_ 0 it gives 3, the first icon
    // that was still dim.
    const int reached = play_ - offset_ + 1;
    // There may be no child with this tag; the cast then gives null and nothing is lit.
    if (auto* icon = dynamic_cast<engine::Sprite*>(path_->getChildByTag(reached))) {
        // A missing picture keeps the dim one.
        icon->setTexture(fmt::format("daily/{}.png", reached));
    }
    if (shake_) {
        chest_->playAnimation(0, kShake, false);
    }
}

void DailyGiftLayer::update(float dt) {
    // Time before the arrival does not count towards closing, and once the closing has begun
    // neither timer runs on.
    if (!arrived_ || closing_) {
        return;
    }
    elapsed_ += dt;
    // Checked before the shaking, so no new shake starts in the frame that closes the layer.
    if (elapsed_ >= closeDelay_) {
        removeLayer();
        return;
    }
    if (!shake_) {
        return;
    }
    shakeTimer_ += dt;
    if (shakeTimer_ >= nextShake_) {
        shakeTimer_ = 0.0f;
        // A new random pause after each shake: a unit() of 0.5 gives 2.5 + 1.5 = 4 seconds.
        nextShake_ = 2.5f + 3.0f * static_cast<float>(engine::Random::getInstance()->unit());
        chest_->playAnimation(0, kShake, false);
    }
}

void DailyGiftLayer::removeLayer() {
    // A touch and the timeout can both arrive here; the flag makes the second one do nothing, so
    // the closing animation starts once.
    if (closing_) {
        return;
    }
    closing_ = true;
    ZTUtilities::DoCloseDialogAnim(
        this, [this] { ExitFinishCall(); }, 0.0f, true);
}

void DailyGiftLayer::ExitFinishCall() {
    // The member is cleared before the call, so the delegate hears of the closing once even if
    // this runs again, and the local copy is used for the call itself.
    DailyGiftDelegate* delegate = delegate_;
    delegate_ = nullptr;
    if (delegate) {
        delegate->DailyGiftCloseCall();
    }
}
