/*
 * Derives bounded integers, fractions and indices from one stream of raw 32-bit outputs. Each form
 * draws through next(), so scripted values steer them all and the count covers them all. The
 * shared instance is made on first use and deleted by the Services reset, after which pointers to
 * it are stale and the next getInstance() starts afresh.
 */
#include "engine/base/Random.h"

#include <utility>

#include "engine/base/ProcessState.h"

namespace engine {

namespace {
ProcessInstance<Random> gInstance("engine::Random", ProcessState::Stage::Services);
}  // namespace

Random* Random::getInstance() {
    return gInstance.get([] { return new Random(); });
}

void Random::seed(uint32_t value) {
    engine_.seed(value);
}

// A scripted output leaves the generator untouched, so its sequence resumes where it stopped once
// the script runs out.
uint32_t Random::next() {
    ++drawn_;
    if (!scripted_.empty()) {
        uint32_t x = scripted_.front();
        scripted_.pop_front();
        return x;
    }
    return static_cast<uint32_t>(engine_());
}

int32_t Random::intInRange(int32_t a, int32_t b) {
    if (a > b) {
        std::swap(a, b);
    }
    // Widened to 64 bits because the full int32 range has a span of 2^32. For 1 to 6 the span is 6
    // and the limit 4294967292: an output of 4294967293 is redrawn, while 8 gives 1 + 8 % 6 = 3.
    // Equal bounds still use up one output.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a)) + 1;
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t x;
    do {
        x = next();
    } while (x >= limit);
    return static_cast<int32_t>(static_cast<int64_t>(a) + static_cast<int64_t>(x % span));
}

int32_t Random::nonNegativeInt() {
    return static_cast<int32_t>(next() & 0x7fffffffu);
}

double Random::unit() {
    return static_cast<double>(next()) / 4294967296.0;
}

double Random::unitFromTwoOutputs() {
    // Two separate statements fix which output is the low word; operands of a single expression
    // could be evaluated in either order.
    const uint64_t low = next();
    const uint64_t high = next();
    return static_cast<double>(low + (high << 32)) / 18446744073709551616.0;
}

size_t Random::index(size_t count) {
    if (count == 0) {
        return 0;
    }
    // Keeps count - 1 within int32_t: at the cap it is 2147483647.
    if (count > 0x80000000u) {
        count = 0x80000000u;
    }
    return static_cast<size_t>(intInRange(0, static_cast<int32_t>(count - 1)));
}

void Random::script(const std::vector<uint32_t>& outputs) {
    scripted_.insert(scripted_.end(), outputs.begin(), outputs.end());
}

}  // namespace engine
