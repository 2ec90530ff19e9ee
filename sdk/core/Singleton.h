#pragma once

#include <new>
#include <typeinfo>

#include "sdk/core/InstanceSlot.h"

namespace nimbo {

// The SDK's singleton base: `T::getInstance()` gives the one T, created on first use from any thread
// and destroyed at process exit. A reset of the process state destroys it, and the next use makes it
// again at the same address. Objects that background threads still use at exit (the scheduler, the
// worker, the HTTP client) do not use this base: they are never destroyed.
template <typename T>
class Singleton {
public:
    static T* getInstance() {
        static InstanceSlot<T> slot(typeid(T).name());
        return slot.get([](void* where) { new (where) T(); }, [](T* instance) { instance->~T(); });
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace nimbo
