/*
 * Shows a praise picture over a dark cover and closes on a touch. init() builds it and starts a
 * one-second timer, onEnter() plays the sound, and the touch handlers lead to close() once
 * closeEnabled_ is set. close() itself does not look at that flag; it informs the delegate first
 * and removes the layer last.
 */
#include "ingame/GuidePraiseLayer.h"

#include <string>

#include "app/GameConstants.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Sprite.h"
#include "ingame/GuidePraiseDelegate.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

GuidePraiseLayer* GuidePraiseLayer::create(PraiseType type) {
    return engine::createObject<GuidePraiseLayer>(type);
}

bool GuidePraiseLayer::init(PraiseType type) {
    if (!Layer::init()) {
        return false;
    }
    type_ = type;
    addChild(engine::ColorLayer::create(engine::Color4B(0, 0, 0, 150)));

    const std::string picture = type_ == kPraise1 ? "guide/hua1.png" : "guide/hua0.png";
    engine::Sprite* praise = engine::Sprite::create(LocalizedMgr::getLocalizedFile(kImagePrefix + picture));
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    praise->setPosition(director->getVisibleOrigin() +
                        engine::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    // Grows from 0.1 to 1.3, dips to 1.1 and rests at 1.2 after 0.4 s, before touches can close
    // the layer.
    praise->setScale(0.1f);
    praise->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.3f), engine::ScaleTo::create(0.1f, 1.1f),
                                  engine::ScaleTo::create(0.1f, 1.2f)}));
    addChild(praise);

    setTouchEnabled(true);
    setSwallowsTouches(true);
    runAction(engine::Sequence::create(
        {engine::Delay::create(1.0f), engine::Call::create([this] { closeEnabled_ = true; })}));
    return true;
}

void GuidePraiseLayer::onEnter() {
    Layer::onEnter();
    ZTUtilities::playEffect(type_ == kPraise1 ? "sound/guide1.mp3" : "sound/guide0.mp3");
}

bool GuidePraiseLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claiming the touch is what makes onTouchEnded() come for it.
    return true;
}

void GuidePraiseLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // Checked at release, so a touch begun at 0.9 s and lifted at 1.1 s closes the layer.
    if (closeEnabled_) {
        close();
    }
}

void GuidePraiseLayer::close() {
    // Told once: the layer is gone afterwards.
    GuidePraiseDelegate* delegate = delegate_;
    // Cleared before the call, so a close() made from inside the callback does not notify twice.
    delegate_ = nullptr;
    if (delegate) {
        delegate->onGuidePraiseClosed();
    }
    removeFromParent();
}
