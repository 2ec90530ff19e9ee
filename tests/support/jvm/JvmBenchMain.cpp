// main() of every JVM benchmark program: one JVM without its JNI checks, started like the app as for
// one test case, around the benchmarks.

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "tests/support/jvm/JvmEnvironment.h"

int main(int argc, char** argv) {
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
