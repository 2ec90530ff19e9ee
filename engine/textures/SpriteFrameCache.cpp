#include "engine/textures/SpriteFrameCache.h"

#include "engine/base/Log.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    frame->retain();
    auto [it, inserted] = frames_.emplace(name, frame);
    if (!inserted) {
        it->second->release();
        it->second = frame;
    }
}

SpriteFrame* SpriteFrameCache::addVirtual(const std::string& name, const Size& size) {
    Texture* texture = Texture::create(name, std::string(), size);
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(0, 0, size.width, size.height));
    add(name, frame);
    return frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        Log::error("SpriteFrameCache: no sprite frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return it->second;
}

void SpriteFrameCache::remove(const std::string& name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        SpriteFrame* frame = it->second;
        frames_.erase(it);
        frame->release();
    }
}

void SpriteFrameCache::clear() {
    std::unordered_map<std::string, SpriteFrame*> old;
    old.swap(frames_);
    for (auto& entry : old) {
        entry.second->release();
    }
}

}  // namespace engine
