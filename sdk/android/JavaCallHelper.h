#pragma once

#include <jni.h>

#include <string>

namespace nimbo {

// The result of a method lookup: the calling thread's environment, the class (a local reference
// the caller deletes after the call) and the method id.
struct JniMethodInfo_ {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The SDK's own JNI helper: the Java VM, one environment per thread (native threads are attached
// on first use and detached when they end), classes loaded through the app's class loader, and
// text conversion. Every failure is silent toward the caller and leaves no Java exception pending.
class JavaCallHelper {
public:
    // The first call stores the VM; later calls change nothing.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    static bool init(JNIEnv* env, jobject context);
    static bool setClassLoaderFrom(jobject context);

    static JNIEnv* getEnv();
    static JNIEnv* cacheEnv(JavaVM* vm);

    static bool getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                              const char* signature);
    static bool getMethodInfo_DefaultClassLoader(JniMethodInfo_& info, const char* className,
                                                 const char* methodName, const char* signature);

    // UTF-16 to UTF-8; "" for a null text, a thread without environment or an unpaired surrogate.
    static std::string jstring2string(jstring text);
    // UTF-8 to a new Java string through UTF-16, invalid bytes becoming U+FFFD; null when the
    // thread has no environment or the string cannot be made.
    static jstring string2jstring(JNIEnv* env, const std::string& text);
    // Clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env);
};

}  // namespace nimbo
