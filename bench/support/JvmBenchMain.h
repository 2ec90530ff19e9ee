#pragma once

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "tests/support/jvm/JvmEnvironment.h"

namespace benchsupport {

// main() of a benchmark that crosses into Java: one JVM without its JNI checks, started like one test
// case of the JVM tests, the log kept quiet, then the benchmarks the command line selects.
inline int runWithJvm(int argc, char** argv) {
    engine::Log::setEcho(false);
    jvm::JvmEnvironment::setCheckJni(false);
    jvm::JvmEnvironment environment;
    environment.SetUp();
    jvm::JvmEnvironment::startCase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    jvm::JvmEnvironment::endCase();
    return 0;
}

}  // namespace benchsupport
