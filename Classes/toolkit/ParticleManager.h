#pragma once

#include <map>
#include <string>

#include "engine/base/Value.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

// Keeps the particle definitions read from their files, by file name, and builds particle systems
// from them. Engine thread only.
class ParticleManager {
public:
    // Made when absent.
    static ParticleManager* instance();
    // Destroys the instance and its definitions.
    static void release();

    // Reads the file as a map of values and keeps it under the name; an entry already there stays as
    // it was. The map read (empty for a missing or malformed file, which is cached all the same).
    engine::ValueMap addData(const std::string& file);
    // A copy of the cached definition, read when absent.
    engine::ValueMap getData(const std::string& file);
    void preloadData(const std::string& file);
    bool hasData(const std::string& file) const { return data_.count(file) != 0; }
    // A system of the cached definition, with the file name's folder (up to its last slash) as its
    // texture directory; nothing when none can be made of it.
    engine::ParticleSystem* createParticle(const std::string& file);
    // The part of the name up to and including its last slash; "" without one.
    static std::string textureDirectoryOf(const std::string& file);

private:
    ParticleManager() = default;

    static ParticleManager* sInstance;
    std::map<std::string, engine::ValueMap> data_;
};
