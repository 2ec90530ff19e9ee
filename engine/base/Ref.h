#pragma once

#include <cstdint>

namespace engine {

template <class T>
class WeakPtr;

// Base of every engine object: a reference count, destruction through the virtual destructor at 0,
// and autorelease into the pool that is drained at the end of every frame. Owners hold objects
// through RefPtr; what must not keep an object alive holds a WeakPtr.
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
    template <class T>
    friend class WeakPtr;

    // What the weak handles of one object share: whether it lives, and how many hold the cell (the
    // object itself counts as one until it dies).
    struct WeakCell {
        bool alive = true;
        unsigned holders = 1;
        static void drop(WeakCell* cell);
    };

    // The cells of the objects that have one, in a table beside the objects.
    struct WeakCellTable;
    static WeakCellTable* weakCellTable();

    static WeakCell* weakCellOf(Ref* ref);
    // Marks the weak handles dead. Runs before any destructor, so a handle never reaches an object
    // that is being torn down.
    void detachWeakCell();

    unsigned referenceCount_ = 1;
    // The cell itself lives in a table beside the objects: few objects ever get a weak handle, and a
    // pointer here would make every object bigger.
    bool hasWeakCell_ = false;
};

}  // namespace engine
