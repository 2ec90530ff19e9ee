// Natives of the share service (PubShareService). They run on the calling Java thread; nine of them
// have nothing to do on this platform.

#include <jni.h>

#include "bridge/JavaBoundary.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniUtil.h"

extern "C" {

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(pictureDidSave)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(changeTotalMoney)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(didReceiveRewardResponse)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(didFailToReceiveRewardResponse)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(didCompleteVideo)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(showWarnVideo)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(removeWarnVideo)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(didPurchaseSuccess)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(onUnityAdsVideoCompleted)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(endDirector)(JNIEnv*, jclass) {
    engine::Log::print("---endDirector");
}

// Sets the engine's writable directory from a Java thread; the directory is guarded for that. The
// text crosses as UTF-16, so a path with any character arrives as the Java side wrote it.
JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(setWritablePaht)(JNIEnv* env, jclass, jstring path) {
    try {
        engine::FileUtils::getInstance()->setWritableDirectory(engine::JniUtil::toUtf8(env, path));
    } catch (const std::exception& e) {
        engine::Log::error("setWritablePaht: %s", e.what());
    }
}

}  // extern "C"
