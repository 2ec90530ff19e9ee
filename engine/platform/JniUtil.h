#pragma once

#include <jni.h>

namespace engine {

// The engine's JNI utility: holder of the Java VM that the library receives when it is loaded.
class JniUtil {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
};

}  // namespace engine
