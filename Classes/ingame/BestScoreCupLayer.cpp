/*
 * Plays a best-score celebration once and then removes itself. Init starts two sounds and the
 * cup's animation and sets up the touch blocker; the end of the animation leads to close(), which
 * informs the delegate and queues the removal.
 */
#include "ingame/BestScoreCupLayer.h"

#include "app/GameConstants.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/base/Create.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/SkeletonNode.h"
#include "ingame/BestScoreCupLayerDelegate.h"
#include "toolkit/ZTUtilities.h"

BestScoreCupLayer* BestScoreCupLayer::create(BestScoreType type) {
    return engine::createObject<BestScoreCupLayer>(type);
}

bool BestScoreCupLayer::init(BestScoreType type) {
    if (!engine::Layer::init()) {
        return false;
    }
    type_ = type;
    const engine::Size size = kSizeDevice;
    setContentSize(size);
    ZTUtilities::playEffect(type == 0 ? "sound/goodjob.mp3" : "sound/well_done.mp3");
    ZTUtilities::playEffect("sound/highScore.mp3");

    engine::SkeletonNode* cup =
        engine::SkeletonNode::create("spines/jiangbei.json", "spines/jiangbei.atlas", 1.0f);
    cup->setPosition(size.width / 2.0f, size.height / 2.0f);
    const char* animation = type == 0 ? "Today" : "jiangbei";
    // The listener checks both track and name, so the end of some other animation does not close
    // the layer. For type 0 it waits for "Today", otherwise for "jiangbei".
    cup->setCompletionListener([this, animation](int track, const std::string& name) {
        if (track == 0 && name == animation) {
            close();
        }
    });
    cup->playAnimation(0, animation, false);
    addChild(cup, 1);

    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, which swallowing needs in order to keep it from the nodes
    // below.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, this);
    return true;
}

void BestScoreCupLayer::close() {
    if (closed_) {
        return;
    }
    // Set before the delegate is called, so a delegate that calls close() again from its callback
    // returns at the guard.
    closed_ = true;
    if (delegate_) {
        delegate_->onBestScroeCupLayerClose();
    }
    // Heard inside the cup's own update: the layer leaves on the next step of its actions.
    runAction(engine::RemoveSelf::create());
}
