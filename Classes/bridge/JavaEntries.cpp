// Natives of the messenger (UnityMessenger) and the share service (PubShareService). Messenger natives
// copy their arguments and post the handler to the engine thread; share-service natives run on the
// calling Java thread.

#include <jni.h>

#include "bridge/JavaBoundary.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniUtil.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"

extern "C" {

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onAppQuitN)(JNIEnv*, jclass) {
    engine::Director::getInstance()->getScheduler()->performOnEngineThread(
        [] { engine::Director::getInstance()->end(); });
}

JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(endDirector)(JNIEnv*, jclass) {
    engine::Log::print("---endDirector");
}

// Sets the engine's writable directory from a Java thread; the directory is guarded for that. The
// text crosses as UTF-16, so a path with any character arrives as the Java side wrote it.
JNIEXPORT void JNICALL BRIDGE_JNI_PubShareService(setWritablePaht)(JNIEnv* env, jclass, jstring path) {
    engine::FileUtils::getInstance()->setWritableDirectory(engine::JniUtil::toUtf8(env, path));
}

}  // extern "C"
