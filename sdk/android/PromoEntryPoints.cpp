// Java entry points of the cross-promotion façade (the Java class OrvaneGameShow): its start with the
// one Android delegate, the life cycle, and every format's operations. Each runs on the calling Java
// thread and calls the façade at once (the façade posts what it posts); texts cross as UTF-8 through
// the SDK's JNI helper, items as their JSON text, and nothing raised inside crosses back into Java.
// The configuration's natives of the class (cache call, debug switch) live with the configuration.
#include <jni.h>

#include <string>
#include <vector>

#include "sdk/android/AndroidDelegate.h"
#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaCallHelper.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/android/JniEntry.h"
#include "sdk/config/AppConfig.h"
#include "sdk/config/AppItem.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/OrvaneGameShow.h"

using nimbo::guarded;
using nimbo::JavaCallHelper;

namespace {

// Shares its name with the boolean overload below; the `JNIEnv*` argument selects this one. It
// runs inside the entry that returns the string, on that entry's own `env`.
jstring toJava(JNIEnv* env, const std::string& text) {
    return JavaCallHelper::string2jstring(env, text);
}

// Callers convert inside the guarded body, while the native's `jstring` argument is still valid: a
// JNI local reference ends when the native returns. The façade therefore receives a `std::string`
// and not the reference.
std::string fromJava(jstring text) {
    return JavaCallHelper::jstring2string(text);
}

// The opposite direction is written out in the entries as `!= JNI_FALSE`, so any nonzero
// `jboolean` counts as true there.
jboolean toJava(bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}

// A boolean question of the façade, false when it raises.
template <typename Question>
jboolean ask(const char* entry, Question question) {
    // `jboolean` is named explicitly because `JNI_FALSE` is a plain integer constant, from which
    // `Result` would be deduced as `int`. Capturing by reference is enough, since `guarded` runs
    // the lambda before it returns.
    return guarded<jboolean>(entry, JNI_FALSE, [&question] { return toJava(question()); });
}

// A text of the façade as a new Java string, null when it raises.
template <typename Text>
jstring text(JNIEnv* env, const char* entry, Text get) {
    // With `nullptr` as the fallback the result type cannot be deduced, hence the explicit
    // `jstring`. The conversion runs under the same guard, so a raise in `toJava` gives null as
    // well, while an empty façade text still goes through the conversion.
    return guarded<jstring>(entry, nullptr, [env, &get] { return toJava(env, get()); });
}

// The Java side hears that the start interstitial is over, or was not shown.
void startInterstitialFinished() {
    // A plain function without captured state, so the façade can keep it and call it after
    // `showStartInterstitial` has returned. When the Java side lacks the method, the call is
    // dropped.
    nimbo::JavaStaticCall::callVoid(nimbo::java::OrvaneGameShow::showStartInterstitialFinishedCallback);
}

}  // namespace

extern "C" {

// ---- Start and life cycle ----

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(start)(JNIEnv*, jclass) {
    // The callback is set before the start, so a configuration result produced during
    // `startWithDelegate` already has its listener; the other order could lose it. It captures
    // nothing and names the Java method by its record, so it uses nothing of this entry's frame.
    guarded("OrvaneGameShow.start", [] {
        // Every app-configuration result reaches the Java side.
        AppConfig::getInstance()->setCacheCallback(
            [](bool ok) { nimbo::JavaStaticCall::callVoid(nimbo::java::AppConfig::onCacheAppConfig, {ok}); });
        // A raise while the callback is being set skips this start. Java sees a normal return
        // either way, and the log line is the only sign.
        OrvaneGameShow::startWithDelegate(nimbo::AndroidDelegate::getInstance());
    });
}

// No state is kept here or in the foreground entry: the façade sees these two events in exactly
// the order and number in which Java sends them.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(onAppDidEnterBackground)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.onAppDidEnterBackground", [] { OrvaneGameShow::onAppDidEnterBackground(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(onAppDidEnterForeground)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.onAppDidEnterForeground", [] { OrvaneGameShow::onAppDidEnterForeground(); });
}

// A false can also mean that the question raised; Java cannot tell the two apart, and only the log
// names the entry.
JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(isTimeAvailable)(JNIEnv*, jclass) {
    return ask("OrvaneGameShow.isTimeAvailable", [] { return OrvaneGameShow::isTimeAvailable(); });
}

// After a raise Java reads 0.0, with no sign of the failure other than the log line.
JNIEXPORT jdouble JNICALL NIMBO_JNI_OrvaneGameShow(getServerTime)(JNIEnv*, jclass) {
    return guarded<jdouble>("OrvaneGameShow.getServerTime", 0.0,
                            [] { return OrvaneGameShow::getServerTime(); });
}

// ---- Interstitial and start interstitial ----

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(willShowInterstitlal)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.willShowInterstitlal", [] { OrvaneGameShow::willShowInterstitlal(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(cacheInterstitial)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.cacheInterstitial", [] { OrvaneGameShow::cacheInterstitial(); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(hasInterstitial)(JNIEnv*, jclass) {
    return ask("OrvaneGameShow.hasInterstitial", [] { return OrvaneGameShow::hasInterstitial(); });
}

// The location is converted inside the guard, so a raise during the conversion is caught too, and
// the façade is then not called.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(showInterstitial)(JNIEnv*, jclass, jstring location) {
    guarded("OrvaneGameShow.showInterstitial",
            [location] { OrvaneGameShow::showInterstitial(fromJava(location)); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(isInterstitialCheckEnable)(JNIEnv*, jclass) {
    return ask("OrvaneGameShow.isInterstitialCheckEnable",
               [] { return OrvaneGameShow::isInterstitialCheckEnable(); });
}

// The mode crosses as its number, so Java has to use the same numbering. The 0 returned after a
// raise looks the same as a mode whose number is 0.
JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneGameShow(getInterstitialDownloadMode)(JNIEnv*, jclass) {
    return guarded<jint>("OrvaneGameShow.getInterstitialDownloadMode", 0,
                         [] { return static_cast<jint>(OrvaneGameShow::getInterstitialDownloadMode()); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(isInterstitialEnable)(JNIEnv*, jclass) {
    return ask("OrvaneGameShow.isInterstitialEnable", [] { return OrvaneGameShow::isInterstitialEnable(); });
}

// The comparison makes a real `bool` out of the JNI byte: 1 and 2 both enable, only 0 disables.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(setInterstitialEnable)(JNIEnv*, jclass, jboolean enable) {
    guarded("OrvaneGameShow.setInterstitialEnable",
            [enable] { OrvaneGameShow::setInterstitialEnable(enable != JNI_FALSE); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(isStartInterstitialShowed)(JNIEnv*, jclass) {
    return ask("OrvaneGameShow.isStartInterstitialShowed",
               [] { return OrvaneGameShow::isStartInterstitialShowed(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(enableStartInterstitialFirstStart)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.enableStartInterstitialFirstStart",
            [] { OrvaneGameShow::enableStartInterstitialFirstStart(); });
}

// The finished callback goes first and the location second. If converting the location raises, the
// façade is not entered, and Java gets no finished callback for that call.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(showStartInterstitial)(JNIEnv*, jclass, jstring location) {
    guarded("OrvaneGameShow.showStartInterstitial", [location] {
        OrvaneGameShow::showStartInterstitial(startInterstitialFinished, fromJava(location));
    });
}

// ---- Floating icon ----

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(cacheStickee)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.cacheStickee", [] { OrvaneGameShow::cacheStickee(); });
}

// The name inside the macro is the Java native's and differs from the façade's `showStickee`; a
// rename in the façade must leave it alone. `position` passes through as the raw Java int, without
// a range check at this level.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(showStickeeNative)(JNIEnv*, jclass, jint position,
                                                                   jstring location) {
    guarded("OrvaneGameShow.showStickeeNative",
            [position, location] { OrvaneGameShow::showStickee(position, fromJava(location)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(hideStickee)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.hideStickee", [] { OrvaneGameShow::hideStickee(); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(getStickeeIsShowing)(JNIEnv*, jclass) {
    return ask("OrvaneGameShow.getStickeeIsShowing", [] { return OrvaneGameShow::getStickeeIsShowing(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(pauseStickee)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.pauseStickee", [] { OrvaneGameShow::pauseStickee(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(resumeStickee)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.resumeStickee", [] { OrvaneGameShow::resumeStickee(); });
}

// ---- Popup ----

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(cacheAlert)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.cacheAlert", [] { OrvaneGameShow::cacheAlert(); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(hasAlert)(JNIEnv*, jclass) {
    return ask("OrvaneGameShow.hasAlert", [] { return OrvaneGameShow::hasAlert(); });
}

// This getter and the five after it each fetch the popup record anew. Java reads one field per
// call, so the fields belong together only as long as the façade's record stays the same between
// the calls.
JNIEXPORT jint JNICALL NIMBO_JNI_OrvaneGameShow(getOrvaneAlertDataTag)(JNIEnv*, jclass) {
    return guarded<jint>("OrvaneGameShow.getOrvaneAlertDataTag", 0,
                         [] { return static_cast<jint>(OrvaneGameShow::getOrvaneAlertData().tag); });
}

// The lambda returns the field by value, so the text is copied out before a temporary record would
// be destroyed. The same holds for the other text getters of the record. Null means that the call
// raised.
JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneGameShow(getOrvaneAlertDataPackage)(JNIEnv* env, jclass) {
    return text(env, "OrvaneGameShow.getOrvaneAlertDataPackage",
                [] { return OrvaneGameShow::getOrvaneAlertData().package; });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneGameShow(getOrvaneAlertDataImageURL)(JNIEnv* env, jclass) {
    return text(env, "OrvaneGameShow.getOrvaneAlertDataImageURL",
                [] { return OrvaneGameShow::getOrvaneAlertData().imageURL; });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneGameShow(getOrvaneAlertDataStoreURL)(JNIEnv* env, jclass) {
    return text(env, "OrvaneGameShow.getOrvaneAlertDataStoreURL",
                [] { return OrvaneGameShow::getOrvaneAlertData().storeURL; });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneGameShow(getOrvaneAlertDataName)(JNIEnv* env, jclass) {
    return text(env, "OrvaneGameShow.getOrvaneAlertDataName",
                [] { return OrvaneGameShow::getOrvaneAlertData().name; });
}

JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneGameShow(getOrvaneAlertDataDescription)(JNIEnv* env, jclass) {
    return text(env, "OrvaneGameShow.getOrvaneAlertDataDescription",
                [] { return OrvaneGameShow::getOrvaneAlertData().description; });
}

// No entry of this group shows a popup. Java reads the record through the getters, then reports
// the showing here and a click through `setAlertIsClicked`.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(setAlertIsPresented)(JNIEnv*, jclass, jstring location,
                                                                     jboolean counted) {
    guarded("OrvaneGameShow.setAlertIsPresented", [location, counted] {
        OrvaneGameShow::setAlertIsPresented(fromJava(location), counted != JNI_FALSE);
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(setAlertIsClicked)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.setAlertIsClicked", [] { OrvaneGameShow::setAlertIsClicked(); });
}

// ---- Banner ----

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(cacheBanner)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.cacheBanner", [] { OrvaneGameShow::cacheBanner(); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(hasBanner)(JNIEnv*, jclass) {
    return ask("OrvaneGameShow.hasBanner", [] { return OrvaneGameShow::hasBanner(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(showBanner)(JNIEnv*, jclass, jstring location) {
    guarded("OrvaneGameShow.showBanner", [location] { OrvaneGameShow::showBanner(fromJava(location)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(hideBanner)(JNIEnv*, jclass, jboolean destroy) {
    guarded("OrvaneGameShow.hideBanner", [destroy] { OrvaneGameShow::hideBanner(destroy != JNI_FALSE); });
}

// The flag becomes a `bool` and the number goes on unchanged; how the two combine is decided by
// the façade.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(setBannerPos)(JNIEnv*, jclass, jboolean flag, jint value) {
    guarded("OrvaneGameShow.setBannerPos",
            [flag, value] { OrvaneGameShow::setBannerPos(flag != JNI_FALSE, value); });
}

// The Java banner reports a tap on what the presenter holds, through the presenter's own callback.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(setBannerIsClicked)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.setBannerIsClicked", [] {
        nimbo::BannerShower* banner = nimbo::BannerShower::getInstance();
        // The callback is fetched once into a local and tested there, so the one that was tested
        // is also the one that is called. Without a callback the tap is dropped.
        if (const nimbo::BannerShower::AppCallback clicked = banner->getDidClickCallBack()) {
            // The item is read at the moment of the tap, so the callback gets what the presenter
            // holds now, which may differ from what it held when the banner appeared.
            clicked(banner->getItem());
        }
    });
}

// ---- Native item ----

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(cacheNative)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.cacheNative", [] { OrvaneGameShow::cacheNative(); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(hasNative)(JNIEnv*, jclass) {
    return ask("OrvaneGameShow.hasNative", [] { return OrvaneGameShow::hasNative(); });
}

// The current native item's JSON text; "" without one.
JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneGameShow(getNativeItem)(JNIEnv* env, jclass) {
    return text(env, "OrvaneGameShow.getNativeItem", [] {
        // One fetch serves both the test and the JSON text, so the item that was checked is the
        // item that is written. An empty package is what marks the absence of an item.
        const nimbo::AppNativeItem item = OrvaneGameShow::getNativeItem();
        return item.getPackage().empty() ? std::string() : item.serialize();
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(setNativeIsPresented)(JNIEnv*, jclass, jint tag,
                                                                      jstring package, jstring storeURL,
                                                                      jstring location) {
    // The three texts are converted as arguments of a single call. If any conversion raises, the
    // façade is not called, so no partly filled report gets through.
    guarded("OrvaneGameShow.setNativeIsPresented", [tag, package, storeURL, location] {
        OrvaneGameShow::setNativeIsPresented(tag, fromJava(package), fromJava(storeURL), fromJava(location));
    });
}

// Same parameters in the same order as `setNativeIsPresented`. The three neighbouring strings
// share one type, so a swapped pair would compile without complaint.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(setNativeIsClicked)(JNIEnv*, jclass, jint tag,
                                                                    jstring package, jstring storeURL,
                                                                    jstring location) {
    guarded("OrvaneGameShow.setNativeIsClicked", [tag, package, storeURL, location] {
        OrvaneGameShow::setNativeIsClicked(tag, fromJava(package), fromJava(storeURL), fromJava(location));
    });
}

// ---- More games ----

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(cacheMore)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.cacheMore", [] { OrvaneGameShow::cacheMore(); });
}

JNIEXPORT jboolean JNICALL NIMBO_JNI_OrvaneGameShow(hasMore)(JNIEnv*, jclass, jboolean withIcons) {
    return ask("OrvaneGameShow.hasMore",
               [withIcons] { return OrvaneGameShow::hasMore(withIcons != JNI_FALSE); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(showMore)(JNIEnv*, jclass, jstring location) {
    guarded("OrvaneGameShow.showMore", [location] { OrvaneGameShow::showMore(fromJava(location)); });
}

// The more-games list as one JSON array of entry objects, in the façade's order; "[]" when empty or
// when an entry cannot be written.
JNIEXPORT jstring JNICALL NIMBO_JNI_OrvaneGameShow(getMoreGames)(JNIEnv* env, jclass) {
    // A raise still yields null here, not "[]", so the Java reader has to accept both a null and
    // an empty array.
    return text(env, "OrvaneGameShow.getMoreGames",
                [] { return nimbo::AppItem::serialize(OrvaneGameShow::getMore()); });
}

// An entry's JSON text back from the Java side; a text that does not read is dropped.
JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(onMoreItemDidClick)(JNIEnv*, jclass, jstring entry) {
    guarded("OrvaneGameShow.onMoreItemDidClick", [entry] {
        nimbo::AppMoreItem item;
        // The item is handed on only when reading succeeded, so a half-filled one does not reach
        // the façade. The text is a single entry object, as found inside the array of
        // `getMoreGames`, not the array itself.
        if (item.deserialize(fromJava(entry))) {
            OrvaneGameShow::onMoreItemDidClick(item);
        }
    });
}

}  // extern "C"
