#include "sdk/core/PendingWork.h"

#include <atomic>

namespace nimbo {
namespace {

// Balanced by its users, so it needs no reset between tests: every piece begun ends, delivered or
// dropped.
std::atomic<long> gPending{0};

}  // namespace

void PendingWork::begin() {
    gPending.fetch_add(1, std::memory_order_acq_rel);
}

void PendingWork::end(long count) {
    gPending.fetch_sub(count, std::memory_order_acq_rel);
}

long PendingWork::count() {
    return gPending.load(std::memory_order_acquire);
}

}  // namespace nimbo
