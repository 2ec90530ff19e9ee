#include "toolkit/ZTAutoWarnVideo.h"

#include "engine/actions/Call.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

ZTAutoWarnVideo* ZTAutoWarnVideo::m_pInstance = nullptr;

void ZTAutoWarnVideo::removeWarn() {
    if (root_ == nullptr) {
        return;
    }
    engine::Director::getInstance()->getScheduler()->scheduleOnce([this](float) { removeWarnSchedule(); },
                                                                  this, 0.0f, "_removeWarnSchedule");
}

void ZTAutoWarnVideo::removeWarnSchedule() {
    if (root_ == nullptr || bar_ == nullptr) {
        return;
    }
    const float width = bar_->getContentSize().width;
    bar_->runAction(engine::Sequence::create({engine::MoveBy::create(0.4f, engine::Vec2(width, 0.0f)),
                                              engine::Call::create([this] { removeWarnNow(); })}));
}

void ZTAutoWarnVideo::removeWarnNow() {
    if (root_ == nullptr) {
        return;
    }
    engine::Node* root = root_;
    root_ = nullptr;
    bar_ = nullptr;
    root->removeAllChildren();
    root->onExit();
    root->removeFromParent();
}
