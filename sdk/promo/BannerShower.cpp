#include "sdk/promo/BannerShower.h"

#include <vector>

#include "sdk/core/Schedule.h"

namespace nimbo {
namespace {

constexpr char kRotationTimer[] = "BannerShower::schedule";

}  // namespace

BannerShower::~BannerShower() {
    BannerShower::destroy();
}

bool BannerShower::isVisible() {
    std::lock_guard<std::mutex> lock(mutex_);
    return visible_;
}

void BannerShower::show() {
    AppBannerItem item;
    AppCallback shown;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        visible_ = true;
        item = item_;
        shown = didShowCallBack_;
    }
    if (item.getPackage().empty()) {
        return;
    }
    schedule();
    if (shown) {
        shown(item);
    }
}

void BannerShower::hide(bool destroyAfter) {
    AppBannerItem item;
    AppCallback hidden;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        visible_ = false;
        item = item_;
        hidden = didHideCallBack_;
    }
    unschedule();
    if (!item.getPackage().empty() && hidden) {
        hidden(item);
    }
    if (destroyAfter) {
        destroy();
    }
}

void BannerShower::setPos(bool flag, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    posFlag_ = flag;
    posValue_ = value;
}

bool BannerShower::posEquals(bool flag, int value) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return posFlag_ == flag && posValue_ == value;
}

void BannerShower::setItem(const AppBannerItem& item) {
    bool visible = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        item_ = item;
        visible = visible_;
    }
    if (item.getPackage().empty() || !visible || !isVisible()) {
        return;
    }
    schedule();
    const AppCallback shown = getDidShowCallBack();
    if (shown) {
        shown(item);
    }
}

void BannerShower::destroy() {
    unschedule();
    std::lock_guard<std::mutex> lock(mutex_);
    didHideCallBack_ = nullptr;
    didClickCallBack_ = nullptr;
    didShowCallBack_ = nullptr;
}

BannerShower::AppCallback BannerShower::getDidShowCallBack() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return didShowCallBack_;
}

void BannerShower::setDidShowCallBack(const AppCallback& callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    didShowCallBack_ = callback;
}

BannerShower::AppCallback BannerShower::getDidHideCallBack() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return didHideCallBack_;
}

void BannerShower::setDidHideCallBack(const AppCallback& callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    didHideCallBack_ = callback;
}

BannerShower::AppCallback BannerShower::getDidClickCallBack() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return didClickCallBack_;
}

void BannerShower::setDidClickCallBack(const AppCallback& callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    didClickCallBack_ = callback;
}

AppBannerItem BannerShower::getItem() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return item_;
}

void BannerShower::schedule() {
    unschedule();
    float interval = 0.0f;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        descriptionIndex_ = 0;
        interval = item_.getDescriptionInterval();
    }
    if (interval > 0.0f && interval < kShortestDescriptionInterval) {
        interval = kShortestDescriptionInterval;
    }
    // Also false for a value that is not a number.
    if (interval > 0.0f) {
        Schedule::getInstance()->schedule([this] { rotate(); }, interval, kRotationTimer);
    }
}

void BannerShower::unschedule() {
    Schedule::getInstance()->unschedule(kRotationTimer);
}

void BannerShower::rotate() {
    std::string line;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::vector<std::string>& lines = item_.getDescriptions();
        ++descriptionIndex_;
        if (descriptionIndex_ >= lines.size()) {
            descriptionIndex_ = 0;
        }
        if (descriptionIndex_ >= lines.size()) {
            return;
        }
        line = lines[descriptionIndex_];
    }
    switchContent(line);
}

}  // namespace nimbo
