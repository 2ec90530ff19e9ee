#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/android/JniLocalRef.h"

namespace nimbo {

// One call of the SDK into a Java static method, from lookup to clean-up: construct it (the lookup
// through `JavaCallHelper` on the calling thread), test it, make the text arguments with text(), then
// call with the result kind of the method. The class, the argument texts and a string result are held
// in self-freeing handles, so every local reference made for the call is deleted when it ends, on
// every path. A Java exception is cleared and turned into the fallback. Nothing is kept between calls.
class JavaCall {
public:
    JavaCall(const char* className, const char* method, const char* signature);
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    // False when the class or the method could not be found; every call then gives its fallback.
    explicit operator bool() const { return methodID_ != nullptr; }

    // A new Java string of the UTF-8 text (invalid bytes become U+FFFD), deleted with the call; a null
    // text passes a Java null. When the string cannot be made the call is skipped.
    jstring text(const char* utf8);
    // A new Java String[] of the texts (each element string deleted once stored) and a new int[]
    // of the values, deleted with the call; when one cannot be made the call is skipped.
    jobjectArray textArray(const std::vector<std::string>& texts);
    jintArray intArray(const std::vector<jint>& values);

    void callVoid(const jvalue* args);
    bool callBoolean(const jvalue* args, bool fallback);
    int callInt(const jvalue* args, int fallback);
    std::int64_t callLong(const jvalue* args, std::int64_t fallback);
    float callFloat(const jvalue* args, float fallback);
    double callDouble(const jvalue* args, double fallback);
    // A null string result reads as "", not as the fallback.
    std::string callString(const jvalue* args, const std::string& fallback);

private:
    // False when the call must be skipped: no method, or an argument that could not be made.
    bool ready();
    // Clears a Java exception the call raised; true when there was one.
    bool threw();

    JNIEnv* env_ = nullptr;
    JniLocalRef<jclass> class_;
    jmethodID methodID_ = nullptr;
    bool badArgument_ = false;
    std::vector<JniLocalRef<jstring>> texts_;
    std::vector<JniLocalRef<jobject>> arrays_;
};

}  // namespace nimbo
