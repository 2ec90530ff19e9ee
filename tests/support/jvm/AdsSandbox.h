#pragma once

#include "tests/support/jvm/JavaHarness.h"

// The desktop host's ads sandbox in a JVM test: readiness answered by grade, nothing loading or
// calling back on its own.
namespace adssandbox {

inline void install() {
    jvm::callStaticVoid("puzzle/harness/Sandbox", "installAds", "()V");
}

// The kind (interstitial, video, bbanner, native) is ready for this grade mask (0: not at all). The
// load it reports is delivered and the calls so far are dropped.
inline void ready(const char* kind, int grades) {
    jvm::callStaticVoid("puzzle/harness/Sandbox", "setReady", "(Ljava/lang/String;I)V", {kind, grades});
    jvm::drainJava();
    jvm::take();
}

}  // namespace adssandbox
