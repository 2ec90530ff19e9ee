// Java entry points of the statistics SDK: the natives of the Java classes OrvaneSta and
// OrvaneUserTrack, and the server-time natives of Extension. Each runs on the calling Java thread;
// texts cross as UTF-8 through the SDK's JNI helper (a null Java string is the empty text), and
// nothing raised inside crosses back into Java.
#include <jni.h>

#include <cstdint>
#include <string>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaCallHelper.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/android/JniEntry.h"
#include "sdk/android/OrvaneStaAndroidDelegate.h"
#include "sdk/core/CheckedNumbers.h"
#include "sdk/stats/IPServer.h"
#include "sdk/stats/OrvaneSta.h"
#include "sdk/stats/Sta.h"
#include "sdk/stats/TimeServer.h"

using nimbo::guarded;
using nimbo::IPServer;
using nimbo::JavaCallHelper;
using nimbo::OrvaneSta;
using nimbo::OrvaneStaAndroidDelegate;

namespace {

// Asked anew by each entry, inside its guarded body, so a raise while the instance is being
// obtained is caught like any other and no entry relies on another having run first.
OrvaneSta* sta() {
    return OrvaneSta::getInstance();
}

// Often used as `text(x).c_str()`: that pointer lives only until the end of the full expression
// with the call. The recorder can read it during the call, but has to copy whatever it needs
// later.
std::string text(jstring value) {
    return JavaCallHelper::jstring2string(value);
}

// `env` belongs to the calling thread. The entries capture it only in bodies that `guarded` runs
// at once on that thread; it must not be captured in a callback that may run later or elsewhere.
jstring toJava(JNIEnv* env, const std::string& value) {
    return JavaCallHelper::string2jstring(env, value);
}

jboolean toJava(bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}

// Only 0 is false; a `jboolean` of 2 gives true just as 1 does.
bool fromJava(jboolean value) {
    return value != JNI_FALSE;
}

// The Java int is taken directly as the enumerator's number, with no table between. The Java
// constants and `AdType` must therefore keep the same values, and reordering the enum would change
// what existing Java calls mean.
OrvaneSta::AdType adType(jint type) {
    return static_cast<OrvaneSta::AdType>(type);
}

// The IP query: the held answer at once, else the answer of the next lookup cycle (the stored values
// of this or an earlier run when it fails). Only the last caller's listener reports.
void queryIP() {
    IPServer* lookup = IPServer::getInstance();
    // A held answer is reported on the caller's thread before this function returns. A listener
    // left by an earlier query stays in place.
    if (lookup->status()) {
        OrvaneStaAndroidDelegate::onIP(lookup->get(""), lookup->get("country"), true);
        return;
    }
    // The listener is set before the lookup is started, so an answer cannot arrive with nobody
    // listening. Two queries made before the answer lead to one `onIP`, because the second
    // replaces the first listener. It captures nothing and so does not depend on the frame of the
    // query that set it.
    lookup->setCallback([](IPServer& server, bool ok) {
        // The listener removes itself before it reports, so a later lookup cycle does not report
        // again. The order matters: if Java queries again from within `onIP`, the listener set by
        // that query must survive, and clearing after the report would wipe it.
        server.setCallback({});
        if (ok) {
            OrvaneStaAndroidDelegate::onIP(server.get(""), server.get("country"), true);
        } else {
            // A failed cycle still ends in exactly one callback, with the stored values from
            // `last` and the flag false.
            OrvaneStaAndroidDelegate::onIP(server.last(""), server.last("country"), false);
        }
    });
    // A cycle already under way will answer the listener just set, so only an idle lookup is
    // started.
    if (!lookup->isRunning()) {
        lookup->start();
    }
}

}  // namespace

extern "C" {

// Texts and the recorder.

JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneSta(getStaAppVersion)(JNIEnv* env, jclass) {
    // `jstring` is spelled out because a `nullptr` fallback would otherwise fix the result type as
    // `std::nullptr_t`, which the body's value cannot become. The conversion is under the guard
    // too, so Java also gets null when making the string raises.
    return guarded<jstring>("OrvaneSta.getStaAppVersion", nullptr,
                            [env] { return toJava(env, nimbo::Sta::getInstance()->getAppVersion()); });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneSta(getPlatform)(JNIEnv* env, jclass) {
    return guarded<jstring>("OrvaneSta.getPlatform", nullptr,
                            [env] { return toJava(env, OrvaneSta::getPlatform()); });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneSta(getRemotePushToken)(JNIEnv* env, jclass) {
    return guarded<jstring>("OrvaneSta.getRemotePushToken", nullptr,
                            [env] { return toJava(env, sta()->getRemotePushToken()); });
}

// The notification is flattened to text within one expression, so a temporary object and its text
// both last until the Java string is made.
JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneSta(getLaunchNotification)(JNIEnv* env, jclass) {
    return guarded<jstring>("OrvaneSta.getLaunchNotification", nullptr,
                            [env] { return toJava(env, sta()->getLaunchNotification().toString()); });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneSta(getCountryCode)(JNIEnv* env, jclass) {
    return guarded<jstring>("OrvaneSta.getCountryCode", nullptr,
                            [env] { return toJava(env, nimbo::Sta::getCountryCode()); });
}

// Start and life cycle.

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(start)(JNIEnv*, jclass, jstring appId) {
    // The four values Java does not supply are passed as null pointers. `startV2` differs: a null
    // Java string arrives there as "", so calling it with four nulls is not the same as calling
    // this entry.
    guarded("OrvaneSta.start",
            [appId] { sta()->start(text(appId).c_str(), nullptr, nullptr, nullptr, nullptr); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(startV2)(JNIEnv*, jclass, jstring appId, jstring deviceId,
                                                    jstring appVersion, jstring abVersion,
                                                    jstring extraJson) {
    guarded("OrvaneSta.startV2", [=] {
        // The array keeps the five texts alive until `start` returns; the `c_str()` pointers below
        // point into it. Indexes follow the parameter order, from 0 for the app id to 4 for the
        // extra JSON. All conversions finish first, so a raise in one of them means that `start`
        // is not called.
        const std::string texts[] = {text(appId), text(deviceId), text(appVersion), text(abVersion),
                                     text(extraJson)};
        sta()->start(texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(),
                     texts[4].c_str());
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(pause)(JNIEnv*, jclass) {
    guarded("OrvaneSta.pause", [] { sta()->pause(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(resume)(JNIEnv*, jclass) {
    guarded("OrvaneSta.resume", [] { sta()->resume(); });
}

// Switches and counters.

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneSta(shouldTrackAD)(JNIEnv*, jclass) {
    // A false covers both a switch that is off and a call that raised.
    return guarded<jboolean>("OrvaneSta.shouldTrackAD", JNI_FALSE,
                             [] { return toJava(sta()->shouldTrackAD()); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneSta(isTAOn)(JNIEnv*, jclass) {
    return guarded<jboolean>("OrvaneSta.isTAOn", JNI_FALSE, [] { return toJava(sta()->isTAOn()); });
}

// The counters here return 0 after a raise, which Java cannot tell from a real count of zero.
// `getPassedLevel` is the exception.
JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getAppOpenTimes)(JNIEnv*, jclass) {
    return guarded<jint>("OrvaneSta.getAppOpenTimes", 0, [] { return sta()->getAppOpenTimes(); });
}

JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getAppOpenDays)(JNIEnv*, jclass) {
    return guarded<jint>("OrvaneSta.getAppOpenDays", 0, [] { return sta()->getAppOpenDays(); });
}

JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getAppOpenDaysCont)(JNIEnv*, jclass) {
    return guarded<jint>("OrvaneSta.getAppOpenDaysCont", 0, [] { return sta()->getAppOpenDaysCont(); });
}

JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getLevelPlayTimes)(JNIEnv*, jclass) {
    return guarded<jint>("OrvaneSta.getLevelPlayTimes", 0, [] { return sta()->getLevelPlayTimes(); });
}

JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getLevelPlayTimesDaily)(JNIEnv*, jclass) {
    return guarded<jint>("OrvaneSta.getLevelPlayTimesDaily", 0,
                         [] { return sta()->getLevelPlayTimesDaily(); });
}

// The fallback is -1 and not the 0 of the neighbouring counters, so a failed call does not read as
// level 0.
JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getPassedLevel)(JNIEnv*, jclass) {
    return guarded<jint>("OrvaneSta.getPassedLevel", -1, [] { return sta()->getPassedLevel(); });
}

JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getAdClicks)(JNIEnv*, jclass, jint type) {
    return guarded<jint>("OrvaneSta.getAdClicks", 0, [type] { return sta()->getAdClicks(adType(type)); });
}

JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getAdClicksDaily)(JNIEnv*, jclass, jint type) {
    return guarded<jint>("OrvaneSta.getAdClicksDaily", 0,
                         [type] { return sta()->getAdClicksDaily(adType(type)); });
}

JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getAdCompleteds)(JNIEnv*, jclass, jint type) {
    return guarded<jint>("OrvaneSta.getAdCompleteds", 0,
                         [type] { return sta()->getAdCompleteds(adType(type)); });
}

JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneSta(getAdCompletedsDaily)(JNIEnv*, jclass, jint type) {
    return guarded<jint>("OrvaneSta.getAdCompletedsDaily", 0,
                         [type] { return sta()->getAdCompletedsDaily(adType(type)); });
}

// The data record's sources.

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(uploadRemotePushToken)(JNIEnv*, jclass, jstring token) {
    guarded("OrvaneSta.uploadRemotePushToken", [token] { sta()->uploadRemotePushToken(text(token)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onAttributionChanged)(JNIEnv*, jclass, jstring network) {
    guarded("OrvaneSta.onAttributionChanged", [network] { sta()->onAttributionChanged(text(network)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onPage)(JNIEnv*, jclass, jstring page) {
    guarded("OrvaneSta.onPage", [page] { sta()->onPage(text(page)); });
}

// A null Java string reaches the recorder as "" and not as a null pointer, because `text` always
// builds a string first. The same goes for the other C-string arguments built this way.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onUserData)(JNIEnv*, jclass, jstring json) {
    guarded("OrvaneSta.onUserData", [json] { sta()->onUserData(text(json).c_str()); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onFBSpread)(JNIEnv*, jclass, jstring version) {
    guarded("OrvaneSta.onFBSpread", [version] { sta()->onFBSpread(text(version)); });
}

// `type` carries the number of a `NoticeType` enumerator, so Java and the enum have to agree on
// the values. The two times pass through unchanged as doubles.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(clientPushAwoke)(JNIEnv*, jclass, jint type, jdouble time,
                                                            jdouble awakeTime) {
    guarded("OrvaneSta.clientPushAwoke",
            [=] { sta()->clientPushAwoke(static_cast<nimbo::Sta::NoticeType>(type), time, awakeTime); });
}

// Java gets null when this raises. A null handed back later to an entry that takes a text arrives
// there as "", not as an error.
JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneSta(getToken)(JNIEnv* env, jclass, jint id, jint level) {
    return guarded<jstring>("OrvaneSta.getToken", nullptr,
                            [=] { return toJava(env, sta()->getToken(id, level)); });
}

// Purchases and social events.

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(setIsPay)(JNIEnv*, jclass, jboolean paying) {
    guarded("OrvaneSta.setIsPay", [paying] { sta()->setIsPay(fromJava(paying)); });
}

// `payId`, `level` and `type` are neighbouring ints on the Java side; only `type` becomes an enum
// here, by its number. Swapping the first two would compile unnoticed.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onPay)(JNIEnv*, jclass, jfloat value, jint payId, jint level,
                                                  jint type, jstring extraJson) {
    guarded("OrvaneSta.onPay", [=] {
        sta()->onPay(value, payId, level, static_cast<nimbo::Sta::IapType>(type), text(extraJson).c_str());
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onFBLogin)(JNIEnv*, jclass, jint level) {
    guarded("OrvaneSta.onFBLogin", [level] { sta()->onFBLogin(level); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onFBLogout)(JNIEnv*, jclass) {
    guarded("OrvaneSta.onFBLogout", [] { sta()->onFBLogout(); });
}

// Java passes no value for this event, so the recorder gets the fixed argument -1 on each call.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onFBInvites)(JNIEnv*, jclass) {
    guarded("OrvaneSta.onFBInvites", [] { sta()->onFBInvites(-1); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onFBSendGives)(JNIEnv*, jclass, jint count, jint level) {
    guarded("OrvaneSta.onFBSendGives", [=] { sta()->onFBSendGives(count, level); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onFBRequestHearts)(JNIEnv*, jclass, jint count, jint level) {
    guarded("OrvaneSta.onFBRequestHearts", [=] { sta()->onFBRequestHearts(count, level); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onFBAcceptHearts)(JNIEnv*, jclass, jint count, jint level) {
    guarded("OrvaneSta.onFBAcceptHearts", [=] { sta()->onFBAcceptHearts(count, level); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onFBMessengerInvites)(JNIEnv*, jclass, jint way, jboolean sent,
                                                                 jint level) {
    guarded("OrvaneSta.onFBMessengerInvites",
            [=] { sta()->onFBMessengerInvites(way, fromJava(sent), level); });
}

// Ads.

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onAdShow)(JNIEnv*, jclass, jstring token, jstring sdkId) {
    guarded("OrvaneSta.onAdShow", [=] { sta()->onAdShow(text(token), text(sdkId).c_str()); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onAdClick)(JNIEnv*, jclass, jstring token, jstring sdkId) {
    guarded("OrvaneSta.onAdClick", [=] { sta()->onAdClick(text(token), text(sdkId).c_str()); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onAdCompleted)(JNIEnv*, jclass, jstring token, jstring sdkId) {
    guarded("OrvaneSta.onAdCompleted", [=] { sta()->onAdCompleted(text(token), text(sdkId).c_str()); });
}

// Reaches the `onAdClick` overload that takes an ad type, while the entry above reaches the one
// that takes a token. The Java natives carry different names, since overloaded natives would need
// their signatures in the exported JNI symbol.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onAdClickByType)(JNIEnv*, jclass, jint type) {
    guarded("OrvaneSta.onAdClickByType", [type] { sta()->onAdClick(adType(type)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onAdCompletedByType)(JNIEnv*, jclass, jint type) {
    guarded("OrvaneSta.onAdCompletedByType", [type] { sta()->onAdCompleted(adType(type)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onShowUI)(JNIEnv*, jclass, jint id, jboolean iap, jint level) {
    guarded("OrvaneSta.onShowUI", [=] { sta()->onShowUI(id, fromJava(iap), level); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onClickUI)(JNIEnv*, jclass, jint id, jboolean iap, jint level) {
    guarded("OrvaneSta.onClickUI", [=] { sta()->onClickUI(id, fromJava(iap), level); });
}

// Identified by a numeric ad id. `onAdPresentByToken` feeds the overload whose first argument is a
// text; the remaining three arguments are the same in both.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onAdPresent)(JNIEnv*, jclass, jint adId, jint type,
                                                        jboolean isShow, jstring sdkId) {
    guarded("OrvaneSta.onAdPresent",
            [=] { sta()->onAdPresent(adId, adType(type), fromJava(isShow), text(sdkId).c_str()); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onAdPresentByToken)(JNIEnv*, jclass, jstring token, jint type,
                                                               jboolean isShow, jstring sdkId) {
    guarded("OrvaneSta.onAdPresentByToken",
            [=] { sta()->onAdPresent(text(token), adType(type), fromJava(isShow), text(sdkId).c_str()); });
}

// The recorder's answer goes back to Java. After a raise it is `JNI_FALSE`, so Java carries on as
// if the recorder had answered no.
JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneSta(onShowBanner)(JNIEnv*, jclass, jstring token, jboolean kind,
                                                             jstring sdkId) {
    return guarded<jboolean>("OrvaneSta.onShowBanner", JNI_FALSE, [=] {
        return toJava(sta()->onShowBanner(text(token), fromJava(kind), text(sdkId).c_str()));
    });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneSta(onBannerLoaded)(JNIEnv*, jclass, jstring token, jboolean kind,
                                                               jstring sdkId) {
    return guarded<jboolean>("OrvaneSta.onBannerLoaded", JNI_FALSE, [=] {
        return toJava(sta()->onBannerLoaded(text(token), fromJava(kind), text(sdkId).c_str()));
    });
}

// Unlike the show and load entries, this one takes no SDK id and returns nothing, so Java learns
// of a raise only through the log.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onBannerFailToLoad)(JNIEnv*, jclass, jstring token,
                                                               jboolean kind) {
    guarded("OrvaneSta.onBannerFailToLoad", [=] { sta()->onBannerFailToLoad(text(token), fromJava(kind)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onHideBanner)(JNIEnv*, jclass, jboolean kind) {
    guarded("OrvaneSta.onHideBanner", [kind] { sta()->onHideBanner(fromJava(kind)); });
}

// Levels and play.

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onPlayLevel)(JNIEnv*, jclass, jint level, jstring extraJson) {
    guarded("OrvaneSta.onPlayLevel", [=] { sta()->onPlayLevel(level, text(extraJson).c_str()); });
}

// A win and a loss share this entry and differ in `win` alone. Leaving a level goes through
// `onQuitLevel`, which carries neither a result nor a move count.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onLevelEnd)(JNIEnv*, jclass, jint level, jboolean win, jint moves,
                                                       jstring extraJson) {
    guarded("OrvaneSta.onLevelEnd",
            [=] { sta()->onLevelEnd(level, fromJava(win), moves, text(extraJson).c_str()); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onQuitLevel)(JNIEnv*, jclass, jint level, jstring extraJson) {
    guarded("OrvaneSta.onQuitLevel", [=] { sta()->onQuitLevel(level, text(extraJson).c_str()); });
}

// `kind` is read as the number of a `GameConsume` enumerator, so the values must match on both
// sides.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onConsume)(JNIEnv*, jclass, jint kind, jfloat value, jint level) {
    guarded("OrvaneSta.onConsume",
            [=] { sta()->onConsume(static_cast<OrvaneSta::GameConsume>(kind), value, level); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onConsumeProp)(JNIEnv*, jclass, jint itemId, jint count,
                                                          jint level) {
    guarded("OrvaneSta.onConsumeProp", [=] { sta()->onConsumeProp(itemId, count, level); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onUserReviews)(JNIEnv*, jclass, jstring content, jint star,
                                                          jint level) {
    guarded("OrvaneSta.onUserReviews", [=] { sta()->onUserReviews(text(content), star, level); });
}

// `op` becomes an `ActivityOp` by its number. `count`, `day` and `level` are all plain ints and
// are told apart only by position, so their order has to stay the same in both parameter lists.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onActivity)(JNIEnv*, jclass, jint activityId, jint op, jint count,
                                                       jint day, jint level, jstring extraJson) {
    guarded("OrvaneSta.onActivity", [=] {
        sta()->onActivity(activityId, static_cast<nimbo::Sta::ActivityOp>(op), count, day, level,
                          text(extraJson).c_str());
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onEvent)(JNIEnv*, jclass, jint eventId, jint level,
                                                    jstring extraJson) {
    guarded("OrvaneSta.onEvent", [=] { sta()->onEvent(eventId, level, text(extraJson).c_str()); });
}

// Enter, leave and award take the same two texts and differ only in the recorder method they
// reach. Both pointers last until that method returns.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onEventModelEnter)(JNIEnv*, jclass, jstring name,
                                                              jstring extraJson) {
    guarded("OrvaneSta.onEventModelEnter",
            [=] { sta()->onEventModelEnter(text(name).c_str(), text(extraJson).c_str()); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onEventModelLeave)(JNIEnv*, jclass, jstring name,
                                                              jstring extraJson) {
    guarded("OrvaneSta.onEventModelLeave",
            [=] { sta()->onEventModelLeave(text(name).c_str(), text(extraJson).c_str()); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(onEventModelAward)(JNIEnv*, jclass, jstring name,
                                                              jstring extraJson) {
    guarded("OrvaneSta.onEventModelAward",
            [=] { sta()->onEventModelAward(text(name).c_str(), text(extraJson).c_str()); });
}

// Requests.

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(forwardHttpGet)(JNIEnv*, jclass, jstring url) {
    // The pointer to the URL ends with this statement, so a request that is sent later has to work
    // from its own copy.
    guarded("OrvaneSta.forwardHttpGet", [url] { sta()->forwardHttpGet(text(url).c_str()); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(forwardHttpPost)(JNIEnv*, jclass, jstring url, jstring body,
                                                            jboolean gzip) {
    guarded("OrvaneSta.forwardHttpPost",
            [=] { sta()->forwardHttpPost(text(url).c_str(), text(body).c_str(), fromJava(gzip)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(testNetwork)(JNIEnv*, jclass, jstring url, jint first,
                                                        jint second) {
    guarded("OrvaneSta.testNetwork", [=] {
        // The result callback captures nothing, so it can still be called after this entry has
        // returned. The URL pointer cannot be used that late: it is gone once `testNetwork`
        // returns.
        sta()->testNetwork(
            [](OrvaneSta::_NetworkInfo info) {
                // The whole result crosses as one text, which leaves the Java callback with a
                // single string parameter. If the Java class or method is missing, the result is
                // dropped.
                nimbo::JavaStaticCall::callVoid(nimbo::java::OrvaneSta::onNetworkInfo, {info.toString()});
            },
            text(url).c_str(), first, second);
    });
}

// Returns nothing itself; the answer comes through `onIP`, which can run before this entry returns
// when an answer is already held. Java must therefore be ready for the callback before it calls
// this.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneSta(queryIP)(JNIEnv*, jclass) {
    guarded("OrvaneSta.queryIP", [] { queryIP(); });
}

// OrvaneUserTrack: nothing is tracked.

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneUserTrack(start)(JNIEnv*, jclass) {}

// The empty body still has to exist: a Java native without an implementation ends in an
// `UnsatisfiedLinkError` when it is called.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneUserTrack(traceAd)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneUserTrack(traceAdEcpm)(JNIEnv*, jclass) {}

// Extension: the server time.

JNIEXPORT void JNICALL NIMBO_JNI_Extension(startTimeServer)(JNIEnv*, jclass) {
    // The two natives below read from the same `TimeServer` instance that is started here.
    guarded("Extension.startTimeServer", [] { nimbo::TimeServer::getInstance()->start(false); });
}

// The 64-bit count becomes a double, which holds whole numbers exactly up to 2^53. After a raise
// Java reads 0.0.
JNIEXPORT jdouble JNICALL NIMBO_JNI_Extension(getServerTime)(JNIEnv*, jclass) {
    return guarded<jdouble>("Extension.getServerTime", 0.0,
                            [] { return static_cast<jdouble>(nimbo::TimeServer::getInstance()->now()); });
}

JNIEXPORT jint JNICALL NIMBO_JNI_Extension(getServerTimeDelta)(JNIEnv*, jclass) {
    return guarded<jint>("Extension.getServerTimeDelta", 0, [] {
        // The device time is brought to a 64-bit integer before anything else, so the subtraction
        // below works on integers and its overflow can be detected.
        const std::int64_t local = nimbo::checked::truncate<std::int64_t>(nimbo::Sta::getTimeSinceEpoch());
        const std::int64_t now = nimbo::TimeServer::getInstance()->now();
        // This value stands when `now` is not positive: the condition below stops before the
        // subtraction, and the device's own seconds are returned.
        std::int64_t delta = local;
        // The builtin stores server minus device in `delta` and returns true only on overflow.
        // With `now` 1000 and `local` 940 the result is 60, positive when the server is ahead;
        // with 940 and 1000 it is -60.
        if (now > 0 && __builtin_sub_overflow(now, local, &delta)) {
            // On overflow the builtin has already stored a wrapped difference, so it is replaced
            // by 0.
            delta = 0;
        }
        // Kept to 32 bits as the Java side declares it: the device's seconds wrap after 2038.
        return static_cast<jint>(static_cast<std::int32_t>(static_cast<std::uint32_t>(delta)));
    });
}

}  // extern "C"
