#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
uint64_t gDestroyed = 0;
}

Ref::~Ref() {
    detachWeakCell();
    ++gDestroyed;
}

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    if (!Log::check(referenceCount_ > 0, "Ref::release", "released more often than retained")) {
        return;
    }
    if (--referenceCount_ == 0) {
        detachWeakCell();
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().add(this);
    return this;
}

uint64_t Ref::destroyedCount() {
    return gDestroyed;
}

void Ref::WeakCell::drop(WeakCell* cell) {
    if (--cell->holders == 0) {
        delete cell;
    }
}

Ref::WeakCell* Ref::weakCellOf(Ref* ref) {
    if (ref->referenceCount_ == 0) {
        // Taken while the object is being destroyed: a handle that reads null from the start.
        WeakCell* dead = new WeakCell();
        dead->alive = false;
        dead->holders = 0;
        return dead;
    }
    if (!ref->weakCell_) {
        ref->weakCell_ = new WeakCell();
    }
    return ref->weakCell_;
}

void Ref::detachWeakCell() {
    if (WeakCell* cell = weakCell_) {
        weakCell_ = nullptr;
        cell->alive = false;
        WeakCell::drop(cell);
    }
}

}  // namespace engine
