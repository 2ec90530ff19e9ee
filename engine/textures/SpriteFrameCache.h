#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/textures/SpriteFrame.h"

namespace engine {

// Sprite frames by name. Nothing loads sprite sheets: frames exist only when someone registers them.
// Engine thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    void add(const std::string& name, SpriteFrame* frame);
    // For tests: a frame of the given size on a texture of its own that has no file.
    SpriteFrame* addVirtual(const std::string& name, const Size& size);
    // The frame of that name, or nothing and one error line.
    SpriteFrame* find(const std::string& name) const;
    bool contains(const std::string& name) const { return frames_.count(name) != 0; }

    void remove(const std::string& name);
    void clear();
    size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
