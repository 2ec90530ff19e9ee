#include "sdk/android/StickeeShowerAndroid.h"

#include <cstdint>
#include <limits>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"

namespace nimbo {
namespace {

// The view takes the frame count as a Java int: a larger count is sent as the largest int.
int frameCount(std::uint64_t frames) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return static_cast<int>(frames > kMax ? kMax : frames);
}

}  // namespace

StickeeShower* StickeeShower::getInstance() {
    // Never destroyed: the view's events may reach it while the process exits.
    static StickeeShower* instance = new StickeeShowerAndroid();
    return instance;
}

void StickeeShowerAndroid::setPosition(Position position) {
    StickeeShower::setPosition(position);
    JavaStaticCall::callVoid(java::NBStickeeShower::setPosition, {static_cast<int>(position)});
}

void StickeeShowerAndroid::show() {
    if (!getAppStickeeItem().getPackage().empty()) {
        JavaStaticCall::callVoid(java::NBStickeeShower::show);
    }
}

void StickeeShowerAndroid::hide() {
    JavaStaticCall::callVoid(java::NBStickeeShower::hide);
}

void StickeeShowerAndroid::setAppStickeeItem(const AppStickeeItem& item) {
    StickeeShower::setAppStickeeItem(item);
    JavaStaticCall::callVoid(java::NBStickeeShower::setAppStickeeItemByList,
                             {item.getPackage(), item.getImageURL(), item.getStoreURL(), item.getShowClose(),
                              frameCount(item.getStickeeFrames()), item.getStickeeSpeed(),
                              item.getLocalImagePath(), static_cast<int>(item.getTag())});
}

}  // namespace nimbo
