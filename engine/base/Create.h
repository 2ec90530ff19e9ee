#pragma once

#include <new>
#include <utility>

namespace engine {

// The create/init convention: allocate without throwing, call the virtual init, and hand the object
// to the autorelease pool; when init fails the object is deleted and nothing is returned.
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// The same for a create that needs more than init(args): `build` runs on the new object (setting what
// must be set before it is built, then calling the init it needs) and tells whether that succeeded.
template <class T, class Build>
T* createObjectBuiltBy(Build&& build) {
    T* object = new (std::nothrow) T();
    if (object && build(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
