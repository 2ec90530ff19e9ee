#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace engine {

// The engine's one shared random source: a 32-bit MT19937 (fixed default seed), and the draw forms the
// game relies on, each defined on the raw 32-bit outputs so results can be worked out by hand and do not
// depend on the standard library's distributions. The order of draws is part of the contract: every
// output counts, rejected ones included. The C library's rand() is a separate generator. Engine thread
// only.
class Random {
public:
    static Random* getInstance();

    static constexpr uint32_t kDefaultSeed = 5489u;

    // Restarts the generator; the output count and any script are kept.
    void seed(uint32_t value);

    // One raw output: the next scripted one while any are left, else the generator's.
    uint32_t next();

    // A uniform integer in [a, b], both ends included (the bounds are ordered first): with r = b - a + 1,
    // outputs x are drawn until x < 2^32 - (2^32 mod r), and the result is a + (x mod r).
    int32_t intInRange(int32_t a, int32_t b);
    // An integer in [0, 2^31 - 1]: one output mod 2^31.
    int32_t nonNegativeInt();
    // u in [0, 1): one output / 2^32.
    double unit();
    // A finer u from two outputs: (first + second * 2^32) / 2^64 in double, the first being the low word.
    double unitFromTwoOutputs();
    // An index into a list of `count` items: intInRange(0, count - 1); 0 without a draw when count is 0.
    size_t index(size_t count);

    // Observe and script.
    uint64_t outputsDrawn() const { return drawn_; }
    void script(const std::vector<uint32_t>& outputs);
    void clearScript() { scripted_.clear(); }
    size_t scriptedLeft() const { return scripted_.size(); }

private:
    Random() = default;
    std::mt19937 engine_{kDefaultSeed};
    std::deque<uint32_t> scripted_;
    uint64_t drawn_ = 0;
};

}  // namespace engine
