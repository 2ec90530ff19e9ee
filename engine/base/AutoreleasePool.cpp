/*
 * Keeps one process-wide list of objects, each entry being owed one release at the next drain.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* ref) {
    objects_.push_back(ref);
}

void AutoreleasePool::drain() {
    // Releasing can destroy objects whose destructors autorelease others: drain until empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Emptying objects_ first lets add() run during a release without invalidating the loop
        // below.
        batch.swap(objects_);
        for (Ref* ref : batch) {
            ref->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* ref) const {
    // Linear search; entries in a batch being released are no longer found.
    return std::find(objects_.begin(), objects_.end(), ref) != objects_.end();
}

}  // namespace engine
