/*
 * Turns file names into sprites and leaves the rest to SpriteMenuItem. init() loads up to three
 * pictures and passes them on with the callback, while the three setters load first and replace a
 * picture only when that worked.
 */
#include "engine/widgets/ImageMenuItem.h"

#include "engine/base/Create.h"
#include "engine/widgets/Sprite.h"

namespace engine {

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, MenuCallback callback) {
    return createObject<ImageMenuItem>(normalFile, selectedFile, disabledFile, std::move(callback));
}

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                                     MenuCallback callback) {
    return create(normalFile, selectedFile, "", std::move(callback));
}

bool ImageMenuItem::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, MenuCallback callback) {
    // The normal picture is not checked here; a null sprite goes on to the base init, whose result
    // decides whether the item is made.
    Sprite* normal = Sprite::create(normalFile);
    // An empty name means the picture is not wanted, so no load is tried and null is passed.
    Sprite* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Sprite* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    return SpriteMenuItem::init(normal, selected, disabled, std::move(callback));
}

bool ImageMenuItem::setNormalImageFile(const std::string& file) {
    Sprite* image = Sprite::create(file);
    if (image) {
        setNormalImage(image);
    }
    return image != nullptr;
}

bool ImageMenuItem::setSelectedImageFile(const std::string& file) {
    Sprite* image = Sprite::create(file);
    if (image) {
        setSelectedImage(image);
    }
    return image != nullptr;
}

bool ImageMenuItem::setDisabledImageFile(const std::string& file) {
    Sprite* image = Sprite::create(file);
    if (image) {
        setDisabledImage(image);
    }
    return image != nullptr;
}

}  // namespace engine
