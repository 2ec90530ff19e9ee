#include "sdk/android/ScreenShowerAndroid.h"

#include <new>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/core/InstanceSlot.h"

namespace nimbo {

ScreenShower* ScreenShower::getInstance() {
    // The slot is never destroyed: the SDK loop's timer and the view's events may reach it while the process
    // exits.
    static auto* slot = new InstanceSlot<ScreenShowerAndroid>("nimbo::ScreenShower");
    return slot->get([](void* where) { new (where) ScreenShowerAndroid(); },
                     [](ScreenShowerAndroid* instance) { instance->~ScreenShowerAndroid(); });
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
