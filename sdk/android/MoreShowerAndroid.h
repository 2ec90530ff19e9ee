#pragma once

#include "sdk/promo/MoreShower.h"

namespace nimbo {

// The more-games presenter of Android: the list goes to the Java view NBMoreShower as parallel
// arrays (packages, image URLs, store URLs, names, tags), and the view shows it when asked.
class MoreShowerAndroid : public MoreShower {
public:
    MoreShowerAndroid() = default;

    // Only a list with entries is shown.
    void show() override;
    void setAppMoreItems(const std::vector<AppMoreItem>& items) override;
};

}  // namespace nimbo
