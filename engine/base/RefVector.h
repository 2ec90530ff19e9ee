/*
 * Holds raw pointers in a vector with one retain per slot, so an object added twice is retained
 * twice. Nulls are refused on the way in, which lets the releasing code go without a test. Removal
 * takes the pointer out of the vector before releasing it, because the release may run a
 * destructor that comes back to this container.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// An ordered container that retains what it holds and releases it on erase and destruction.
template <class T>
class RefVector {
public:
    RefVector() = default;
    // A retained copy of the items (nulls left out), for walking a list that the walk may change.
    explicit RefVector(const std::vector<T*>& items) {
        items_.reserve(items.size());
        for (T* item : items) {
            pushBack(item);
        }
    }
    RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            // The new items are retained before the old ones are released, when the copy goes out
            // of scope holding them.
            RefVector copy(other);
            swap(copy);
        }
        return *this;
    }
    // The retains move along with the pointers, so no count changes.
    RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            // An object held by both lists survives this, since the other list still has its own
            // retain.
            clear();
            items_.swap(other.items_);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* item) {
        if (item) {
            item->retain();
            items_.push_back(item);
        }
    }
    void insert(size_t index, T* item) {
        if (item) {
            item->retain();
            // An index past the end appends: inserting at 9 into three items puts the new one at
            // position 3.
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), item);
        }
    }
    void erase(size_t index) {
        if (index < items_.size()) {
            T* item = items_[index];
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
            item->release();
        }
    }
    // Removes the first match only: erasing a from a, b, a leaves b, a.
    void eraseObject(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) {
            items_.erase(it);
            item->release();
        }
    }
    void clear() {
        std::vector<T*> old;
        // Destructors run by the loop below find the container already empty, and anything they
        // add to it is kept.
        old.swap(items_);
        for (T* item : old) {
            item->release();
        }
    }
    bool contains(const T* item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* at(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    // Unchecked, as for a vector.
    T* operator[](size_t index) const { return items_[index]; }
    T* front() const { return items_.empty() ? nullptr : items_.front(); }
    T* back() const { return items_.empty() ? nullptr : items_.back(); }
    void swap(RefVector& other) noexcept { items_.swap(other.items_); }

    // Iterators are the vector's own, so adding or erasing during a walk can invalidate them.
    typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items_.end(); }
    const std::vector<T*>& items() const { return items_; }

private:
    void retainAll() {
        for (T* item : items_) {
            item->retain();
        }
    }
    std::vector<T*> items_;
};

}  // namespace engine
