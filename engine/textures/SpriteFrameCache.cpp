/*
 * Keeps sprite frames by name in one shared instance. add() and addVirtual() fill the map, find()
 * looks names up and logs a miss, and the cache's own references last until an entry is replaced,
 * removed or cleared.
 */
#include "engine/textures/SpriteFrameCache.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace engine {

namespace {
ProcessInstance<SpriteFrameCache> gInstance("engine::SpriteFrameCache", ProcessState::Stage::Services);
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    return gInstance.get([] { return new SpriteFrameCache(); });
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    frames_[name] = frame;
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
    // The pointer is borrowed: a caller that keeps it past a remove() or clear() needs its own
    // reference.
    return it->second.get();
}

void SpriteFrameCache::remove(const std::string& name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        // Erased before the frame is let go, so the cache is whole when it dies.
        const RefPtr<SpriteFrame> frame = std::move(it->second);
        frames_.erase(it);
    }
}

void SpriteFrameCache::clear() {
    std::unordered_map<std::string, RefPtr<SpriteFrame>> old;
    // The old frames are let go when `old` leaves scope, with frames_ already empty, so a
    // destructor that reaches the cache finds no half-cleared map.
    old.swap(frames_);
}

}  // namespace engine
