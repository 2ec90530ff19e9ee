// The engine's JNI utility against a real JVM: lookups through the app's class loader, calls that
// reach the stand-ins, texts in both directions, exceptions, threads and references.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/platform/JniUtil.h"
#include "tests/support/TextCases.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using engine::JniLocalRef;
using engine::JniMethodInfo;
using engine::JniUtil;
using jvm::JavaValue;
using jvm::Role;

const std::string kQXJni = jvm::classPath(Role::Bridge, "QXJni");

TEST(JniUtil, CallReachesTheStandInWithArgumentsInOrderOnTheCallingThread) {
    JniMethodInfo info;
    ASSERT_TRUE(JniUtil::getStaticMethodInfo(info, kQXJni.c_str(), "showBbanner",
                                             "(Ljava/lang/String;Ljava/lang/String;FFFFZ)V"));
    JniLocalRef<jstring> placement = JniUtil::newString(info.env, "hall");
    JniLocalRef<jstring> name = JniUtil::newString(info.env, "bbanner_0");
    jvalue args[7];
    args[0].l = placement.get();
    args[1].l = name.get();
    args[2].f = 0.1f;
    args[3].f = -2.5f;
    args[4].f = 750.375f;
    args[5].f = 1e-7f;
    args[6].z = JNI_TRUE;
    info.env->CallStaticVoidMethodA(info.classRef.get(), info.methodID, args);
    EXPECT_FALSE(JniUtil::clearException(info.env));

    std::vector<jvm::JavaCall> calls = jvm::take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cls, "QXJni");
    EXPECT_EQ(calls[0].method, "showBbanner");
    EXPECT_EQ(calls[0].thread, "main");
    EXPECT_EQ(calls[0].args, (jvm::JavaArgs{"hall", "bbanner_0", 0.1f, -2.5f, 750.375f, 1e-7f, true}));
}

TEST(JniUtil, ScriptedAnswersComeBackConvertedOnceThenTheDefault) {
    jvm::answerOnce("QXJni", "getAdHeight", "100.0");
    jvm::answerOnce("QXJni", "cacheCountWithGrades", "7");
    JniMethodInfo height;
    ASSERT_TRUE(JniUtil::getStaticMethodInfo(height, kQXJni.c_str(), "getAdHeight", "()F"));
    for (float expected : {100.0f, 0.0f}) {
        EXPECT_EQ(height.env->CallStaticFloatMethod(height.classRef.get(), height.methodID), expected);
        ASSERT_FALSE(JniUtil::clearException(height.env));
    }

    // A long argument goes through a jvalue array, so the top bit of a zero-extended mask survives.
    JniMethodInfo count;
    ASSERT_TRUE(JniUtil::getStaticMethodInfo(count, kQXJni.c_str(), "cacheCountWithGrades", "(JJ)I"));
    jvalue args[2];
    args[0].j = -16;
    args[1].j = static_cast<jlong>(std::uint64_t{0x80000001u});
    EXPECT_EQ(count.env->CallStaticIntMethodA(count.classRef.get(), count.methodID, args), 7);
    ASSERT_FALSE(JniUtil::clearException(count.env));
    std::vector<jvm::JavaCall> calls = jvm::callsOf(jvm::take(), "QXJni", "cacheCountWithGrades");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (jvm::JavaArgs{-16, 2147483649LL}));
}

struct Missing {
    const char* what;
    void (*arrange)();
    const char* classPath;
    const char* method;
    const char* signature;
};

TEST(JniUtil, MissingClassOrMethodFailsTheLookupAndLeavesNoExceptionPending) {
    const std::string hidden = jvm::classPath(Role::Sdk, "NBHelper");
    const std::string game = jvm::classPath(Role::GameServices, "UnityGame");
    const Missing cases[] = {
        {"unknown class", [] {}, "com/nowhere/Nothing", "f", "()V"},
        {"class hidden from the app loader", [] { jvm::hideClass(Role::Sdk, "NBHelper"); }, hidden.c_str(),
         "getUUID", "()Ljava/lang/String;"},
        {"hollow twin: the name is there with another result",
         [] { jvm::redirectToHollow(Role::Bridge, "QXJni"); }, kQXJni.c_str(), "hasAd",
         "(Ljava/lang/String;)Z"},
        {"method of another descriptor", [] {}, game.c_str(), "onPlayLevel", "(ILjava/lang/String;)V"},
        {"unknown method", [] {}, kQXJni.c_str(), "noSuchMethod", "()V"},
        {"malformed signature", [] {}, kQXJni.c_str(), "hasAd", "(Ljava/lang/String"},
    };
    for (const Missing& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        JniMethodInfo info;
        EXPECT_FALSE(JniUtil::getStaticMethodInfo(info, c.classPath, c.method, c.signature));
        EXPECT_EQ(info.env, nullptr);
        EXPECT_FALSE(info.classRef);
        EXPECT_FALSE(jvm::pendingJavaException());
        jvm::restoreClasses();
    }
    // After the restore the same lookups work again, 100 times over without leaking a reference.
    for (int i = 0; i < 100; ++i) {
        JniMethodInfo info;
        ASSERT_TRUE(JniUtil::getStaticMethodInfo(info, kQXJni.c_str(), "hasAd", "(Ljava/lang/String;)Z"));
        ASSERT_TRUE(JniUtil::getStaticMethodInfo(info, hidden.c_str(), "getUUID", "()Ljava/lang/String;"));
    }
    JniMethodInfo info;
    EXPECT_FALSE(JniUtil::getStaticMethodInfo(info, nullptr, "f", "()V"));
    EXPECT_FALSE(JniUtil::getStaticMethodInfo(info, kQXJni.c_str(), nullptr, "()V"));
}

TEST(JniUtil, ThrownExceptionIsClearedAndTheNextCallWorks) {
    jvm::throwOnce("QXJni", "hasAd");
    jvm::answer("QXJni", "hasAd", "true");
    for (bool expectThrow : {true, false}) {
        JniMethodInfo info;
        ASSERT_TRUE(JniUtil::getStaticMethodInfo(info, kQXJni.c_str(), "hasAd", "(Ljava/lang/String;)Z"));
        JniLocalRef<jstring> placement = JniUtil::newString(info.env, "p");
        jboolean result =
            info.env->CallStaticBooleanMethod(info.classRef.get(), info.methodID, placement.get());
        EXPECT_EQ(JniUtil::clearException(info.env), expectThrow);
        EXPECT_FALSE(jvm::pendingJavaException());
        if (!expectThrow) {
            EXPECT_TRUE(result);
        }
    }
}

struct Text {
    const char* name;
    JavaValue java;      // the Java string
    const char* native;  // its UTF-8 form; nullptr for null
    bool roundTrips;     // whether the native form converts back to the same units
};

// Texts in both directions: Java to UTF-8 through the answer of a stand-in, UTF-8 to Java through the
// argument a stand-in records.
TEST(JniUtil, TextsCrossIntactBothWays) {
    const Text cases[] = {
        {"empty", "", "", true},
        {"null", nullptr, nullptr, true},
        {"ascii", "abc", "abc", true},
        {"latin", "\xC3\xA9", "\xC3\xA9", true},
        {"han", "\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87", true},
        {"emoji after a long plain run", "{\"key\":\"value\",\"name\":\"\xF0\x9F\x98\x80\"}",
         "{\"key\":\"value\",\"name\":\"\xF0\x9F\x98\x80\"}", true},
        {"emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", true},
        {"emoji inside",
         "a\xF0\x9F\x98\x80"
         "b",
         "a\xF0\x9F\x98\x80"
         "b",
         true},
        {"unpaired surrogate",
         JavaValue::units(u"a\xD800"
                          "b"),
         "a\xEF\xBF\xBD"
         "b",
         false},
        {"order mark",
         JavaValue::units(u"\xFEFF"
                          "ab"),
         "ab", false},
        {"swapped order mark", JavaValue::units(u"\xFFFE\x6100\x6200"), "ab", false},
        {"nul inside", JavaValue::units(std::u16string(u"a\0b", 3)), nullptr, true},
    };
    JniMethodInfo get;
    ASSERT_TRUE(JniUtil::getStaticMethodInfo(get, kQXJni.c_str(), "getAppVersion", "()Ljava/lang/String;"));
    for (const Text& c : cases) {
        SCOPED_TRACE(c.name);
        std::string expected = c.native ? c.native : (c.java.isNull() ? "" : std::string("a\0b", 3));
        jvm::answerOnce("QXJni", "getAppVersion", c.java.toJson());
        JniLocalRef<jstring> result(
            get.env, static_cast<jstring>(get.env->CallStaticObjectMethod(get.classRef.get(), get.methodID)));
        ASSERT_FALSE(JniUtil::clearException(get.env));
        EXPECT_EQ(JniUtil::toUtf8(get.env, result.get()), expected);

        if (!c.roundTrips) {
            continue;
        }
        // Both forms of the text: the C text (plain ASCII takes a shorter way) and the sized one.
        JniMethodInfo put;
        ASSERT_TRUE(JniUtil::getStaticMethodInfo(put, kQXJni.c_str(), "toast", "(Ljava/lang/String;)V"));
        const bool hasNul = expected.find('\0') != std::string::npos;
        for (const bool sized : {false, true}) {
            if (!sized && hasNul) {
                continue;
            }
            SCOPED_TRACE(sized ? "sized" : "C text");
            const char* text = c.java.isNull() ? nullptr : expected.c_str();
            JniLocalRef<jstring> arg = sized && text != nullptr ? JniUtil::newString(put.env, expected)
                                                                : JniUtil::newString(put.env, text);
            put.env->CallStaticVoidMethod(put.classRef.get(), put.methodID, arg.get());
            ASSERT_FALSE(JniUtil::clearException(put.env));
            std::vector<jvm::JavaCall> calls = jvm::callsOf(jvm::take(), "QXJni", "toast");
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].args, (jvm::JavaArgs{c.java}));
        }
    }
}

TEST(JniUtil, ConvertsTheTextCasesSharedWithTheSdk) {
    for (const auto& c : testsupport::utf8ToUtf16Cases()) {
        EXPECT_EQ(JniUtil::toUtf16(c.utf8), c.units) << c.what;
    }
    for (const auto& c : testsupport::utf16ToUtf8Cases()) {
        EXPECT_EQ(JniUtil::toUtf8(c.units), c.utf8) << c.what;
    }
}

TEST(JniUtil, NativeThreadIsAttachedUnderItsNameAndDetachedWhenItEnds) {
    std::thread worker([] {
        pthread_setname_np(pthread_self(), "sdk-worker");
        JniMethodInfo info;
        ASSERT_TRUE(JniUtil::getStaticMethodInfo(info, kQXJni.c_str(), "gotoRateApp", "()V"));
        info.env->CallStaticVoidMethod(info.classRef.get(), info.methodID);
        EXPECT_FALSE(JniUtil::clearException(info.env));
        EXPECT_EQ(JniUtil::getEnv(), info.env);
    });
    worker.join();
    std::vector<jvm::JavaCall> calls = jvm::take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].thread, "sdk-worker");
    // Once detached, the JVM no longer counts a live thread of that name.
    EXPECT_EQ(jvm::callStaticString("puzzle/harness/JavaThreads", "liveThreads",
                                    "(Ljava/lang/String;)Ljava/lang/String;", {"sdk-worker"}),
              "0");
}

TEST(JniUtil, ClassLoaderComesFromTheContext) {
    // The environment set the loader already; taking it again from the context works the same way.
    JNIEnv* env = jvm::env();
    JniLocalRef<jclass> cls(env, env->FindClass("puzzle/harness/Environment"));
    jmethodID context = env->GetStaticMethodID(cls.get(), "context", "()Landroid/content/Context;");
    JniLocalRef<jobject> ctx(env, env->CallStaticObjectMethod(cls.get(), context));
    ASSERT_FALSE(JniUtil::clearException(env));
    ASSERT_TRUE(JniUtil::setClassLoaderFrom(env, ctx.get()));
    EXPECT_FALSE(JniUtil::setClassLoaderFrom(env, nullptr));
    jvm::hideClass(Role::Bridge, "QXJni");
    JniMethodInfo info;
    EXPECT_FALSE(JniUtil::getStaticMethodInfo(info, kQXJni.c_str(), "hasAd", "(Ljava/lang/String;)Z"));
    EXPECT_FALSE(jvm::pendingJavaException());
}

}  // namespace
