/*
 * Builds screen roots: init() takes the director's window size, createWithSize() the caller's, and
 * both lead to initWithSize(), where Node::init() decides success.
 */
#include "engine/scene/Scene.h"

#include <new>

#include "engine/base/Create.h"
#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return createObject<Scene>();
}

Scene* Scene::createWithSize(const Size& size) {
    auto* scene = new (std::nothrow) Scene();
    if (scene && scene->initWithSize(size)) {
        scene->autorelease();
        return scene;
    }
    // Reached with null when the allocation failed, which delete accepts.
    delete scene;
    return nullptr;
}

bool Scene::init() {
    return initWithSize(Director::getInstance()->getWinSize());
}

bool Scene::initWithSize(const Size& size) {
    setPositionPlacesBottomLeft(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    return Node::init();
}

}  // namespace engine
