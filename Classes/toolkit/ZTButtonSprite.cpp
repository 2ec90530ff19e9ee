#include "toolkit/ZTButtonSprite.h"

#include <new>

ZTButtonSprite* ZTButtonSprite::createLockItem(engine::Node* normal, engine::Node* selected,
                                               engine::MenuCallback callback) {
    auto* item = new (std::nothrow) ZTButtonSprite();
    if (item && item->init(normal, selected, normal, std::move(callback))) {
        item->initSprite();
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

ZTButtonSprite* ZTButtonSprite::initSprite() {
    flag_ = false;
    return this;
}
