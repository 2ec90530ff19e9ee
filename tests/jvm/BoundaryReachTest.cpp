// Every static method of the boundary tables, looked up with the production names through the engine's
// utility. Built twice: with the stand-ins every lookup succeeds; with a class path that holds only the
// harness every lookup fails, and no lookup leaves a Java exception behind.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/JniUtil.h"
#include "harness/JavaBoundaryTable.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

TEST(BoundaryReach, EveryCalledMethodIsFoundExactlyWhenTheStandInsAreThere) {
    size_t calls = 0;
    for (const harness::BoundaryEntry& e : harness::kBoundary) {
        if (e.kind != harness::BoundaryKind::Call) {
            continue;
        }
        ++calls;
        engine::JniMethodInfo info;
        bool found = engine::JniUtil::getStaticMethodInfo(info, e.className, e.method, e.signature);
        EXPECT_EQ(found, PUZZLE_JVM_STANDINS == 1) << e.className << "." << e.method << e.signature;
        EXPECT_FALSE(jvm::pendingJavaException()) << e.className << "." << e.method;
    }
    EXPECT_EQ(calls, 149u + 86u);
}

}  // namespace
