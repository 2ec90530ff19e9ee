// Java entry points of the SDK core: the loop tick, pause and resume and the context set-up of the
// Java class OrvaneGameShow, the device natives of NBHelper and the unscrambler of Extension. Each runs
// on the calling Java thread, and nothing raised inside crosses back into Java.
#include <android/asset_manager_jni.h>
#include <jni.h>

#include <string>

#include "sdk/android/FileManagerAndroid.h"
#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaCallHelper.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/android/JniEntry.h"
#include "sdk/core/Console.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/SdkLoop.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"

using nimbo::guarded;

extern "C" {

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(nativeMainLoop)(JNIEnv*, jclass) {
    guarded("nativeMainLoop", [] { nimbo::SdkLoop::tick(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(nativeOnPause)(JNIEnv*, jclass) {
    guarded("nativeOnPause", [] { nimbo::SdkLoop::pause(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(nativeOnResume)(JNIEnv*, jclass) {
    guarded("nativeOnResume", [] { nimbo::SdkLoop::resume(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(nativeSetContext)(JNIEnv* env, jclass, jobject context,
                                                                  jobject assetManager) {
    guarded("nativeSetContext", [env, context, assetManager] {
        if (context) {
            nimbo::JavaCallHelper::init(env, context);
        }
        if (assetManager) {
            nimbo::FileManagerAndroid::setAssetManager(AAssetManager_fromJava(env, assetManager));
        }
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_NBHelper(initContext)(JNIEnv*, jclass) {
    guarded("initContext", [] {
        nimbo::DeviceInfoManager::getInstance()->setAdjustIdCallback(
            [] { return nimbo::JavaStaticCall::callString(nimbo::java::NBHelper::getAdjustId, ""); });
    });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_NBHelper(getDeviceIdEx)(JNIEnv* env, jclass) {
    return guarded<jstring>("getDeviceIdEx", nullptr, [env] {
        return nimbo::JavaCallHelper::string2jstring(env,
                                                     nimbo::DeviceInfoManager::getInstance()->getDeviceId());
    });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_NBHelper(getCountryCodeEx)(JNIEnv* env, jclass) {
    return guarded<jstring>("getCountryCodeEx", nullptr, [env] {
        return nimbo::JavaCallHelper::string2jstring(env, nimbo::Sta::getCountryCode());
    });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_Extension(decrypt)(JNIEnv* env, jclass, jstring text) {
    return guarded<jstring>("decrypt", nullptr, [env, text] {
        const std::string plain = nimbo::StringUtil::xorstr(nimbo::JavaCallHelper::jstring2string(text),
                                                            nimbo::SdkSettings::get().kS3EncryptedResKey);
        // Read as a NUL-terminated text: the result stops at the first NUL byte.
        return nimbo::JavaCallHelper::string2jstring(env, plain.substr(0, plain.find('\0')));
    });
}

}  // extern "C"
