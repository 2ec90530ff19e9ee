#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/platform/JniRef.h"

namespace engine {

// A static method found by JniUtil::getStaticMethodInfo: the calling thread's environment, the class
// (a local reference, freed with the holder) and the method id.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    JniLocalRef<jclass> classRef;
    jmethodID methodID = nullptr;
};

// The engine's JNI utility. It holds the Java VM that the library receives when it is loaded, gives
// every thread its environment (attaching a native thread on first use and detaching it when it ends),
// finds static methods through the app's class loader, and converts texts between UTF-8 and Java's
// UTF-16. Safe to use from any thread; nothing it returns outlives the call that made it except the
// class loader, which it keeps as a global reference.
class JniUtil {
public:
    // The VM, set when the library is loaded. Until then every lookup fails.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, or nullptr without a VM. A thread that is not attached yet is
    // attached as a daemon under its own name, and detached again when it ends; threads that were
    // attached before (Java threads, the thread that created the VM) are left as they are.
    static JNIEnv* getEnv();

    // The loader that classes are found through: the app's class loader, as the context gives it. Until
    // it is set, classes are found with the environment's FindClass.
    static bool setClassLoaderFrom(JNIEnv* env, jobject context);
    static void setClassLoader(JNIEnv* env, jobject classLoader);

    // Finds the static method by class path ("a/b/Name"), name and JNI signature. On failure (no VM, no
    // class, no method) it returns false and leaves no Java exception pending.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* method,
                                    const char* signature);

    // Clears a pending Java exception after a call; true when there was one.
    static bool clearException(JNIEnv* env);

    // Java text to UTF-8. Null reads as "". Unpaired surrogates become U+FFFD; a leading byte-swapped
    // order mark swaps every unit first, and one leading order mark is dropped. U+0000 stays a 0 byte.
    static std::string toUtf8(JNIEnv* env, jstring text);
    static std::string toUtf8(std::u16string_view units);
    // The units as they are, encoded as UTF-8 (unpaired surrogates as U+FFFD, no order-mark handling).
    static std::string encodeUtf8(std::u16string_view units);

    // UTF-8 to a new Java string; null gives a Java null. Invalid bytes become U+FFFD, never a shorter
    // text. The modified UTF-8 of NewStringUTF would corrupt 4-byte characters and stop at a NUL, so it
    // takes only a C text of plain ASCII (bytes 1 to 127), which reads the same in both.
    static JniLocalRef<jstring> newString(JNIEnv* env, const char* utf8);
    static JniLocalRef<jstring> newString(JNIEnv* env, std::string_view utf8);
    static std::u16string toUtf16(std::string_view utf8);
};

}  // namespace engine

// The application-creation hook: defined by the product, called by the engine's start-up with the
// JNI environment before the application starts. Loading the library does not call it.
extern "C" void engineAppCreateHook(JNIEnv* env);
