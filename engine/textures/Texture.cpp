/*
 * Fills texture records with a name, a path and a size. An image held in memory goes through the
 * same factory as a file, measured from its parsed header.
 */
#include "engine/textures/Texture.h"

#include "engine/base/Create.h"
#include "engine/textures/ImageHeader.h"

namespace engine {

Texture* Texture::create(const std::string& name, const std::string& path, const Size& pixels) {
    return createObject<Texture>(name, path, pixels);
}

Texture* Texture::createWithImageData(const std::string& name, const uint8_t* data, size_t size) {
    const std::optional<ImageHeader> header = ImageHeader::parse(data, size);
    if (!header) {
        return nullptr;
    }
    // The empty path is what makes isVirtual true for it.
    return create(name, std::string(),
                  Size(static_cast<float>(header->width), static_cast<float>(header->height)));
}

bool Texture::init(const std::string& name, const std::string& path, const Size& pixels) {
    name_ = name;
    path_ = path;
    pixels_ = pixels;
    return true;
}

}  // namespace engine
