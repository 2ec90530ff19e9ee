#include <android/log.h>
#include <jni.h>

#include "engine/platform/JniUtil.h"
#include "frame/AppShell.h"
#include "sdk/android/JavaCallHelper.h"

// Loading the library only stores the VM; the application object is created by the creation hook,
// which the engine's start-up calls separately.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::JniUtil::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

// Called by the engine's start-up before the application starts. The SDK gets the VM so that it can
// call Java from any thread; a new application object replaces the one held before.
extern "C" void engineAppCreateHook(JNIEnv* /*env*/) {
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", __func__);
    nimbo::JavaCallHelper::setJavaVM(engine::JniUtil::getJavaVM());
    gAppShellHolder.reset(new AppShell());
}
