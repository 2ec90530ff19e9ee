#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"

namespace engine {

// A loaded image: its name, where it came from and its size. Nothing is decoded (headless); points
// equal pixels. A virtual texture has a size but no file.
class Texture : public Ref {
public:
    static Texture* create(const std::string& name, const std::string& path, const Size& pixels);
    // A texture of an image held in memory (a picture kept in the store, say), sized from its PNG or
    // JPEG header; nothing when the bytes are neither. It has no file, like a virtual texture.
    static Texture* createWithImageData(const std::string& name, const uint8_t* data, size_t size);
    bool init(const std::string& name, const std::string& path, const Size& pixels);

    // The name it was first loaded under, as the game gave it.
    const std::string& name() const { return name_; }
    // The full path of the file; empty for a virtual texture.
    const std::string& path() const { return path_; }
    bool isVirtual() const { return path_.empty(); }
    const Size& pixelSize() const { return pixels_; }
    Size contentSize() const { return pixels_; }

private:
    std::string name_;
    std::string path_;
    Size pixels_;
};

}  // namespace engine
