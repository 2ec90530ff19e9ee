/*
 * Answers image names with shared textures through three maps: virtual_ and byPath_ own their
 * textures, while byName_ only points into byPath_ to spare a repeated path lookup. load asks
 * virtual names first, then remembered names, then the resolved path, and reads a header only when
 * these miss. Since byName_ does not own, whatever drops a texture from byPath_ must drop its
 * names too.
 */
#include "engine/textures/TextureCache.h"

#include <iterator>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/ImageHeader.h"

namespace engine {
namespace {
ProcessInstance<TextureCache> gInstance("engine::TextureCache", ProcessState::Stage::Services);
}  // namespace

TextureCache* TextureCache::getInstance() {
    return gInstance.get([] { return new TextureCache(); });
}

Texture* TextureCache::resolved(const std::string& name) {
    const uint64_t generation = FileUtils::getInstance()->searchGeneration();
    // A new generation makes the remembered names stale as a whole. The textures in byPath_ stay,
    // so a name that resolves to the same file again gets the same texture.
    if (generation != byNameGeneration_) {
        byName_.clear();
        byNameGeneration_ = generation;
    }
    auto known = byName_.find(name);
    return known == byName_.end() ? nullptr : known->second;
}

Texture* TextureCache::load(const std::string& name) {
    auto v = virtual_.find(name);
    if (v != virtual_.end()) {
        return v->second.get();
    }
    if (Texture* texture = resolved(name)) {
        return texture;
    }
    const std::string path = FileUtils::getInstance()->fullPath(name);
    if (path.empty()) {
        Log::error("TextureCache: image \"%s\" not found", name.c_str());
        return nullptr;
    }
    auto cached = byPath_.find(path);
    if (cached != byPath_.end()) {
        // A second name for a file already loaded: the texture keeps the name of its first load.
        byName_[name] = cached->second.get();
        return cached->second.get();
    }
    std::optional<ImageHeader> header = ImageHeader::readFile(path);
    if (!header) {
        Log::error("TextureCache: \"%s\" is not a PNG or JPEG image", path.c_str());
        return nullptr;
    }
    Texture* texture = Texture::create(
        name, path, Size(static_cast<float>(header->width), static_cast<float>(header->height)));
    byPath_.emplace(path, texture);
    byName_[name] = texture;
    return texture;
}

Texture* TextureCache::find(const std::string& name) const {
    auto v = virtual_.find(name);
    if (v != virtual_.end()) {
        return v->second.get();
    }
    // Goes by the path and leaves byName_ alone. load never stores an empty path, so a name that
    // resolves to none misses.
    const std::string path = FileUtils::getInstance()->fullPath(name);
    auto cached = byPath_.find(path);
    return cached == byPath_.end() ? nullptr : cached->second.get();
}

Texture* TextureCache::registerVirtual(const std::string& name, const Size& pixels) {
    Texture* texture = Texture::create(name, std::string(), pixels);
    virtual_[name] = texture;
    return texture;
}

void TextureCache::remove(const std::string& name) {
    auto v = virtual_.find(name);
    // Erased before the texture is let go, so the cache is whole when it dies.
    if (v != virtual_.end()) {
        const RefPtr<Texture> texture = std::move(v->second);
        virtual_.erase(v);
        // A file cached under the same name stays; a second remove would reach it.
        return;
    }
    auto cached = byPath_.find(FileUtils::getInstance()->fullPath(name));
    if (cached != byPath_.end()) {
        // Every name of that file goes with it.
        for (auto known = byName_.begin(); known != byName_.end();) {
            // erase returns the next entry, so the walk goes on while entries are taken out.
            known = known->second == cached->second.get() ? byName_.erase(known) : std::next(known);
        }
        const RefPtr<Texture> texture = std::move(cached->second);
        byPath_.erase(cached);
    }
}

void TextureCache::clear() {
    // Emptied before the textures are let go, as in remove.
    std::unordered_map<std::string, RefPtr<Texture>> byPath = std::move(byPath_);
    std::unordered_map<std::string, RefPtr<Texture>> virtuals = std::move(virtual_);
    byPath_.clear();
    virtual_.clear();
    byName_.clear();
}

}  // namespace engine
