/*
 * Builds a transparent, window-sized popup layer that can carry a background picture, a title bar
 * with back buttons and an icon. The title bar is the parent of the buttons and the icon, so it
 * has to exist before they are added. Every way of closing goes through removeFromParent, which
 * also takes down the background, since that may hang on the scene instead of the layer. A touch
 * inside the layer closes it unless a back button has been added.
 */
#include "toolkit/ZTPopLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/ZTBgLayer.h"

namespace ZTUI {

ZTPopLayer::~ZTPopLayer() = default;

ZTPopLayer* ZTPopLayer::create() {
    return engine::createObject<ZTPopLayer>();
}

bool ZTPopLayer::init() {
    // Nodes drawn above the layer are offered a touch first; the layer then swallows it.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return initWithChildren();
}

ZTPopLayer* ZTPopLayer::create(engine::Node* child) {
    // A null child gives an empty layer, because initWithChildren stops at the first null.
    return createWithChildren({child});
}

ZTPopLayer* ZTPopLayer::createWithChildren(const std::vector<engine::Node*>& children) {
    // This path goes straight to initWithChildren; the touch settings made in init are not applied
    // here.
    return engine::createObjectBuiltBy<ZTPopLayer>(
        [&children](ZTPopLayer& layer) { return layer.initWithChildren(children); });
}

ZTPopLayer* ZTPopLayer::create(const char* background, engine::Node* scene, const char* title,
                               const char* leftNormal, const char* leftSelected, const char* rightNormal,
                               const char* rightSelected, const char* icon) {
    ZTPopLayer* layer = create();
    if (!layer) {
        return nullptr;
    }
    if (background) {
        if (engine::Sprite* picture = engine::Sprite::create(background)) {
            layer->setBackgroundSprite(picture);
            // With a scene, the picture becomes a sibling outside the layer, centred in the window
            // and scaled by the factor that makes a kSizeDevice area cover it, so it suits
            // pictures drawn at that size. With a window twice kSizeDevice on both axes the scale
            // is 2. Without a scene, it is a child of the layer, unscaled and centred in
            // kSizeDevice.
            if (scene) {
                const engine::Size window = engine::Director::getInstance()->getWinSize();
                picture->setPosition(engine::Vec2(window.width / 2.0f, window.height / 2.0f));
                picture->setScale(ZTBgLayer::calculateFillScaleTimes(kSizeDevice));
                scene->addChild(picture);
            } else {
                picture->setPosition(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
                layer->addChild(picture);
            }
        }
    }
    // The buttons are tried only once the title bar exists, because addBackButton reads
    // titleSprite_ without a test. Each side needs both its pictures; a side with one missing is
    // left out.
    if (title && layer->setTitleBackground(title)) {
        if (leftNormal && leftSelected) {
            layer->addBackButton(leftNormal, leftSelected, true);
        }
        if (rightNormal && rightSelected) {
            layer->addBackButton(rightNormal, rightSelected, false);
        }
    }
    if (icon) {
        layer->setIcon(icon);
    }
    return layer;
}

void ZTPopLayer::addBackButton(const char* normal, const char* selected, bool left) {
    // The callback holds the layer weakly, so a tap that arrives after the layer is gone does
    // nothing, and the button does not keep its own layer alive.
    engine::WeakPtr<ZTPopLayer> weak(this);
    engine::ImageMenuItem* item =
        engine::ImageMenuItem::create(normal, selected, [weak](engine::Ref* sender) {
            if (ZTPopLayer* layer = weak.get()) {
                layer->goBackCallBack(sender);
            }
        });
    if (!item) {
        return;
    }
    // An item 80 wide sits at x = 40 on the left or kSizeDevice.width − 40 on the right, so its
    // outer edge touches the side; y is half the title's height.
    const float half = item->getContentSize().width / 2.0f;
    const float y = titleSprite_->getContentSize().height / 2.0f;
    item->setPosition(engine::Vec2(left ? half : kSizeDevice.width - half, y));
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(engine::Vec2());
    titleSprite_->addChild(menu);
    // From here on the layer closes through its button, and a touch elsewhere on it is only
    // swallowed.
    isSelfDismiss_ = false;
}

bool ZTPopLayer::initWithChildren(const std::vector<engine::Node*>& children) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), window.width, window.height)) {
        return false;
    }
    iconSprite_ = nullptr;
    titleSprite_ = nullptr;
    backgroundSprite_ = nullptr;
    touchFrame_ = engine::Rect(0.0f, kSizeDevice.height, kSizeDevice.width, kSizeDevice.height);
    untouchFrame_ = engine::Rect(-kSizeDevice.width, -kSizeDevice.height, 0.0f, 0.0f);
    isSelfDismiss_ = true;
    target_ = nullptr;
    onExit_ = nullptr;
    onEnter_ = nullptr;
    for (engine::Node* child : children) {
        // The first null ends the list: of {a, null, b} only a is added.
        if (!child) {
            break;
        }
        addChild(child);
    }
    return true;
}

engine::Sprite* ZTPopLayer::setTitleBackground(const std::string& file) {
    if (titleSprite_) {
        titleSprite_->removeFromParent();
    }
    titleSprite_ = engine::Sprite::create(file);
    if (!titleSprite_) {
        return nullptr;
    }
    // Anchored by its top left corner, the bar hangs down from the top edge of the kSizeDevice
    // area whatever its height.
    titleSprite_->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    titleSprite_->setPosition(engine::Vec2(0.0f, kSizeDevice.height));
    addChild(titleSprite_);
    return titleSprite_;
}

void ZTPopLayer::setIcon(const std::string& file) {
    // The icon is a child of the title bar and centred in it, so without a title the call is
    // ignored.
    if (!titleSprite_) {
        return;
    }
    if (iconSprite_) {
        iconSprite_->removeFromParent();
    }
    iconSprite_ = engine::Sprite::create(file);
    if (!iconSprite_) {
        return;
    }
    const engine::Size title = titleSprite_->getContentSize();
    iconSprite_->setPosition(engine::Vec2(title.width / 2.0f, title.height / 2.0f));
    titleSprite_->addChild(iconSprite_);
}

void ZTPopLayer::goBackCallBack(engine::Ref*) {
    // Calls this class's own removeFromParent, so the background goes with the layer.
    removeFromParent();
}

void ZTPopLayer::closeView(engine::Node*) {
    removeFromParent();
}

void ZTPopLayer::removeFromParent() {
    // Leaving the parent may release the layer: the background picture is read first.
    engine::Sprite* background = backgroundSprite_;
    // A background that is the layer's child could be destroyed along with the layer; this
    // reference keeps it valid for the parent test below. No member may be read after the layer
    // has left its parent.
    engine::RefPtr<engine::Sprite> keep(background);
    if (getParent()) {
        ColorLayer::removeFromParent();
    }
    // The parent is tested again because the layer's destruction may already have detached a
    // background that was its child.
    if (background && background->getParent()) {
        background->removeFromParent();
    }
}

void ZTPopLayer::onEnter() {
    ColorLayer::onEnter();
    // The target hears of the entry after the base step has run, and only when both the target and
    // the method pointer are set; onExit keeps the same order.
    if (target_ && onEnter_) {
        (target_->*onEnter_)(this);
    }
}

void ZTPopLayer::onExit() {
    ColorLayer::onExit();
    if (target_ && onExit_) {
        (target_->*onExit_)(this);
    }
}

bool ZTPopLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) {
        return false;
    }
    // As ZTUtilities::getPointInParentNode does; the helper itself builds covers of these layers.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    // The point is in the layer's own coordinates, so the hit area is its content size from the
    // origin, whatever the position or scale of its parents.
    const engine::Size size = getContentSize();
    if (!engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(point)) {
        return false;
    }
    // A layer can be visible itself while a parent is hidden; walking up the whole chain keeps
    // such a layer from claiming touches.
    for (const engine::Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) {
            return false;
        }
    }
    // Closing happens when the touch begins, not when it is lifted. The extra reference keeps the
    // layer alive until this method returns, even if its parent held the last one.
    if (isSelfDismiss_) {
        // The touch is still claimed and swallowed: the listener goes with the layer after this call.
        engine::RefPtr<ZTPopLayer> keep(this);
        removeFromParent();
    }
    return true;
}

// Everything is settled in onTouchBegan, so the rest of a claimed touch has no effect.
void ZTPopLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void ZTPopLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void ZTPopLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

}  // namespace ZTUI
