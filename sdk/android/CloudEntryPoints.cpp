// Java entry points of cloud save: the natives of the Java class OrvaneCloud, and the five callbacks
// that hand each result, as its text, to the static methods of the same class. Each native runs on
// the calling Java thread; texts cross as UTF-8 through the SDK's JNI helper (a null Java string, and
// one that is not valid UTF-16, is the empty text), and nothing raised inside crosses back into Java.
#include <jni.h>

#include <string>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaCallHelper.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/android/JniEntry.h"
#include "sdk/stats/OrvaneCloud.h"

using nimbo::Cloud;
using nimbo::guarded;
using nimbo::JavaCallHelper;
using nimbo::JavaStaticCall;
using nimbo::OrvaneCloud;
namespace java = nimbo::java;

namespace {

OrvaneCloud* cloud() {
    return OrvaneCloud::getInstance();
}

std::string text(jstring value) {
    return JavaCallHelper::jstring2string(value);
}

// A callback that passes the result's text to one static method of the Java class; a missing method
// drops the result.
template <typename Result>
std::function<void(Result)> toJava(const java::StaticMethod& method) {
    return [method](Result result) { JavaStaticCall::callVoid(method, {result.toString()}); };
}

void installCallbacks() {
    OrvaneCloud* c = cloud();
    c->setAuthCallback(toJava<Cloud::AuthData>(java::OrvaneCloud::onCloudAuth));
    c->setPullDataCallback(toJava<Cloud::Data>(java::OrvaneCloud::onCloudPullData));
    c->setPushDataCallback(toJava<Cloud::Data>(java::OrvaneCloud::onCloudPushData));
    c->setPullDeviceDataCallback(toJava<Cloud::Data>(java::OrvaneCloud::onCloudPullDeviceData));
    c->setPushDeviceDataCallback(toJava<Cloud::Data>(java::OrvaneCloud::onCloudPushDeviceData));
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneCloud(start)(JNIEnv*, jclass, jstring appId) {
    guarded("OrvaneCloud.start", [appId] {
        cloud()->start(text(appId));
        installCallbacks();
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneCloud(isAuthorized)(JNIEnv*, jclass) {
    return guarded<jboolean>("OrvaneCloud.isAuthorized", JNI_FALSE,
                             [] { return cloud()->isAuthorized() ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneCloud(isTokenExpired)(JNIEnv*, jclass) {
    return guarded<jboolean>("OrvaneCloud.isTokenExpired", JNI_FALSE,
                             [] { return cloud()->isTokenExpired() ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneCloud(authFacebook)(JNIEnv*, jclass, jstring fbUserId,
                                                           jstring fbToken) {
    guarded("OrvaneCloud.authFacebook", [=] { cloud()->authFacebook(text(fbUserId), text(fbToken)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneCloud(pullData)(JNIEnv*, jclass) {
    guarded("OrvaneCloud.pullData", [] { cloud()->pullData(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneCloud(pushData)(JNIEnv*, jclass, jstring data, jboolean manual) {
    guarded("OrvaneCloud.pushData", [=] { cloud()->pushData({manual != JNI_FALSE, text(data)}); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneCloud(pullDeviceData)(JNIEnv*, jclass, jstring deviceId) {
    guarded("OrvaneCloud.pullDeviceData", [deviceId] { cloud()->pullDeviceData(text(deviceId)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneCloud(pushDeviceData)(JNIEnv*, jclass, jstring deviceId,
                                                             jstring data) {
    guarded("OrvaneCloud.pushDeviceData", [=] { cloud()->pushDeviceData({text(deviceId), text(data)}); });
}

}  // extern "C"
