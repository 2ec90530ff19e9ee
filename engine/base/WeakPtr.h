#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// A handle to an engine object that does not keep it alive and reads null once the object has died:
// its reference count reached 0 (or it was deleted). Callbacks that may outlive what they work on (an
// ad, purchase, HTTP or timer callback of a dialog) hold one and test it before use. Engine thread
// only, like the objects themselves; a callback from another thread is handed to the engine thread
// first and tests the handle there.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : cell_(object ? Ref::weakCellOf(object) : nullptr), object_(object) { hold(); }
    WeakPtr(const WeakPtr& other) : cell_(other.cell_), object_(other.object_) { hold(); }
    WeakPtr(WeakPtr&& other) noexcept : cell_(other.cell_), object_(other.object_) {
        other.cell_ = nullptr;
        other.object_ = nullptr;
    }
    ~WeakPtr() { drop(); }

    WeakPtr& operator=(WeakPtr other) noexcept {
        std::swap(cell_, other.cell_);
        std::swap(object_, other.object_);
        return *this;
    }
    void reset() { WeakPtr().swapWith(*this); }

    // The object while it lives, else null. Needs only a declaration of T.
    T* get() const { return cell_ && cell_->alive ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }

private:
    void swapWith(WeakPtr& other) noexcept {
        std::swap(cell_, other.cell_);
        std::swap(object_, other.object_);
    }
    void hold() {
        if (cell_) {
            ++cell_->holders;
        }
    }
    void drop() {
        if (cell_) {
            Ref::WeakCell::drop(cell_);
            cell_ = nullptr;
        }
    }

    Ref::WeakCell* cell_ = nullptr;
    T* object_ = nullptr;
};

}  // namespace engine
