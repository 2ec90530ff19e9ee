#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"

namespace engine {

// A loaded image: its name, where it came from and its size. Nothing is decoded (headless); points
// equal pixels. A virtual texture has a size but no file.
class Texture : public Ref {
public:
    static Texture* create(const std::string& name, const std::string& path, const Size& pixels);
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
