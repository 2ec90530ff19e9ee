#pragma once

#include "sdk/promo/BannerShower.h"

namespace nimbo {

// The banner presenter of Android: visibility, position, item (as its JSON text) and description
// lines go to the Java view NBBannerShower, which answers whether it is visible.
class BannerShowerAndroid : public BannerShower {
public:
    BannerShowerAndroid() = default;

    // Whether the Java view has a banner instance; false when it cannot be asked.
    static bool hasInstance();

    // The view's answer; the presenter's own flag when the view cannot be asked.
    bool isVisible() override;
    // Nothing when the view is visible already.
    void show() override;
    // Nothing at all when the view is not visible: flag, callbacks and rotation stay.
    void hide(bool destroyAfter) override;
    // Sent only when the pair changes.
    void setPos(bool flag, int value) override;
    void setItem(const AppBannerItem& item) override;
    void switchContent(const std::string& line) override;
};

}  // namespace nimbo
