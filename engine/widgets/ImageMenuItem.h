#pragma once

#include <string>

#include "engine/widgets/SpriteMenuItem.h"

namespace engine {

// A sprite menu item whose pictures come from image files.
class ImageMenuItem : public SpriteMenuItem {
public:
    // Nothing when the normal image cannot be loaded; a missing selected or disabled image is left out.
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = "", MenuCallback callback = nullptr);
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 MenuCallback callback);
    using SpriteMenuItem::init;
    virtual bool init(const std::string& normalFile, const std::string& selectedFile,
                      const std::string& disabledFile, MenuCallback callback);
    const char* kindName() const override { return "ImageMenuItem"; }

    // A missing file keeps the current picture and returns false.
    bool setNormalImageFile(const std::string& file);
    bool setSelectedImageFile(const std::string& file);
    bool setDisabledImageFile(const std::string& file);
};

}  // namespace engine
