#include "engine/textures/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/ImageHeader.h"

namespace engine {
namespace {

void releaseAll(std::unordered_map<std::string, Texture*>& map) {
    std::unordered_map<std::string, Texture*> old;
    old.swap(map);
    for (auto& entry : old) {
        entry.second->release();
    }
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture* TextureCache::load(const std::string& name) {
    auto v = virtual_.find(name);
    if (v != virtual_.end()) {
        return v->second;
    }
    const std::string path = FileUtils::getInstance()->fullPath(name);
    if (path.empty()) {
        Log::error("TextureCache: image \"%s\" not found", name.c_str());
        return nullptr;
    }
    auto cached = byPath_.find(path);
    if (cached != byPath_.end()) {
        return cached->second;
    }
    std::optional<ImageHeader> header = ImageHeader::readFile(path);
    if (!header) {
        Log::error("TextureCache: \"%s\" is not a PNG or JPEG image", path.c_str());
        return nullptr;
    }
    Texture* texture = Texture::create(
        name, path, Size(static_cast<float>(header->width), static_cast<float>(header->height)));
    texture->retain();
    byPath_.emplace(path, texture);
    return texture;
}

Texture* TextureCache::find(const std::string& name) const {
    auto v = virtual_.find(name);
    if (v != virtual_.end()) {
        return v->second;
    }
    const std::string path = FileUtils::getInstance()->fullPath(name);
    auto cached = byPath_.find(path);
    return cached == byPath_.end() ? nullptr : cached->second;
}

Texture* TextureCache::registerVirtual(const std::string& name, const Size& pixels) {
    Texture* texture = Texture::create(name, std::string(), pixels);
    texture->retain();
    auto [it, inserted] = virtual_.emplace(name, texture);
    if (!inserted) {
        it->second->release();
        it->second = texture;
    }
    return texture;
}

void TextureCache::remove(const std::string& name) {
    auto v = virtual_.find(name);
    if (v != virtual_.end()) {
        Texture* texture = v->second;
        virtual_.erase(v);
        texture->release();
        return;
    }
    auto cached = byPath_.find(FileUtils::getInstance()->fullPath(name));
    if (cached != byPath_.end()) {
        Texture* texture = cached->second;
        byPath_.erase(cached);
        texture->release();
    }
}

void TextureCache::clear() {
    releaseAll(byPath_);
    releaseAll(virtual_);
}

}  // namespace engine
