// Java entry points of the cross-promotion views (the Java classes NBScreenShower, NBStickeeShower,
// NBBannerShower and NBMoreShower): each event of a view reaches its presenter's callback on the
// calling Java thread, with the item rebuilt from what the view sent (its JSON text, or separate
// values over a default item). An empty callback does nothing (a should-question answers false), and
// nothing raised inside crosses back into Java.
#include <jni.h>

#include <cstdint>
#include <string>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaCallHelper.h"
#include "sdk/android/JniEntry.h"
#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppScreenItem.h"
#include "sdk/config/AppStickeeItem.h"
#include "sdk/core/Console.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/MoreShower.h"
#include "sdk/promo/ScreenShower.h"
#include "sdk/promo/StickeeShower.h"

using nimbo::guarded;
using nimbo::JavaCallHelper;

namespace {

std::string fromJava(jstring text) {
    return JavaCallHelper::jstring2string(text);
}

// The interstitial as far as its text reads: a text that does not parse gives the default item.
nimbo::AppScreenItem screenItem(jstring json) {
    nimbo::AppScreenItem item;
    item.deserialize(fromJava(json));
    return item;
}

// A floating icon from the view's values; the local image path is the presenter's to know.
nimbo::AppStickeeItem stickeeItem(jstring package, jstring imageURL, jstring storeURL, jboolean showClose,
                                  jint frames, jfloat speed, jint tag) {
    nimbo::AppStickeeItem item;
    item.setPackage(fromJava(package));
    item.setImageURL(fromJava(imageURL));
    item.setStoreURL(fromJava(storeURL));
    item.setShowClose(showClose != JNI_FALSE);
    item.setStickeeFrames(static_cast<std::uint64_t>(static_cast<std::int64_t>(frames)));
    item.setStickeeSpeed(speed);
    item.setTag(static_cast<std::uint32_t>(tag));
    return item;
}

template <typename Callback, typename Item>
void raise(const Callback& callback, const Item& item) {
    if (callback) {
        callback(item);
    }
}

}  // namespace

extern "C" {

// ---- Interstitial ----

JNIEXPORT jboolean JNICALL NIMBO_JNI_NBScreenShower(shouldDisplay)(JNIEnv*, jclass, jstring json) {
    return guarded<jboolean>("NBScreenShower.shouldDisplay", JNI_FALSE, [json] {
        return nimbo::ScreenShower::getInstance()->shouldShowApp(screenItem(json)) ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_NBScreenShower(onDisplay)(JNIEnv*, jclass, jstring json) {
    guarded("NBScreenShower.onDisplay",
            [json] { raise(nimbo::ScreenShower::getInstance()->getDidShowAppCallback(), screenItem(json)); });
}

JNIEXPORT void JNICALL NIMBO_JNI_NBScreenShower(onClick)(JNIEnv*, jclass, jstring json) {
    guarded("NBScreenShower.onClick", [json] {
        raise(nimbo::ScreenShower::getInstance()->getDidClickAppCallback(), screenItem(json));
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_NBScreenShower(onClose)(JNIEnv*, jclass, jstring json) {
    guarded("NBScreenShower.onClose", [json] {
        raise(nimbo::ScreenShower::getInstance()->getDidCloseAppCallback(), screenItem(json));
    });
}

// ---- Floating icon ----

JNIEXPORT void JNICALL NIMBO_JNI_NBStickeeShower(onDisplay)(JNIEnv*, jclass, jstring package,
                                                            jstring imageURL, jstring storeURL,
                                                            jboolean showClose, jint frames, jfloat speed,
                                                            jstring, jint tag) {
    guarded("NBStickeeShower.onDisplay", [&] {
        raise(nimbo::StickeeShower::getInstance()->getDidShowAppCallback(),
              stickeeItem(package, imageURL, storeURL, showClose, frames, speed, tag));
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_NBStickeeShower(onClick)(JNIEnv*, jclass, jstring package, jstring imageURL,
                                                          jstring storeURL, jboolean showClose, jint frames,
                                                          jfloat speed, jstring, jint tag) {
    guarded("NBStickeeShower.onClick", [&] {
        raise(nimbo::StickeeShower::getInstance()->getDidClickAppCallback(),
              stickeeItem(package, imageURL, storeURL, showClose, frames, speed, tag));
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_NBStickeeShower(onClose)(JNIEnv*, jclass, jstring package, jstring imageURL,
                                                          jstring storeURL, jboolean showClose, jint frames,
                                                          jfloat speed, jstring, jint tag) {
    guarded("NBStickeeShower.onClose", [&] {
        raise(nimbo::StickeeShower::getInstance()->getDidCloseAppCallback(),
              stickeeItem(package, imageURL, storeURL, showClose, frames, speed, tag));
    });
}

// ---- Banner ----

JNIEXPORT void JNICALL NIMBO_JNI_NBBannerShower(onClick)(JNIEnv*, jclass, jstring package, jstring imageURL,
                                                         jstring storeURL, jint tag, jstring name,
                                                         jstring button) {
    guarded("NBBannerShower.onClick", [&] {
        const nimbo::BannerShower::AppCallback clicked =
            nimbo::BannerShower::getInstance()->getDidClickCallBack();
        if (!clicked) {
            nimbo::Console::log("BannerShower::getInstance().getDidClickCallBack() is nullptr!");
            return;
        }
        nimbo::AppBannerItem item;
        item.setPackage(fromJava(package));
        item.setImageURL(fromJava(imageURL));
        item.setStoreURL(fromJava(storeURL));
        item.setTag(static_cast<std::uint32_t>(tag));
        item.setName(fromJava(name));
        item.setButton(fromJava(button));
        clicked(item);
    });
}

// ---- More games ----

JNIEXPORT jboolean JNICALL NIMBO_JNI_NBMoreShower(shouldDisplay)(JNIEnv*, jclass) {
    return guarded<jboolean>("NBMoreShower.shouldDisplay", JNI_FALSE, [] {
        return nimbo::MoreShower::getInstance()->shouldShowMore() ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_NBMoreShower(onDisplay)(JNIEnv*, jclass) {
    guarded("NBMoreShower.onDisplay", [] {
        nimbo::MoreShower* shower = nimbo::MoreShower::getInstance();
        raise(shower->getDidShowMoreCallback(), shower->getAppMoreItems());
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_NBMoreShower(onClick)(JNIEnv*, jclass, jstring package, jstring imageURL,
                                                       jstring storeURL, jstring name, jint tag) {
    guarded("NBMoreShower.onClick", [&] {
        nimbo::AppMoreItem item;
        item.setPackage(fromJava(package));
        item.setImageURL(fromJava(imageURL));
        item.setStoreURL(fromJava(storeURL));
        item.setName(fromJava(name));
        item.setTag(static_cast<std::uint32_t>(tag));
        raise(nimbo::MoreShower::getInstance()->getDidClickMoreItemCallback(), item);
    });
}

JNIEXPORT void JNICALL NIMBO_JNI_NBMoreShower(onClose)(JNIEnv*, jclass) {
    guarded("NBMoreShower.onClose", [] {
        if (const nimbo::MoreShower::CloseCallback closed =
                nimbo::MoreShower::getInstance()->getDidCloseMoreCallback()) {
            closed();
        }
    });
}

}  // extern "C"
