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

}  // namespace engine
