/*
 * Records the nodes visited between begin() and end() by lending the director a list to fill, then
 * keeps them retained in visited_, where passes add up until clearVisitedNodes(). begin() saves
 * the list that was in use and end() puts it back, so passes of several targets must close in the
 * reverse order of opening. Saving is independent of recording: it works from the size alone.
 */
#include "engine/widgets/RenderTarget.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textures/Texture.h"
#include "engine/widgets/PngWriter.h"

namespace engine {

RenderTarget::~RenderTarget() {
    // The director holds a pointer to the member capture_, so an open pass is closed before that
    // member goes away.
    if (drawing_) {
        end();
    }
}

RenderTarget* RenderTarget::create(int width, int height) {
    return createObject<RenderTarget>(width, height);
}

bool RenderTarget::init(int width, int height) {
    if (width < 1 || height < 1 || !Node::init()) {
        Log::error("RenderTarget: a size of %d x %d pixels cannot be drawn into", width, height);
        return false;
    }
    static unsigned serial = 0;
    width_ = width;
    height_ = height;
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    // The running number gives each target its own texture name: "render target 1", then "render
    // target 2".
    texture_ = Texture::create("render target " + std::to_string(++serial), "",
                               Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTarget::begin() {
    if (!Log::check(!drawing_, "RenderTarget::begin", "already drawing")) {
        return;
    }
    drawing_ = true;
    capture_.clear();
    previousCapture_ = Director::getInstance()->setDrawCapture(&capture_);
}

void RenderTarget::end() {
    if (!Log::check(drawing_, "RenderTarget::end", "not drawing")) {
        return;
    }
    drawing_ = false;
    Director::getInstance()->setDrawCapture(previousCapture_);
    previousCapture_ = nullptr;
    // capture_ holds plain pointers and visited_ retains, so the recorded nodes must still be
    // alive at this point.
    for (Node* node : capture_) {
        visited_.pushBack(node);
    }
    capture_.clear();
}

bool RenderTarget::saveToFile(const std::string& name, bool withAlpha, SaveCallback callback) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = !name.empty() && name.front() == '/' ? name : files->writableDirectory() + name;
    const auto bytes =
        PngWriter::encode(static_cast<uint32_t>(width_), static_cast<uint32_t>(height_), withAlpha);
    // An empty name would leave path as the bare folder, so it fails here before anything is
    // written.
    if (name.empty() || bytes.empty() || !files->writeBytes(path, bytes)) {
        Log::error("RenderTarget: could not save \"%s\"", path.c_str());
        return false;
    }
    saved_.push_back(path);
    if (callback) {
        // The target lives until the callback has run.
        Director::getInstance()->getScheduler()->performOnEngineThread(
            [self = RefPtr<RenderTarget>(this), callback, path] { callback(self.get(), path); });
    }
    return true;
}

}  // namespace engine
