#pragma once

#include <cstdint>

namespace engine {

// Base of every engine object: a reference count, destruction through the virtual destructor at 0,
// and autorelease into the pool that is drained at the end of every frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

    // How many engine objects have been destroyed so far (tests check that a closed dialog died).
    static uint64_t destroyedCount();

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

// Keeps a Ref alive for the scope of a call (for example while a handler runs).
class RefGuard {
public:
    explicit RefGuard(Ref* ref) : ref_(ref) {
        if (ref_)
            ref_->retain();
    }
    ~RefGuard() {
        if (ref_)
            ref_->release();
    }
    RefGuard(const RefGuard&) = delete;
    RefGuard& operator=(const RefGuard&) = delete;

private:
    Ref* ref_;
};

}  // namespace engine
