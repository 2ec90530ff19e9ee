#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/textures/Texture.h"

namespace engine {

// Loaded textures, cached by the file's full path, so two names of one file share a texture. Sizes come
// from the image file's header (PNG or JPEG, recognised by content). Tests register virtual textures
// by name and size for images that have no file; a virtual name is found before any file. A name is
// remembered with the texture it resolved to until the search paths or the asset root change, so that
// a board of cells does not search the folders for every cell; an image added later in a folder
// searched earlier does not replace one already loaded under that name. Engine thread only.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture for an image name (resolved through FileUtils) or a full path. A missing or
    // unreadable image gives nothing and one error line, and is not cached, so a later call can find
    // a file that appears.
    Texture* load(const std::string& name);
    // Only what is cached already; nothing is read or logged.
    Texture* find(const std::string& name) const;
    Texture* registerVirtual(const std::string& name, const Size& pixels);

    void remove(const std::string& name);
    void clear();
    size_t size() const { return byPath_.size() + virtual_.size(); }

private:
    TextureCache() = default;

    // The texture of a name resolved under the search generation below; not owning.
    Texture* resolved(const std::string& name);

    std::unordered_map<std::string, RefPtr<Texture>> byPath_;
    std::unordered_map<std::string, RefPtr<Texture>> virtual_;
    std::unordered_map<std::string, Texture*> byName_;
    uint64_t byNameGeneration_ = 0;
};

}  // namespace engine
