/*
 * Gives a node its picture from a file, a texture, a rectangle of a texture or a sprite frame. The
 * init and set methods check their source first and then meet in setPicture, which stores texture,
 * rectangle and name and lets pictureChanged resize the node. A failed check comes before any
 * change, so an existing sprite keeps its picture.
 */
#include "engine/widgets/Sprite.h"

#include "engine/base/Create.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    return createObject<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createObject<Sprite>(file);
}

Sprite* Sprite::create(Texture* texture) {
    return createObject<Sprite>(texture);
}

Sprite* Sprite::create(Texture* texture, const Rect& rect) {
    return createObject<Sprite>(texture, rect);
}

Sprite* Sprite::createFromFrame(SpriteFrame* frame) {
    return createObject<Sprite>(frame);
}

Sprite* Sprite::createFromFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->find(frameName);
    Sprite* sprite = frame ? createFromFrame(frame) : nullptr;
    if (sprite) {
        // Creating from the frame stored the texture's name; the frame name that was asked for
        // takes its place.
        sprite->textureName_ = frameName;
    }
    return sprite;
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::init(const std::string& file) {
    // The texture cache logs the missing file; the sprite adds no line of its own.
    Texture* texture = file.empty() ? nullptr : TextureCache::getInstance()->load(file);
    // The texture is tested first, so a failed load returns before the node is initialised.
    if (!texture || !Node::init()) {
        return false;
    }
    setPicture(texture, Rect(Vec2(), texture->contentSize()), file);
    return true;
}

bool Sprite::init(Texture* texture) {
    // The null test must come first, since the rectangle is built from the texture's size.
    return texture && init(texture, Rect(Vec2(), texture->contentSize()));
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    if (!texture || !Node::init()) {
        return false;
    }
    setPicture(texture, rect, texture->name());
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (!frame || !frame->texture() || !Node::init()) {
        return false;
    }
    setPicture(frame->texture(), frame->rect(), frame->texture()->name());
    return true;
}

void Sprite::setPicture(Texture* texture, const Rect& rect, const std::string& name) {
    texture_ = texture;
    textureRect_ = rect;
    textureName_ = name;
    // Runs last, so an override of the hook can read the new texture, rectangle and name through
    // the getters.
    pictureChanged(rect.size);
}

void Sprite::pictureChanged(const Size& pictureSize) {
    setContentSize(pictureSize);
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = file.empty() ? nullptr : TextureCache::getInstance()->load(file);
    if (!texture) {
        return false;
    }
    setPicture(texture, Rect(Vec2(), texture->contentSize()), file);
    return true;
}

// Null is ignored and leaves the picture as it is; it does not empty the sprite.
void Sprite::setTexture(Texture* texture) {
    if (texture) {
        setPicture(texture, Rect(Vec2(), texture->contentSize()), texture->name());
    }
}

void Sprite::setTexture(Texture* texture, const Rect& rect) {
    if (texture) {
        setPicture(texture, rect, texture->name());
    }
}

void Sprite::setTexture(Texture* texture, const std::string& file) {
    if (texture) {
        setPicture(texture, Rect(Vec2(), texture->contentSize()), file);
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame && frame->texture()) {
        setPicture(frame->texture(), frame->rect(), frame->texture()->name());
    }
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->find(frameName);
    // An unknown frame name and a frame without a texture are both refused before anything is
    // stored.
    if (!frame || !frame->texture()) {
        return false;
    }
    // Passes the frame name, whereas the overload that takes a frame can only pass its texture's
    // name.
    setPicture(frame->texture(), frame->rect(), frameName);
    return true;
}

}  // namespace engine
