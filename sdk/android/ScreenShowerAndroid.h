#pragma once

#include "sdk/promo/ScreenShower.h"

namespace nimbo {

// The interstitial presenter of Android: the item goes to the Java view NBScreenShower as its JSON
// text, and the view shows it when asked.
class ScreenShowerAndroid : public ScreenShower {
public:
    ScreenShowerAndroid() = default;

    void setAppScreenItem(const AppScreenItem& item) override;
    // Only an item with a package is shown.
    void doShow() override;
};

}  // namespace nimbo
