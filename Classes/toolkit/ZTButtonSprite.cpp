/*
 * Builds the item with the normal node passed a second time as the disabled look, then runs
 * initSprite; when the base init fails, the builder reports failure before initSprite is reached.
 */
#include "toolkit/ZTButtonSprite.h"

#include <utility>

#include "engine/base/Create.h"

ZTButtonSprite* ZTButtonSprite::createLockItem(engine::Node* normal, engine::Node* selected,
                                               engine::MenuCallback callback) {
    return engine::createObjectBuiltBy<ZTButtonSprite>([&](ZTButtonSprite& item) {
        if (!item.init(normal, selected, normal, std::move(callback))) {
            return false;
        }
        item.initSprite();
        return true;
    });
}

ZTButtonSprite* ZTButtonSprite::initSprite() {
    flag_ = false;
    return this;
}
