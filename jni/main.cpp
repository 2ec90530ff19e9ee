#include <jni.h>

#include "engine/platform/JniUtil.h"

// Loading the library only stores the VM; the application object is created by the creation hook,
// which the engine's start-up calls separately.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::JniUtil::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
