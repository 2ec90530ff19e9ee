/*
 * Counts references inside each object and deletes it when the last one is released. Weak handles
 * share a small cell, found through a table keyed by the object's address. The cell is marked dead
 * and leaves the table before the object's memory goes, so a later object at the same address gets
 * its own. The counts and the table have no lock.
 */
#include "engine/base/Ref.h"

#include <unordered_map>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
uint64_t gDestroyed = 0;
}  // namespace

Ref::~Ref() {
    // Covers objects destroyed without a final release(); after one, the flag is already clear and
    // this does nothing.
    detachWeakCell();
    ++gDestroyed;
}

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    // At a count of zero the error is logged and nothing is deleted, so the unsigned count does
    // not wrap.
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

struct Ref::WeakCellTable {
    std::unordered_map<const Ref*, WeakCell*> cells;
};

Ref::WeakCellTable* Ref::weakCellTable() {
    // Never destroyed: objects die during process exit too.
    static auto* table = new WeakCellTable();
    return table;
}

Ref::WeakCell* Ref::weakCellOf(Ref* ref) {
    if (ref->referenceCount_ == 0) {
        // Taken while the object is being destroyed: a handle that reads null from the start.
        WeakCell* dead = new WeakCell();
        dead->alive = false;
        // The dying object takes no share in this cell. Its user must add a holder before calling
        // drop(), or the count would wrap below zero.
        dead->holders = 0;
        return dead;
    }
    // The lookup inserts a null entry on first use, filled in through the reference; later calls
    // return the same cell.
    WeakCell*& cell = weakCellTable()->cells[ref];
    if (!cell) {
        cell = new WeakCell();
        ref->hasWeakCell_ = true;
    }
    return cell;
}

void Ref::detachWeakCell() {
    if (!hasWeakCell_) {
        return;
    }
    hasWeakCell_ = false;
    auto& cells = weakCellTable()->cells;
    auto found = cells.find(this);
    if (found == cells.end()) {
        return;
    }
    WeakCell* cell = found->second;
    cells.erase(found);
    cell->alive = false;
    // Gives up the object's own share; the cell lives on while handles still hold it.
    WeakCell::drop(cell);
}

}  // namespace engine
