#pragma once

#include <map>
#include <memory>
#include <string>

#include "toolkit/SpineManagerValue.h"

namespace engine {
class SkeletonData;
class SkeletonNode;
}  // namespace engine

// Keeps skeletal-animation data by base name ("spines/jiangbei" for its ".json" and ".atlas"), so
// that the nodes built on one name share one data. A name that cannot be read leaves an entry
// without data, read again the next time it is asked for. Engine thread only.
class SpineManager {
public:
    static SpineManager* instance();
    // Drops every entry, then the instance.
    static void release();

    // The cached data, read when absent or empty; nothing when it cannot be read.
    engine::SkeletonData* addData(const std::string& name);
    // A node on the cached data; nothing, with an error line, when none can be built.
    engine::SkeletonNode* createSpine(const std::string& name);
    engine::SkeletonData* getData(const std::string& name) const;
    bool isPreLoad(const std::string& name) const;
    // False when the name is not cached.
    bool removeData(const std::string& name);
    void removeAllData();

private:
    SpineManager() = default;

    static SpineManager* sInstance;
    std::map<std::string, std::unique_ptr<SpineManagerValue>> data_;
};
