/*
 * Starts the single JVM the whole process shares and gives each case a clean start in it. SetUp
 * builds the JVM options, creates the VM, checks that the product library is already mapped and
 * has Java load it, so it must run before any other call that touches Java. startCase then resets
 * native and Java state and rebuilds the context over a new writable directory, and endCase
 * collects leftover failures and deletes that directory. The VM, its environment pointer and the
 * two paths are file-level variables shared by these static methods.
 */
#include "tests/support/jvm/JvmEnvironment.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "androidshim/AndroidLogSink.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/JniUtil.h"
#include "sdk/core/ProcessState.h"
#include "tests/support/jvm/JavaHarness.h"

namespace jvm {
namespace {

// Both are null until JNI_CreateJavaVM fills them in SetUp. A JNIEnv belongs to one thread, so
// gEnv may be used only on the thread that ran SetUp.
JavaVM* gVm = nullptr;
JNIEnv* gEnv = nullptr;
std::string gWritableDir;
std::string gAssetRoot;
bool gCheckJni = true;

std::string makeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/puzzle-jvm-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable, NUL-terminated copy of
    // the pattern. On failure the result is an empty string.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
        return std::string();
    }
    return std::string(buf.data());
}

jobject appClassLoader(JNIEnv* env) {
    jclass cls = env->FindClass("puzzle/harness/AppClassLoader");
    jmethodID instance = env->GetStaticMethodID(cls, "instance", "()Lpuzzle/harness/AppClassLoader;");
    jobject loader = env->CallStaticObjectMethod(cls, instance);
    env->ExceptionCheck();
    env->DeleteLocalRef(cls);
    return loader;
}

}  // namespace

JavaVM* JvmEnvironment::vm() {
    return gVm;
}

JNIEnv* JvmEnvironment::env() {
    return gEnv;
}

// This is a reference to the shared string: one kept across cases changes when startCase assigns
// the next directory, so copy the text to keep it.
const std::string& JvmEnvironment::writableDir() {
    return gWritableDir;
}

const std::string& JvmEnvironment::assetRoot() {
    return gAssetRoot;
}

void JvmEnvironment::setCheckJni(bool check) {
    gCheckJni = check;
}

void JvmEnvironment::SetUp() {
    std::string classPath = "-Djava.class.path=" PUZZLE_JVM_CLASSPATH;
    const char* tz = std::getenv("TZ");
    // An empty TZ counts as unset and gives UTC. Time zone, language and country are fixed here so
    // that Java's defaults don't depend on the machine.
    std::string timeZone = std::string("-Duser.timezone=") + (tz && *tz ? tz : "UTC");
    std::vector<std::string> options = {classPath, "-XX:-UsePerfData", timeZone, "-Duser.language=en",
                                        "-Duser.country=US"};
    if (gCheckJni) {
        options.push_back("-Xcheck:jni");
    }
    // Each JavaVMOption holds a bare pointer into a string of the options vector, so that vector
    // must be complete before this loop and stay unchanged until the VM is created.
    std::vector<JavaVMOption> jvmOptions;
    for (std::string& o : options) {
        jvmOptions.push_back(JavaVMOption{o.data(), nullptr});
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    // With JNI_FALSE an option the VM doesn't know makes creation fail instead of being ignored.
    args.ignoreUnrecognized = JNI_FALSE;
    ASSERT_EQ(JNI_CreateJavaVM(&gVm, reinterpret_cast<void**>(&gEnv), &args), JNI_OK)
        << "cannot create the JVM";

    // The library Java binds to must be the one this program already links: one copy of every singleton.
    ASSERT_NE(dlopen(PUZZLE_PRODUCT_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr)
        << "the product library is not the one mapped in this process";
    callStaticVoid("puzzle/harness/NativeLoader", "load", "(Ljava/lang/String;)V", {PUZZLE_PRODUCT_PATH});
    ASSERT_EQ(engine::JniUtil::getJavaVM(), gVm) << "JNI_OnLoad did not store the VM";
}

void JvmEnvironment::TearDown() {
    // The JVM stays alive: DestroyJavaVM would wait for attached daemon-less threads, and returning
    // from main with it running is fine.
}

void JvmEnvironment::startCase() {
    JNIEnv* e = gEnv;
    // Each case meets the process as a process of its own would, before the Java side's start-up
    // (which the fixtures then leave alone). The engine's reset covers the game's state; the SDK keeps
    // a registry of its own.
    engine::ProcessState::reset();
    nimbo::ProcessState::reset();
    engine::Log::clear();
    androidshim::AndroidLogSink::clear();
    gWritableDir = makeTempDir();
    const char* assets = std::getenv("PUZZLE_JVM_ASSET_ROOT");
    gAssetRoot = assets && *assets ? assets : PUZZLE_ASSET_ROOT;
    callStaticVoid("puzzle/harness/Environment", "reset", "()V");
    jclass envClass = e->FindClass("puzzle/harness/Environment");
    jmethodID create = e->GetStaticMethodID(
        envClass, "createContext", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Context;");
    // The local references are wrapped because this runs once per case on a thread that never
    // returns to Java, where unreleased ones would pile up.
    engine::JniLocalRef<jstring> root = engine::JniUtil::newString(e, gAssetRoot);
    engine::JniLocalRef<jstring> dir = engine::JniUtil::newString(e, gWritableDir);
    engine::JniLocalRef<jobject> context(e,
                                         e->CallStaticObjectMethod(envClass, create, root.get(), dir.get()));
    e->DeleteLocalRef(envClass);
    std::string error = takeJavaException();
    ASSERT_EQ(error, "") << "creating the context";
#ifndef PUZZLE_JVM_NO_CONTEXT
    callStaticVoid("puzzle/harness/Environment", "setSdkContext", "()Z");
#endif
    engine::JniLocalRef<jobject> loader(e, appClassLoader(e));
    engine::JniUtil::setClassLoader(e, loader.get());
    std::string missing =
        callStaticString("puzzle/harness/Environment", "finishSetUp", "()Ljava/lang/String;");
    // The set-up's own Java calls (the SDK's device facts read their stored ids) are not the case's.
    take();
#if PUZZLE_JVM_STANDINS
    EXPECT_EQ(missing, "[]") << "stand-in classes missing from the class path";
#endif
}

bool JvmEnvironment::endCase() {
    bool ok = true;
    // Taken first because most JNI calls, including the FindClass below, must not be made while an
    // exception is pending.
    if (pendingJavaException()) {
        std::fprintf(stderr, "JVM harness: a Java exception is pending at the end of the case: %s\n",
                     takeJavaException().c_str());
        ok = false;
    }
    jclass threads = gEnv->FindClass("puzzle/harness/JavaThreads");
    jmethodID drain = gEnv->GetStaticMethodID(threads, "drain", "()Ljava/lang/String;");
    engine::JniLocalRef<jstring> failures(gEnv,
                                          static_cast<jstring>(gEnv->CallStaticObjectMethod(threads, drain)));
    gEnv->DeleteLocalRef(threads);
    std::string error = takeJavaException();
    std::string text = engine::JniUtil::toUtf8(gEnv, failures.get());
    // The drain has failed if it threw or if its text is neither empty nor "[]", the printed form
    // of an empty list.
    if (!error.empty() || (text != "[]" && !text.empty())) {
        std::fprintf(stderr, "JVM harness: Java threads failed: %s%s\n", error.c_str(), text.c_str());
        ok = false;
    }
    // The error_code overload keeps a failed deletion from throwing, and its outcome doesn't
    // change the case's result.
    std::error_code ec;
    std::filesystem::remove_all(gWritableDir, ec);
    return ok;
}

}  // namespace jvm
