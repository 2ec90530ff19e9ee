#pragma once

#include "sdk/promo/StickeeShower.h"

namespace nimbo {

// The floating-icon presenter of Android: position, item (as separate values) and visibility go to
// the Java view NBStickeeShower.
class StickeeShowerAndroid : public StickeeShower {
public:
    StickeeShowerAndroid() = default;

    void setPosition(Position position) override;
    // Only an item with a package is shown.
    void show() override;
    void hide() override;
    void setAppStickeeItem(const AppStickeeItem& item) override;
};

}  // namespace nimbo
