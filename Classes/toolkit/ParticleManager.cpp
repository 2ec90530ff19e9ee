/*
 * Caches particle definitions by file name and builds particle systems from them. Every read goes
 * through addData, and the other methods call it only when the name is not cached.
 */
#include "toolkit/ParticleManager.h"

#include <utility>

#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"
#include "engine/widgets/ParticleSystem.h"

ParticleManager* ParticleManager::sInstance = nullptr;

namespace {
// The constant exists for its initialiser, which registers release() with the process state.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "ParticleManager", engine::ProcessState::Stage::Managers, [] { ParticleManager::release(); });
}  // namespace

ParticleManager* ParticleManager::instance() {
    if (sInstance == nullptr) {
        sInstance = new ParticleManager();
    }
    return sInstance;
}

void ParticleManager::release() {
    // The pointer is cleared before the delete, and a later instance() starts with an empty cache.
    delete std::exchange(sInstance, nullptr);
}

engine::ValueMap ParticleManager::addData(const std::string& file) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPath(file);
    // A name that resolves to no path is still tried as given.
    engine::ValueMap read = files->readPropertyList(path.empty() ? file : path);
    data_.emplace(file, read);
    return read;
}

engine::ValueMap ParticleManager::getData(const std::string& file) {
    auto found = data_.find(file);
    if (found == data_.end()) {
        return addData(file);
    }
    return found->second;
}

void ParticleManager::preloadData(const std::string& file) {
    if (!hasData(file)) {
        addData(file);
    }
}

engine::ParticleSystem* ParticleManager::createParticle(const std::string& file) {
    auto found = data_.find(file);
    if (found == data_.end()) {
        addData(file);
        // addData leaves an entry even for a failed read, so this search succeeds.
        found = data_.find(file);
    }
    return engine::ParticleSystem::create(found->second, textureDirectoryOf(file));
}

std::string ParticleManager::textureDirectoryOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    // The + 1 keeps the slash: "fx/rain/drop.plist" gives "fx/rain/".
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}
