#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// An owning reference to an engine object: it retains what it is given and releases it when it lets
// go (destroyed, reset or assigned over). Taking a fresh object from create() keeps it past the end of
// the frame, when the autorelease pool lets go of it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) { retain(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { retain(); }
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& other) : object_(other.get()) {
        retain();
    }
    ~RefPtr() { releaseHeld(); }

    // Takes over the one reference an object made with new starts with, without adding one.
    static RefPtr adopt(T* object) {
        RefPtr held;
        held.object_ = object;
        return held;
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    // Lets go of the object held before only after taking the new one, so resetting to an object
    // that only the old one keeps alive is safe.
    void reset(T* object = nullptr) { RefPtr(object).swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    // Hands the reference held to the autorelease pool and lets go: the object lives at least to
    // the end of the frame, and the caller can return it as create() would.
    T* autorelease() {
        T* object = object_;
        object_ = nullptr;
        if (object) {
            object->autorelease();
        }
        return object;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
    friend bool operator!=(const RefPtr& a, const RefPtr& b) { return a.object_ != b.object_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }
    friend bool operator!=(const RefPtr& a, const T* b) { return a.object_ != b; }
    friend bool operator==(const T* a, const RefPtr& b) { return a == b.object_; }
    friend bool operator!=(const T* a, const RefPtr& b) { return a != b.object_; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.object_ == nullptr; }
    friend bool operator!=(const RefPtr& a, std::nullptr_t) { return a.object_ != nullptr; }

private:
    void retain() {
        if (object_) {
            object_->retain();
        }
    }
    void releaseHeld() {
        if (T* object = object_) {
            object_ = nullptr;
            object->release();
        }
    }

    T* object_ = nullptr;
};

}  // namespace engine
