/*
 * Keeps the floating icon's position, item and three callbacks behind one mutex, which each
 * accessor holds just long enough to copy or store its value. The setters here only store: none of
 * them calls show or hide, so a new position or item draws nothing by itself.
 */
#include "sdk/promo/StickeeShower.h"

namespace nimbo {

StickeeShower::Position StickeeShower::getPosition() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return position_;
}

// Codes are stored unchecked: after setPosition(100), getPosition returns 100 and not the earlier
// code.
void StickeeShower::setPosition(Position position) {
    std::lock_guard<std::mutex> lock(mutex_);
    position_ = position;
}

void StickeeShower::setAppStickeeItem(const AppStickeeItem& item) {
    std::lock_guard<std::mutex> lock(mutex_);
    appStickeeItem_ = item;
}

AppStickeeItem StickeeShower::getAppStickeeItem() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return appStickeeItem_;
}

void StickeeShower::setDidShowAppCallback(AppCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    didShowAppCallback_ = std::move(callback);
}

void StickeeShower::setDidCloseAppCallback(AppCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    didCloseAppCallback_ = std::move(callback);
}

void StickeeShower::setDidClickAppCallback(AppCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    didClickAppCallback_ = std::move(callback);
}

// The copy is empty when nothing was installed, and calling an empty std::function throws, so
// callers must test it first.
StickeeShower::AppCallback StickeeShower::getDidShowAppCallback() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return didShowAppCallback_;
}

StickeeShower::AppCallback StickeeShower::getDidCloseAppCallback() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return didCloseAppCallback_;
}

StickeeShower::AppCallback StickeeShower::getDidClickAppCallback() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return didClickAppCallback_;
}

}  // namespace nimbo
