#include "sdk/android/ScreenShowerAndroid.h"

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"

namespace nimbo {

ScreenShower* ScreenShower::getInstance() {
    // Never destroyed: the SDK loop's timer and the view's events may reach it while the process exits.
    static ScreenShower* instance = new ScreenShowerAndroid();
    return instance;
}

void ScreenShowerAndroid::setAppScreenItem(const AppScreenItem& item) {
    ScreenShower::setAppScreenItem(item);
    JavaStaticCall::callVoid(java::NBScreenShower::setAppScreenItemByJson, {item.serialize()});
}

void ScreenShowerAndroid::doShow() {
    if (!getAppScreenItem().getPackage().empty()) {
        JavaStaticCall::callVoid(java::NBScreenShower::doShow);
    }
}

}  // namespace nimbo
