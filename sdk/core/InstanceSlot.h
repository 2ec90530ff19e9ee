#pragma once

#include <atomic>
#include <mutex>
#include <new>
#include <type_traits>

#include "sdk/core/ProcessState.h"

namespace nimbo {

// The place of one object of T for the whole process, at a fixed address: the object is made at its
// first use, from any thread, and a reset of the process state destroys it; the next use makes it
// again at the same address, from the files and settings of that time, as a fresh process would. The
// slot destroys the object when the slot itself goes (at exit for a static slot; a slot made with new
// and never deleted keeps it for every thread that still runs while the process exits).
template <typename T>
class InstanceSlot {
public:
    explicit InstanceSlot(const char* name) : name_(name) {}
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;
    ~InstanceSlot() { drop(); }

    // `make(where)` builds the object with placement new and `destroy` ends it; both are written
    // inside the class's own getInstance, which may reach its private constructor and destructor.
    T* get(void (*make)(void* where), void (*destroy)(T*)) {
        if (!alive_.load(std::memory_order_acquire)) {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (!alive_.load(std::memory_order_relaxed)) {
                destroy_ = destroy;
                make(static_cast<void*>(&storage_));
                alive_.store(true, std::memory_order_release);
                if (!registered_) {
                    registered_ = true;
                    ProcessState::add(name_, ProcessState::Stage::Managers, [this] { drop(); });
                }
            }
        }
        return std::launder(reinterpret_cast<T*>(&storage_));
    }

private:
    // The object counts as alive until its destructor has returned: a thread that asks for it
    // meanwhile (a worker task, while the destructor waits for the worker) gets it as it would get
    // a static that is being destroyed, instead of waiting here for ever.
    void drop() {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (alive_.load(std::memory_order_relaxed)) {
            destroy_(std::launder(reinterpret_cast<T*>(&storage_)));
            alive_.store(false, std::memory_order_release);
        }
    }

    const char* name_;
    std::recursive_mutex mutex_;
    std::atomic<bool> alive_{false};
    bool registered_ = false;
    void (*destroy_)(T*) = nullptr;
    std::aligned_storage_t<sizeof(T), alignof(T)> storage_;
};

}  // namespace nimbo
