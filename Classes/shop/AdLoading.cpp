/*
 * Builds a modal layer with a looping icon and a caption and takes touches from the start, but
 * lets no tap through until a timer sets closable_. The first tap released after that goes from
 * onTouchEnded to toCloseMenuItem, which ends in the stored callback or in the layer's own
 * removal. The constructor and destructor keep instance in step with the object's life, so callers
 * find the live overlay there and may give it a new callback at any time.
 */
#include "shop/AdLoading.h"

#include "app/GameConstants.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SkeletonNode.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

AdLoading* AdLoading::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "AdLoading::instance", engine::ProcessState::Stage::Managers, [] { AdLoading::instance = nullptr; });
}  // namespace

namespace {

constexpr engine::Color4B kCaptionColour(139, 255, 144, 255);

}  // namespace

AdLoading::AdLoading() {
    instance = this;
}

AdLoading::~AdLoading() {
    // An overlay that dies after a newer one was constructed must not wipe the pointer to the
    // newer one.
    if (instance == this) {
        instance = nullptr;
    }
}

AdLoading* AdLoading::create() {
    return engine::createObject<AdLoading>();
}

bool AdLoading::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size size = kSizeDevice;
    DialogShell::open(this, {DialogShell::kOpacity, true, -1});

    textLayer_ = engine::Layer::create();
    secondLayer_ = engine::Layer::create();
    thirdLayer_ = engine::Layer::create();
    for (engine::Layer* layer : {textLayer_, secondLayer_, thirdLayer_}) {
        layer->setPosition(engine::Vec2(0.0f, 0.0f));
        addChild(layer);
    }

    engine::SkeletonNode* icon = engine::SkeletonNode::create("common/spines/icon_topfree.json",
                                                              "common/spines/icon_topfree.atlas", 1.0f);
    icon->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.52f));
    icon->playAnimation(0, "A1", true);
    icon->advance(0.0f);
    addChild(icon, 1);

    engine::Label* caption = UIResMgr::creatFontLabel("loading_loading", 36, 0, kCaptionColour, outline_color,
                                                      2, shadow_color, engine::Size(0.0f, 0.0f));
    // The caption hangs 100 units below the icon: on a height of 1000 the icon sits at 520 and the
    // caption at 420.
    caption->setPosition(engine::Vec2(size.width * 0.5f, icon->getPositionY() - 100.0f));
    textLayer_->addChild(caption, 4);

    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The wait starts once, here. setCallback does not restart it, so an overlay reused after 1.6
    // s can be tapped closed at once.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kClosableAfter), engine::Call::create([this] { closable_ = true; })}));
    return true;
}

void AdLoading::setCallback(Callback callback, const std::string& first, const std::string& second) {
    callback_ = std::move(callback);
    first_ = first;
    second_ = second;
}

bool AdLoading::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

void AdLoading::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (!closable_) {
        return;
    }
    // Dropped before the callback runs, so a second tap cannot run it again; only the single timer
    // from init raises it.
    closable_ = false;
    toCloseMenuItem(this, engine::ControlEvent::TouchUpInside);
}

// Does not test closable_ itself: the wait is enforced in onTouchEnded, and a direct call closes
// at once.
void AdLoading::toCloseMenuItem(engine::Ref* /*sender*/, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // AdMgr::showAdLoading sets no callback, and calling an empty std::function would throw.
    if (!callback_) {
        removeFromParent();
        return;
    }
    // Copies: the callback removes this overlay, and a show it causes may install new texts.
    Callback callback = callback_;
    const std::string first = first_;
    const std::string second = second_;
    // The overlay may be destroyed during this call, so no member may be touched after it.
    callback(first, second);
}
