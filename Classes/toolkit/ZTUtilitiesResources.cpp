// The shared helper's resources, drawings and sounds: preloading, the screen saved as a picture, the
// reflection, finger and dog, and the sound effects and music.

#include "toolkit/ZTUtilities.h"

#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/ZTUtils.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/textures/TextureCache.h"
#include "engine/widgets/RenderTarget.h"
#include "toolkit/UI_CommonSpineIcon.h"

// --- resources and drawings ------------------------------------------------------------------------------

std::vector<std::string> ZTUtilities::getAllFileNameByPath(const std::string& directory) {
    return engine::FileUtils::getInstance()->listFiles(directory);
}

namespace {

// A file name longer than its extension that ends with one of them.
bool hasExtension(const std::string& path, std::initializer_list<const char*> extensions) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is taken as
    // the name. "sound/a.mp3" gives "a.mp3".
    const std::string name = path.substr(path.rfind('/') + 1);
    for (const char* extension : extensions) {
        const std::string ending(extension);
        // The strict comparison refuses a file named just ".png" and keeps the subtraction in the
        // next line from wrapping below zero. Case counts: "a.PNG" does not match ".png".
        if (name.size() > ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Loads pictures and sounds ahead of use, in this call itself. The extension test keeps other
// files in these folders away from the texture cache and the audio player.
void ZTUtilities::PreloadResources() {
    for (const char* directory : {"kolibo", "finish", "merge"}) {
        for (const std::string& file : getAllFileNameByPath(directory)) {
            if (hasExtension(file, {".png"})) {
                engine::TextureCache::getInstance()->load(file);
            }
        }
    }
    for (const std::string& file : getAllFileNameByPath("sound")) {
        if (hasExtension(file, {".mp3", ".wav"})) {
            engine::AudioPlayer::getInstance()->preloadSound(file);
        }
    }
}

// Draws the nodes in list order into an offscreen target of the window's size, so later ones cover
// earlier ones. Null entries are skipped.
void ZTUtilities::saveScreenToFile(const std::string& fileName, const std::vector<engine::Node*>& nodes,
                                   SavedCallback callback) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::RefPtr<engine::RenderTarget> target(
        engine::RenderTarget::create(static_cast<int>(window.width), static_cast<int>(window.height)));
    // On this path the callback is not called, so a caller must not wait for it as its only sign
    // of an end.
    if (!target) {
        engine::Log::error("ZTUtilities: no picture of a %gx%g window", window.width, window.height);
        return;
    }
    // The visits have to stand between begin and end for the drawing to land in the target, and
    // the save comes after end, when the picture is complete.
    target->begin();
    for (engine::Node* node : nodes) {
        if (node) {
            node->visit();
        }
    }
    target->end();
    // The target lives until its callback has run.
    const bool saving =
        target->saveToFile(fileName, true, [callback](engine::RenderTarget*, const std::string& path) {
            // The lambda holds its own copy of the callback, so it stays valid after this function
            // returns. An empty callback is allowed.
            if (callback) {
                callback(path);
            }
        });
    if (!saving) {
        engine::Log::error("ZTUtilities: the screen could not be saved as %s", fileName.c_str());
    }
}

void ZTUtilities::ShowReflection(engine::Sprite* sprite, float offsetY) {
    ZTUtils::ShowReflection(sprite, offsetY);
}

engine::Sprite* ZTUtilities::addfingerTip(engine::Node* node, const engine::Vec2& point, float scale) {
    engine::Sprite* finger = ZTUtils::ShowFinger(node, point, "UI/common/finger.png");
    if (!finger) {
        return nullptr;
    }
    // The picture is shown at 70% of the scale asked for, and the offset below uses this same
    // figure. At scale 1, a 100 x 100 picture is moved 35 to the right and 35 down from the point.
    const float shown = scale * 0.7f;
    const engine::Size size = finger->getContentSize();
    finger->setScale(shown);
    finger->setPosition(
        engine::Vec2(point.x + size.width * 0.5f * shown, point.y - size.height * 0.5f * shown));
    finger->setLocalZOrder(12);
    finger->setTag(100);
    return finger;
}

UI_CommonSpineIcon* ZTUtilities::addDog(engine::Node* node, const engine::Vec2& point) {
    // The icon is created only when there is a node to hold it, so none is left without a parent.
    UI_CommonSpineIcon* dog = node ? UI_CommonSpineIcon::create("spines/gouzi1.json", "spines/gouzi1.atlas",
                                                                1.0f, "gou2_2", "gou2_1", false, true)
                                   : nullptr;
    if (!dog) {
        return nullptr;
    }
    // The dog stands 60 units below the point it is given.
    dog->setPosition(engine::Vec2(point.x, point.y - 60.0f));
    node->addChild(dog, 1);
    dog->setVisible(true);
    return dog;
}

// --- audio ----------------------------------------------------------------------------------------------

int ZTUtilities::playEffect(const std::string& file) {
    // Sound counts as on until the player has stored a choice. When it is off, 0 is returned in
    // place of the player's id.
    if (!engine::KeyValueStore::getInstance()->getBool(kPlaySoundKey, true)) {
        return 0;
    }
    return engine::AudioPlayer::getInstance()->playSound(file, false, 1.0f, 0.0f, 1.0f);
}

void ZTUtilities::stopEffect(int id) {
    engine::AudioPlayer::getInstance()->stopSound(id);
}

namespace {

// Used on resuming only; playBgMusic sets no volume itself.
constexpr float kMusicVolume = 0.2f;

bool musicOn() {
    return engine::KeyValueStore::getInstance()->getBool(ZTUtilities::kPlayMusicKey, true);
}

}  // namespace

// The setting is read at the moment of the call. Music refused here does not start by itself when
// the setting is turned on later; this has to be called again.
void ZTUtilities::playBgMusic(const std::string& file, bool loop) {
    if (musicOn()) {
        engine::AudioPlayer::getInstance()->playMusic(file, loop);
    }
}

// Only mutes: the volume goes to 0 and the player is not told to pause, so this call keeps no
// position to return to. Like resumeBgMusic, it leaves the volume alone while the music setting is
// off.
void ZTUtilities::pauseBgMusic() {
    if (musicOn()) {
        engine::AudioPlayer::getInstance()->setMusicVolume(0.0f);
    }
}

void ZTUtilities::resumeBgMusic() {
    if (musicOn()) {
        engine::AudioPlayer::getInstance()->setMusicVolume(kMusicVolume);
    }
}
