// The Java stand-in records every call: a benchmark of Java calls empties the record now and then,
// outside the measured time, so that the record's growth is not what it measures.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "tests/support/jvm/JavaHarness.h"

namespace benchsupport {

class CallRecordDrain {
public:
    explicit CallRecordDrain(benchmark::State& state) : state_(state) {}
    CallRecordDrain(const CallRecordDrain&) = delete;
    CallRecordDrain& operator=(const CallRecordDrain&) = delete;
    ~CallRecordDrain() { jvm::take(); }

    // After each measured call.
    void afterCall() {
        if (++sinceDrain_ == kCalls) {
            state_.PauseTiming();
            jvm::take();
            sinceDrain_ = 0;
            state_.ResumeTiming();
        }
    }

private:
    static constexpr int64_t kCalls = 4096;
    benchmark::State& state_;
    int64_t sinceDrain_ = 0;
};

}  // namespace benchsupport
