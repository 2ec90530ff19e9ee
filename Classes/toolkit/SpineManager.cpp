/*
 * Loads skeleton data by name, keeps it in a map and builds skeleton nodes from it. createSpine
 * goes through addData, which looks in the cache with getData before it reads files. Values are
 * disposed of before their entries are erased, both singly and when the whole manager is released.
 */
#include "toolkit/SpineManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"
#include "engine/widgets/SkeletonNode.h"

SpineManager* SpineManager::sInstance = nullptr;

namespace {
// Registers release() with the process state while static objects are initialised; the constant
// itself is not read.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "SpineManager", engine::ProcessState::Stage::Managers, [] { SpineManager::release(); });

// Where the failure line says it comes from, as the log readers of this toolkit know it.
constexpr const char* kSourceFile = "SpineManager.cpp";
constexpr int kCreateSpineLine = 43;
}  // namespace

SpineManager* SpineManager::instance() {
    if (sInstance == nullptr) {
        sInstance = new SpineManager();
    }
    return sInstance;
}

void SpineManager::release() {
    if (sInstance != nullptr) {
        // Disposes of the values first, since the delete alone would only destroy them.
        sInstance->removeAllData();
    }
    delete std::exchange(sInstance, nullptr);
}

engine::SkeletonData* SpineManager::addData(const std::string& name) {
    // Only an entry that yields data counts as cached. A name whose entry gives null is read again
    // on the next call.
    if (engine::SkeletonData* cached = getData(name)) {
        return cached;
    }
    // The name comes without extension: "fx/hero" stands for "fx/hero.atlas" and "fx/hero.json".
    // Only the second is checked for existence below.
    const std::string atlas = name + ".atlas";
    const std::string json = name + ".json";
    // A missing skeleton is the caller's failure to report; the reader is not asked for it.
    engine::SkeletonData* read = engine::FileUtils::getInstance()->fileExists(json)
                                     ? engine::SkeletonData::create(json, atlas, 1.0f)
                                     : nullptr;
    // Stores an entry for a failed read too, with an empty value. This point is reached only when
    // the name had no usable data, so no loaded skeleton is replaced.
    data_[name] = read != nullptr ? std::make_unique<SpineManagerValue>(read, atlas)
                                  : std::make_unique<SpineManagerValue>();
    return read;
}

engine::SkeletonNode* SpineManager::createSpine(const std::string& name) {
    engine::SkeletonData* data = addData(name);
    engine::SkeletonNode* node = data != nullptr ? engine::SkeletonNode::create(data) : nullptr;
    // Covers both missing data and a node that could not be made; the caller gets null after the
    // log line.
    if (node == nullptr) {
        engine::Log::error("%s %s %d: no skeleton node can be built of \"%s\"", kSourceFile, "createSpine",
                           kCreateSpineLine, name.c_str());
    }
    return node;
}

engine::SkeletonData* SpineManager::getData(const std::string& name) const {
    auto found = data_.find(name);
    // An unknown name and an entry without data look the same to the caller.
    return found != data_.end() ? found->second->getSkeletonData() : nullptr;
}

bool SpineManager::isPreLoad(const std::string& name) const {
    return getData(name) != nullptr;
}

// The result tells whether there was an entry, not whether it held a skeleton.
bool SpineManager::removeData(const std::string& name) {
    auto found = data_.find(name);
    if (found == data_.end()) {
        return false;
    }
    found->second->dispose();
    data_.erase(found);
    return true;
}

void SpineManager::removeAllData() {
    for (auto& entry : data_) {
        entry.second->dispose();
    }
    data_.clear();
}
