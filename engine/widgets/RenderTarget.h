#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

// An off-screen picture of whole pixels. Nodes visited between begin() and end() are recorded instead
// of being drawn on screen; no pixels are produced. Its texture (stored upside down, as such pictures
// are) can be given to a sprite. Saving writes a blank PNG of its size.
class RenderTarget : public Node {
public:
    using SaveCallback = std::function<void(RenderTarget* target, const std::string& fullPath)>;

    RenderTarget() = default;
    ~RenderTarget() override;
    // Nothing for a side below 1.
    static RenderTarget* create(int width, int height);
    using Node::init;
    virtual bool init(int width, int height);
    const char* kindName() const override { return "RenderTarget"; }

    int getPixelWidth() const { return width_; }
    int getPixelHeight() const { return height_; }
    Texture* getTexture() const { return texture_.get(); }
    bool isTextureUpsideDown() const { return true; }

    void begin();
    void end();
    bool isDrawing() const { return drawing_; }
    // Every node drawn into the target so far, in order (retained).
    const RefVector<Node>& getVisitedNodes() const { return visited_; }
    void clearVisitedNodes() { visited_.clear(); }

    // Writes a PNG (RGBA with alpha, else RGB) through the engine's atomic file write. A relative name
    // goes to the writable folder. The callback receives the full path in the next frame. False, with
    // an error line and no callback, when the file cannot be written.
    [[nodiscard]] bool saveToFile(const std::string& name, bool withAlpha, SaveCallback callback = nullptr);
    const std::vector<std::string>& getSavedFiles() const { return saved_; }

private:
    int width_ = 0;
    int height_ = 0;
    RefPtr<Texture> texture_;
    bool drawing_ = false;
    std::vector<Node*> capture_;
    std::vector<Node*>* previousCapture_ = nullptr;
    RefVector<Node> visited_;
    std::vector<std::string> saved_;
};

}  // namespace engine
