#include "engine/textures/Texture.h"

#include "engine/base/Create.h"

namespace engine {

Texture* Texture::create(const std::string& name, const std::string& path, const Size& pixels) {
    return createObject<Texture>(name, path, pixels);
}

bool Texture::init(const std::string& name, const std::string& path, const Size& pixels) {
    name_ = name;
    path_ = path;
    pixels_ = pixels;
    return true;
}

}  // namespace engine
