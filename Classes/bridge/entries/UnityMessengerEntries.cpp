// Natives of the messenger (UnityMessenger), through which the Java side reports ads, purchases,
// logins, shares, consent and configuration. They arrive on Java threads: each copies its arguments
// at once and hands the handler to the engine thread, where handlers run at the next frame in the
// order Java called (a rewarded video's reward is handled before its close).

#include <jni.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "bridge/JavaBoundary.h"
#include "bridge/QXFacebook.h"
#include "bridge/QXPlugin.h"
#include "bridge/QXShare.h"
#include "engine/base/Log.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/JniUtil.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/AppShell.h"
#include "shop/AdMgr.h"
#include "shop/IapMgr.h"
#include "shop/OcbMgr.h"

namespace {

// Nothing may escape into the Java side: a native that fails here drops the report and says so.
void guarded(const char* name, const std::function<void()>& body) {
    // The body runs at once on the calling Java thread, which is why callers may capture by
    // reference. The try covers only copying the arguments and queueing the handler; the handler
    // itself runs later, outside this guard. A C++ exception must not unwind through the native's
    // Java caller, hence the catch-all after the typed one.
    try {
        body();
    } catch (const std::exception& e) {
        engine::Log::error("%s: %s", name, e.what());
    } catch (...) {
        // Something thrown that is not a std::exception carries no text to log, so only the
        // native's name is written.
        engine::Log::error("%s: failed", name);
    }
}

// The handler outlives the native that queued it, so it must own whatever it uses: captures go in
// by value, never as references, a JNIEnv or a jstring. A std::function also needs captures that
// can be copied.
void post(std::function<void()> handler) {
    engine::Director::getInstance()->getScheduler()->performOnEngineThread(std::move(handler));
}

// Has to run on the Java thread, before the native returns: env belongs to that thread, and the
// jstring is a local reference that ends with the native call.
std::string text(JNIEnv* env, jstring value) {
    return engine::JniUtil::toUtf8(env, value);
}

// Compares with JNI_FALSE and not with JNI_TRUE, so any nonzero byte counts as true; a 2 gives
// true as well as a 1.
bool flag(jboolean value) {
    return value != JNI_FALSE;
}

using TextHandler = void (*)(const char*);
using TwoTextHandler = void (*)(const char*, const char*);
using FlagHandler = void (*)(bool);

void postText(const char* name, JNIEnv* env, jstring value, TextHandler handler) {
    // The outer lambda captures by reference because it runs immediately; the inner one takes the
    // handler and the converted text by value because it runs after this function has returned.
    // The pointer given to the handler lives only as long as the queued lambda, so a handler that
    // keeps the text must copy it.
    guarded(name, [&] { post([handler, t = text(env, value)] { handler(t.c_str()); }); });
}

void postTexts(const char* name, JNIEnv* env, jstring first, jstring second, TwoTextHandler handler) {
    // Both texts are converted before anything is queued, so a failure on either drops the whole
    // report and the handler never sees half of it.
    guarded(name, [&] {
        std::string a = text(env, first);
        std::string b = text(env, second);
        post([handler, a = std::move(a), b = std::move(b)] { handler(a.c_str(), b.c_str()); });
    });
}

void postFlag(const char* name, jboolean value, FlagHandler handler) {
    // A jboolean is a plain value, so no JNIEnv is needed; it is still reduced to a bool before it
    // crosses threads.
    guarded(name, [&] { post([handler, on = flag(value)] { handler(on); }); });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onAppQuitN)(JNIEnv*, jclass) {
    // Queued like the other reports, so handlers posted earlier run before the director is ended,
    // and the Java caller gets control back before that happens.
    guarded("onAppQuitN", [] { post([] { engine::Director::getInstance()->end(); }); });
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onBackPressedN)(JNIEnv*, jclass) {
    // Enters the same path as a released Back key, but with nullptr as the second argument, so
    // that handler cannot count on an event object here.
    guarded("onBackPressedN", [] { post([] { AppShell::onKeyReleased(engine::KeyCode::Back, nullptr); }); });
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onQueryNotificatonSettingN)(JNIEnv*, jclass,
                                                                             jboolean enabled) {
    postFlag("onQueryNotificatonSettingN", enabled, &QXPlugin::onQueryNotificatonSetting);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onProductPurchaseSucceededN)(JNIEnv* env, jclass,
                                                                              jstring purchase) {
    // The text is passed on whole, without being parsed. Returning to Java means only that the
    // report was queued, not that the purchase was handled; if copying the text fails, the failure
    // is logged and nothing here tries again.
    postText("onProductPurchaseSucceededN", env, purchase, &IapMgr::onPurchaseDidSucceed);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onProductPurchaseFailedN)(JNIEnv* env, jclass,
                                                                           jstring productId) {
    // The text here is a product id, not the purchase text of the success report, so the two
    // handlers cannot share their reading of it.
    postText("onProductPurchaseFailedN", env, productId, &IapMgr::onPurchaseDidFail);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onProductValidateSucceededN)(JNIEnv* env, jclass,
                                                                              jstring priceList) {
    postText("onProductValidateSucceededN", env, priceList, &IapMgr::onValidateProductDidSucceed);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onFBLoginN)(JNIEnv* env, jclass, jstring answer) {
    postText("onFBLoginN", env, answer, &QXFacebook::onLoginResult);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onFBShareN)(JNIEnv* env, jclass, jstring answer) {
    postText("onFBShareN", env, answer, &QXFacebook::onShareResult);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onFBGraphRequestN)(JNIEnv* env, jclass, jstring first,
                                                                    jstring second) {
    // Written out instead of using postTexts because onGraphRequest is given the std::string
    // objects, not C pointers. The queued lambda is not mutable, so the strings are const when it
    // runs and the receiver has to accept them as such.
    guarded("onFBGraphRequestN", [&] {
        std::string a = text(env, first);
        std::string b = text(env, second);
        post([a = std::move(a), b = std::move(b)] { QXFacebook::onGraphRequest(a, b); });
    });
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onUnityShareResultN)(JNIEnv*, jclass, jboolean success) {
    postFlag("onUnityShareResultN", success, &QXShare::onShareResult);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onBannerLoadedN)(JNIEnv* env, jclass, jstring a, jstring b) {
    // This and the following ad natives pass their two texts on in the order received. Their
    // handlers share one signature, so the compiler cannot notice a native paired with the wrong
    // handler or the two texts swapped; check both by eye when adding one.
    postTexts("onBannerLoadedN", env, a, b, &AdMgr::onBannerDidLoad);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onBbannerLoadedN)(JNIEnv* env, jclass, jstring a,
                                                                   jstring b) {
    // Differs from the banner native above by a single letter and leads to a different AdMgr
    // handler, so take care when copying either.
    postTexts("onBbannerLoadedN", env, a, b, &AdMgr::onBbannerDidLoad);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onNativeAdLoadedN)(JNIEnv* env, jclass, jstring a,
                                                                    jstring b) {
    postTexts("onNativeAdLoadedN", env, a, b, &AdMgr::onNativeAdDidLoad);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onInterstitialLoadedN)(JNIEnv* env, jclass, jstring a,
                                                                        jstring b) {
    postTexts("onInterstitialLoadedN", env, a, b, &AdMgr::onInterstitialDidLoad);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onRewardedVideoLoadedN)(JNIEnv* env, jclass, jstring a,
                                                                         jstring b) {
    postTexts("onRewardedVideoLoadedN", env, a, b, &AdMgr::onRewardedVideoDidLoad);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onBannerShownN)(JNIEnv* env, jclass, jstring a, jstring b) {
    postTexts("onBannerShownN", env, a, b, &AdMgr::onBannerDidShow);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onBannerClickedN)(JNIEnv* env, jclass, jstring a,
                                                                   jstring b) {
    postTexts("onBannerClickedN", env, a, b, &AdMgr::onBannerDidClick);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onBbannerShownN)(JNIEnv* env, jclass, jstring a, jstring b) {
    postTexts("onBbannerShownN", env, a, b, &AdMgr::onBbannerDidShow);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onBbannerClickedN)(JNIEnv* env, jclass, jstring a,
                                                                    jstring b) {
    postTexts("onBbannerClickedN", env, a, b, &AdMgr::onBbannerDidClick);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onNativeAdShownN)(JNIEnv* env, jclass, jstring a,
                                                                   jstring b) {
    // The show and click handlers are named onNative..., while the load handler is
    // onNativeAdDidLoad; the shorter names are not a different kind of report.
    postTexts("onNativeAdShownN", env, a, b, &AdMgr::onNativeDidShow);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onNativeAdClickedN)(JNIEnv* env, jclass, jstring a,
                                                                     jstring b) {
    postTexts("onNativeAdClickedN", env, a, b, &AdMgr::onNativeDidClick);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onInterstitialShownN)(JNIEnv* env, jclass, jstring a,
                                                                       jstring b) {
    postTexts("onInterstitialShownN", env, a, b, &AdMgr::onInterstitialDidShow);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onInterstitialClickedN)(JNIEnv* env, jclass, jstring a,
                                                                         jstring b) {
    postTexts("onInterstitialClickedN", env, a, b, &AdMgr::onInterstitialDidClick);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onInterstitialDismissedN)(JNIEnv* env, jclass, jstring a,
                                                                           jstring b) {
    // What Java calls dismissed is handled as a close in AdMgr. OcbMgr has its own close report
    // further down, and neither native triggers the other.
    postTexts("onInterstitialDismissedN", env, a, b, &AdMgr::onInterstitialDidClose);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onRewardedVideoShownN)(JNIEnv* env, jclass, jstring a,
                                                                        jstring b) {
    postTexts("onRewardedVideoShownN", env, a, b, &AdMgr::onRewardedVideoDidShow);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onRewardedVideoCompletedN)(JNIEnv* env, jclass, jstring a,
                                                                            jstring b) {
    // This is the report that leads to the reward; dismissal alone does not. The reward comes
    // before the close only because Java calls the two in that order: nothing here pairs or sorts
    // them.
    postTexts("onRewardedVideoCompletedN", env, a, b, &AdMgr::onRewardedVideoDidReward);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onRewardedVideoDismissedN)(JNIEnv* env, jclass, jstring a,
                                                                            jstring b) {
    // Queued on its own, so a video dismissed without a completed report runs the close handler
    // and no reward handler.
    postTexts("onRewardedVideoDismissedN", env, a, b, &AdMgr::onRewardedVideoDidClose);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onRewardedVideoClickedN)(JNIEnv* env, jclass, jstring a,
                                                                          jstring b) {
    postTexts("onRewardedVideoClickedN", env, a, b, &AdMgr::onRewardedVideoDidClick);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onInterstitalDidCloseN)(JNIEnv*, jclass) {
    // Carries no arguments, so there is nothing to convert and the handler can be queued with an
    // empty capture.
    guarded("onInterstitalDidCloseN", [] { post([] { OcbMgr::onInterstitalDidClose(); }); });
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onMoreDidRefreshN)(JNIEnv*, jclass, jlong first,
                                                                    jlong second) {
    // Captures by value, which costs nothing for two numbers. Java has no unsigned long, so the
    // casts reinterpret the same 64 bits: a jlong of -1 arrives as 18446744073709551615, while
    // values from 0 up are unchanged.
    guarded("onMoreDidRefreshN", [=] {
        post([a = static_cast<std::uint64_t>(first), b = static_cast<std::uint64_t>(second)] {
            // A copy: the receiver may replace itself.
            auto receiver = OcbMgr::sMoreRefreshCallback;
            // The callback is read when the queued handler runs, not when Java reports, so one set
            // in between is still called. With none set, the report is dropped silently.
            if (receiver) {
                receiver(a, b);
            }
        });
    });
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onConsentDismissWithResultN)(JNIEnv*, jclass,
                                                                              jboolean granted) {
    postFlag("onConsentDismissWithResultN", granted, &AdMgr::onConsentDismissWithResult);
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onDataDidChangeN)(JNIEnv* env, jclass, jstring first,
                                                                   jstring second) {
    guarded("onDataDidChangeN", [&] {
        std::string key = text(env, first);
        std::string value = text(env, second);
        // Each change is queued separately and none are merged, so two changes of one key both
        // arrive, the later value last.
        post([key = std::move(key), value = std::move(value)] { QXPlugin::onDataDidUpdate(key, value); });
    });
}

JNIEXPORT void JNICALL BRIDGE_JNI_UnityMessenger(onRemoteConfigN)(JNIEnv*, jclass, jboolean ok) {
    // Only the outcome crosses here; no configuration values come with it.
    postFlag("onRemoteConfigN", ok, &QXPlugin::onRemoteConfig);
}

}  // extern "C"
