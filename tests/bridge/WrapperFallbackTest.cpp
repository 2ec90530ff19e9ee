// Every bridge wrapper with its Java class missing. Built twice: in a JVM whose class path holds none
// of the app's classes, and in a program without a JVM (a call made before the library has a VM).
// Each wrapper answers its fallback, and the engine log holds exactly the failure lines of the table.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/Log.h"
#include "harness/BridgeWrapperCases.h"
#ifdef PUZZLE_JVM_STANDINS
#include "tests/support/jvm/JavaHarness.h"
#define FALLBACK_SUITE WrapperFallbackInAJvmWithoutTheClasses
#else
#define FALLBACK_SUITE WrapperFallbackWithoutAJvm
#endif

namespace {

TEST(FALLBACK_SUITE, EveryWrapperAnswersItsFallbackWithExactlyTheTablesFailureLines) {
    engine::Log::clear();
    std::map<std::string, size_t> expected;
    size_t logging = 0, silent = 0;
    for (const harness::WrapperCase& c : harness::kWrapperCases) {
        EXPECT_EQ(c.invoke(), c.fallback) << c.wrapper;
        if (c.failureLog != nullptr) {
            ++expected[c.failureLog];
            ++logging;
        } else if (c.simpleName != nullptr) {
            ++silent;
        }
#ifdef PUZZLE_JVM_STANDINS
        EXPECT_FALSE(jvm::pendingJavaException()) << c.wrapper;
#endif
    }
    std::map<std::string, size_t> logged;
    for (const engine::LogRecord& r : engine::Log::records()) {
        ++logged[r.text];
    }
    EXPECT_EQ(logged, expected);
    EXPECT_EQ(logging, 86u + 7u);
    EXPECT_EQ(silent, 59u);

    // The three of the first listed case: one logs, two are silent, one of them with 50 pixels.
    engine::Log::clear();
    EXPECT_FALSE(hasAdJNI("hall"));
    EXPECT_EQ(getBannerHeightJNI(), 50.0f);
    EXPECT_EQ(getAppVersionJNI(), "");
    EXPECT_EQ(engine::Log::count("JNI CALL FAILED: hasAdJNI !!!"), 1u);
    EXPECT_EQ(engine::Log::records().size(), 1u);
}

}  // namespace
