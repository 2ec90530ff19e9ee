#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
uint64_t gDestroyed = 0;
}

Ref::~Ref() {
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

}  // namespace engine
