// Java entry points of the SDK configuration: the natives of the Java classes AppConfig and
// RemoteConfig, and the configuration's natives of the cross-promotion façade's class (the cache call
// and the debug switch). Each runs on the calling Java thread; texts cross as UTF-8 through the SDK's
// JNI helper, and nothing raised inside crosses back into Java.
#include <jni.h>

#include <string>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaCallHelper.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/android/JniEntry.h"
#include "sdk/config/AppConfig.h"
#include "sdk/config/CustomCBData.h"
#include "sdk/config/RemoteConfig.h"
#include "sdk/core/Schedule.h"
#include "sdk/promo/OrvaneGameShow.h"

using nimbo::guarded;
using nimbo::JavaCallHelper;

namespace {

jstring toJava(JNIEnv* env, const std::string& text) {
    return JavaCallHelper::string2jstring(env, text);
}

// One text field of the custom entry on offer, built anew for every call; "" when none is available.
template <typename Field>
jstring customText(JNIEnv* env, const char* entry, Field field) {
    return guarded<jstring>(entry, nullptr, [env, field] {
        const CustomCBData data = AppConfig::getInstance()->getCustomCBData();
        return toJava(env, data.isAvailable() ? field(data) : std::string());
    });
}

// The Java side's one-argument static method, for the results of the configuration fetches.
void tellJava(const nimbo::java::StaticMethod& method, bool ok) {
    nimbo::JavaStaticCall::callVoid(method, {ok});
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL NIMBO_JNI_AppConfig(cacheAppConfig)(JNIEnv*, jclass) {
    guarded("AppConfig.cacheAppConfig", [] {
        AppConfig::getInstance();
        AppConfig::cacheAppConfigInner();
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsStartInterstitial)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsStartInterstitial", JNI_FALSE, [] {
        return AppConfig::getInstance()->getIsStartInterstitial() ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsStickee)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsStickee", JNI_FALSE,
                             [] { return AppConfig::getInstance()->getIsStickee() ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsLocalCBInterstititial)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsLocalCBInterstititial", JNI_FALSE, [] {
        return AppConfig::getInstance()->getIsLocalCBInterstititial() ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsAmpwell)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsAmpwell", JNI_FALSE,
                             [] { return AppConfig::getInstance()->getIsAmpwell() ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsFriendGame)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsFriendGame", JNI_FALSE, [] {
        return AppConfig::getInstance()->getIsFriendGame() ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsMoreGame)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsMoreGame", JNI_FALSE,
                             [] { return AppConfig::getInstance()->getIsMoreGame() ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsRatingPage)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsRatingPage", JNI_FALSE, [] {
        return AppConfig::getInstance()->getIsRatingPage() ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsGameWall)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsGameWall", JNI_FALSE,
                             [] { return AppConfig::getInstance()->getIsGameWall() ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsRewardVideo)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsRewardVideo", JNI_FALSE, [] {
        return AppConfig::getInstance()->getIsRewardVideo() ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getIsCBVideoFirst)(JNIEnv*, jclass) {
    return guarded<jboolean>("AppConfig.getIsCBVideoFirst", JNI_FALSE, [] {
        return AppConfig::getInstance()->getIsCBVideoFirst() ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jfloat JNICALL NIMBO_JNI_AppConfig(getHBannerShowTime)(JNIEnv*, jclass) {
    return guarded<jfloat>("AppConfig.getHBannerShowTime", 0.0f,
                           [] { return AppConfig::getInstance()->getHBannerShowTime(); });
}

JNIEXPORT jfloat JNICALL NIMBO_JNI_AppConfig(getCBVideoRate)(JNIEnv*, jclass) {
    return guarded<jfloat>("AppConfig.getCBVideoRate", 0.0f,
                           [] { return AppConfig::getInstance()->getCBVideoRate(); });
}

JNIEXPORT jfloat JNICALL NIMBO_JNI_AppConfig(getCBInterstitialRate)(JNIEnv*, jclass) {
    return guarded<jfloat>("AppConfig.getCBInterstitialRate", 0.0f,
                           [] { return AppConfig::getInstance()->getCBInterstitialRate(); });
}

JNIEXPORT jfloat JNICALL NIMBO_JNI_AppConfig(getStaTARate)(JNIEnv*, jclass) {
    return guarded<jfloat>("AppConfig.getStaTARate", 0.0f,
                           [] { return AppConfig::getInstance()->getStaTARate(); });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_AppConfig(getCBInterstitialLocation)(JNIEnv* env, jclass) {
    return guarded<jstring>("AppConfig.getCBInterstitialLocation", nullptr, [env] {
        return toJava(env, AppConfig::getInstance()->getCBInterstitialLocation());
    });
}

JNIEXPORT jint JNICALL NIMBO_JNI_AppConfig(getCustomCBDataTheId)(JNIEnv*, jclass) {
    return guarded<jint>("AppConfig.getCustomCBDataTheId", -1, [] {
        const CustomCBData data = AppConfig::getInstance()->getCustomCBData();
        return data.isAvailable() ? data.id : -1;
    });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_AppConfig(getCustomCBDataName)(JNIEnv* env, jclass) {
    return customText(env, "AppConfig.getCustomCBDataName", [](const CustomCBData& d) { return d.name; });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_AppConfig(getCustomCBDataBundleId)(JNIEnv* env, jclass) {
    return customText(env, "AppConfig.getCustomCBDataBundleId",
                      [](const CustomCBData& d) { return d.package; });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_AppConfig(getCustomCBDataStoreURL)(JNIEnv* env, jclass) {
    return customText(env, "AppConfig.getCustomCBDataStoreURL",
                      [](const CustomCBData& d) { return d.storeURL; });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_AppConfig(getCustomCBDataLocalImagePath)(JNIEnv* env, jclass) {
    return customText(env, "AppConfig.getCustomCBDataLocalImagePath",
                      [](const CustomCBData& d) { return d.getLocalImagePath(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_AppConfig(setCurrentCustomCBShowed)(JNIEnv*, jclass) {
    guarded("AppConfig.setCurrentCustomCBShowed",
            [] { AppConfig::getInstance()->setCurrentCustomCBShowed(); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_AppConfig(getGameFunctionSettingBool)(JNIEnv*, jclass, jstring key,
                                                                           jboolean defaultValue) {
    return guarded<jboolean>("AppConfig.getGameFunctionSettingBool", defaultValue, [key, defaultValue] {
        return AppConfig::getInstance()->getGameFunctionSettingBool(JavaCallHelper::jstring2string(key),
                                                                    defaultValue != JNI_FALSE)
                   ? JNI_TRUE
                   : JNI_FALSE;
    });
}

JNIEXPORT jfloat JNICALL NIMBO_JNI_AppConfig(getGameFunctionSettingFloat)(JNIEnv*, jclass, jstring key,
                                                                          jfloat defaultValue) {
    return guarded<jfloat>("AppConfig.getGameFunctionSettingFloat", defaultValue, [key, defaultValue] {
        return AppConfig::getInstance()->getGameFunctionSettingFloat(JavaCallHelper::jstring2string(key),
                                                                     defaultValue);
    });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_AppConfig(getGameFunctionSettingString)(JNIEnv* env, jclass, jstring key,
                                                                            jstring defaultValue) {
    return guarded<jstring>("AppConfig.getGameFunctionSettingString", nullptr, [env, key, defaultValue] {
        // A null default reads as "".
        return toJava(env,
                      AppConfig::getInstance()->getGameFunctionSettingString(
                          JavaCallHelper::jstring2string(key), JavaCallHelper::jstring2string(defaultValue)));
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_RemoteConfig(start)(JNIEnv*, jclass) {
    guarded("RemoteConfig.start", [] {
        RemoteConfig::getInstance()->start([](bool ok) { tellJava(nimbo::java::RemoteConfig::onStart, ok); });
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_RemoteConfig(needUpdate)(JNIEnv*, jclass) {
    return guarded<jboolean>("RemoteConfig.needUpdate", JNI_FALSE,
                             [] { return RemoteConfig::getInstance()->needUpdate() ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_RemoteConfig(isMandatory)(JNIEnv*, jclass) {
    return guarded<jboolean>("RemoteConfig.isMandatory", JNI_FALSE, [] {
        return RemoteConfig::getInstance()->isMandatory() ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_RemoteConfig(isShow)(JNIEnv*, jclass) {
    return guarded<jboolean>("RemoteConfig.isShow", JNI_FALSE,
                             [] { return RemoteConfig::getInstance()->isShow() ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_RemoteConfig(getLastestVersion)(JNIEnv* env, jclass) {
    return guarded<jstring>("RemoteConfig.getLastestVersion", nullptr,
                            [env] { return toJava(env, RemoteConfig::getInstance()->getLastestVersion()); });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_RemoteConfig(getLastestUrl)(JNIEnv* env, jclass) {
    return guarded<jstring>("RemoteConfig.getLastestUrl", nullptr,
                            [env] { return toJava(env, RemoteConfig::getInstance()->getLastestUrl()); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(cacheAppConfig)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.cacheAppConfig", [] {
        nimbo::Schedule::getInstance()->performFunctionInMainThread([] { AppConfig::cacheAppConfigInner(); });
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(setDebug)(JNIEnv*, jclass, jboolean on) {
    OrvaneGameShow::debugIsOpen.store(on != JNI_FALSE);
}

}  // extern "C"
