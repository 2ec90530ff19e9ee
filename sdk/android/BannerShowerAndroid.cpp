#include "sdk/android/BannerShowerAndroid.h"

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/core/Console.h"

namespace nimbo {

BannerShower* BannerShower::getInstance() {
    // Never destroyed: the rotation timer and the view's events may reach it while the process exits.
    static BannerShower* instance = new BannerShowerAndroid();
    return instance;
}

bool BannerShowerAndroid::hasInstance() {
    return JavaStaticCall::callBool(java::NBBannerShower::hasInstance, false);
}

bool BannerShowerAndroid::isVisible() {
    return JavaStaticCall::callBool(java::NBBannerShower::isVisible, BannerShower::isVisible());
}

void BannerShowerAndroid::show() {
    if (isVisible()) {
        Console::log("BannerShowerAndroid::show isVisible already!");
        return;
    }
    JavaStaticCall::callVoid(java::NBBannerShower::show);
    BannerShower::show();
}

void BannerShowerAndroid::hide(bool destroyAfter) {
    if (!isVisible()) {
        return;
    }
    JavaStaticCall::callVoid(java::NBBannerShower::hide, {destroyAfter});
    BannerShower::hide(destroyAfter);
}

void BannerShowerAndroid::setPos(bool flag, int value) {
    if (posEquals(flag, value)) {
        return;
    }
    BannerShower::setPos(flag, value);
    JavaStaticCall::callVoid(java::NBBannerShower::setPos, {flag, value});
}

void BannerShowerAndroid::setItem(const AppBannerItem& item) {
    BannerShower::setItem(item);
    const AppBannerItem stored = getItem();
    if (!stored.getPackage().empty()) {
        JavaStaticCall::callVoid(java::NBBannerShower::setItem, {stored.serialize()});
    }
}

void BannerShowerAndroid::switchContent(const std::string& line) {
    JavaStaticCall::callVoid(java::NBBannerShower::switchContent, {line});
}

}  // namespace nimbo
