// Every bridge wrapper through the real JVM, one case per row of the boundary table: the right Java
// method is reached from the engine thread with the converted arguments, its answer comes back
// converted, and an exception it throws becomes the wrapper's fallback without breaking the next call.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "harness/BridgeWrapperCases.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using harness::WrapperCase;

std::vector<const WrapperCase*> callingCases() {
    std::vector<const WrapperCase*> out;
    for (const WrapperCase& c : harness::kWrapperCases) {
        if (c.simpleName != nullptr) {
            out.push_back(&c);
        }
    }
    return out;
}

jvm::JavaArgs parseArgs(const char* json) {
    rapidjson::Document doc;
    doc.Parse(json);
    jvm::JavaArgs out;
    for (const auto& v : doc.GetArray()) {
        out.push_back(jvm::JavaValue::fromJson(v));
    }
    return out;
}

size_t failureLines() {
    size_t n = 0;
    for (const engine::LogRecord& r : engine::Log::records()) {
        n += r.text.find("JNI CALL FAILED") != std::string::npos;
    }
    return n;
}

class WrapperCallTest : public ::testing::TestWithParam<const WrapperCase*> {};

TEST_P(WrapperCallTest, ReachesItsJavaMethodAndFallsBackWhenItThrows) {
    const WrapperCase& c = *GetParam();
    if (c.answer != nullptr) {
        jvm::answer(c.simpleName, c.method, c.answer);
    }

    EXPECT_EQ(c.invoke(), c.answered);
    std::vector<jvm::JavaCall> calls = jvm::take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cls, c.simpleName);
    EXPECT_EQ(calls[0].method, c.method);
    EXPECT_EQ(calls[0].desc, c.signature);
    EXPECT_EQ(calls[0].thread, "main");
    EXPECT_EQ(calls[0].args, parseArgs(c.javaArgs));

    jvm::throwOnce(c.simpleName, c.method);
    EXPECT_EQ(c.invoke(), c.fallback);
    EXPECT_FALSE(jvm::pendingJavaException());
    EXPECT_EQ(c.invoke(), c.answered) << "the call after an exception";

    if (c.answered.kind == 'S') {
        jvm::answerOnce(c.simpleName, c.method, "null");
        EXPECT_EQ(c.invoke(), harness::resultString(""));
    }
    // A leaked local reference shows after enough calls on the attached main thread (the JVM's
    // "exceeds capacity" warning fails the test).
    for (int i = 0; i < 100; ++i) {
        c.invoke();
    }
    EXPECT_EQ(jvm::take().size(), c.answered.kind == 'S' ? 103u : 102u);
    EXPECT_EQ(failureLines(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllWrappers, WrapperCallTest, ::testing::ValuesIn(callingCases()),
                         [](const ::testing::TestParamInfo<const WrapperCase*>& param) {
                             return std::string(param.param->wrapper);
                         });

TEST(WrapperCall, WrappersWithoutAJavaMethodCallNothing) {
    size_t count = 0;
    for (const WrapperCase& c : harness::kWrapperCases) {
        if (c.simpleName == nullptr) {
            ++count;
            EXPECT_EQ(c.invoke(), c.fallback) << c.wrapper;
        }
    }
    EXPECT_EQ(count, 7u);
    EXPECT_TRUE(jvm::take().empty());
    EXPECT_EQ(failureLines(), 0u);
}

TEST(WrapperCall, NullTextReachesJavaAsNullAndEmptyTextAsEmpty) {
    openURLJNI(nullptr);
    openURLJNI("");
    hideBannerJNI();
    std::vector<jvm::JavaCall> calls = jvm::take();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args, (jvm::JavaArgs{nullptr}));
    EXPECT_EQ(calls[1].args, (jvm::JavaArgs{""}));
    EXPECT_EQ(calls[2].args, (jvm::JavaArgs{false, false, 0, ""}));
}

TEST(WrapperCall, InvalidUtf8ArgumentArrivesWithReplacementCharactersAtFullLength) {
    toastJNI(
        "a\xFF"
        "b\xE4\xB8"
        "c");
    std::vector<jvm::JavaCall> calls = jvm::take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (jvm::JavaArgs{jvm::JavaValue::units(u"a\uFFFDb\uFFFDc")}));
}

}  // namespace
