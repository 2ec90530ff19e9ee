/*
 * Passes purchases, restores and product queries to the Java billing calls, and keeps one instance
 * that turns purchase results into notifications. The static half holds no data; the instance half
 * remembers the last product id in productId_. Its result methods don't post directly but hand the
 * work to the director's scheduler with zero delay, so observers run from the scheduler and not
 * inside the caller.
 */
#include "bridge/QXIAP.h"

#include "bridge/JavaBoundary.h"
#include "bridge/QXAD.h"
#include "engine/base/ProcessState.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "toolkit/ZTAutoWarnVideo.h"

bool QXIAP::isIAPNoAD() {
    return isIAPNoADJNI();
}

bool QXIAP::isIAPUnlock(const std::string& productId) {
    return isIAPUnlockJNI(productId.c_str());
}

// The paused-by-app flag is raised before the Java call, and nothing in this class lowers it
// again, whether the purchase succeeds, fails or is cancelled.
void QXIAP::startPurchase(const std::string& productId) {
    QXAD::setIsPausedByApp(true);
    startpurchaseJNI(productId.c_str());
}

void QXIAP::restoreAll() {
    QXAD::setIsPausedByApp(true);
    restoreJNI();
}

void QXIAP::setNoAd(const std::string& productId, bool removesAds) {
    setNoAdJNI(productId.c_str(), removesAds);
}

void QXIAP::setNonConsumableSku(const std::string& productId) {
    setNonConsumableSkuJNI(productId.c_str());
}

void QXIAP::validateProductIdentifiers(const std::string& productIds) {
    validateProductIdentifiersJNI(productIds.c_str());
}

void QXIAP::testClearNoAd() {
    testClearNoAdJNI();
}

// A constant answer that the other methods don't consult: startPurchase and restoreAll reach Java
// regardless of it.
bool QXIAP::isSupportIAP() {
    return false;
}

namespace {
engine::ProcessInstance<QXIAP> gInstance("QXIAP");
}  // namespace

// The constructor is private, so the factory lambda has to be written inside a member, where it
// may call new QXIAP().
QXIAP* QXIAP::getInstance() {
    // Lives for the process.
    return gInstance.get([] { return new QXIAP(); });
}

// The product id itself is the name of the notification, so an observer registers under the id it
// waits for. The lambda captures this and reads productId_ when it runs, not when it is scheduled.
void QXIAP::productPurchaseSucceeded(const char* productId) {
    if (productId != nullptr) {
        productId_ = productId;
    }
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [this](float) { engine::NotificationCenter::getInstance()->postNotification(productId_); }, this,
        0.0f, "productPurchaseSucceeded");
}

void QXIAP::productPurchaseFailed(const char* productId) {
    if (productId != nullptr) {
        productId_ = productId;
    }
    engine::Director::getInstance()->getScheduler()->scheduleOnce([](float) {}, this, 0.0f,
                                                                  "productPurchaseFailed");
}

// Uses one fixed notification name for the whole restore and leaves productId_ untouched, so
// observers learn that a restore succeeded but not which products it covered.
void QXIAP::productRestoreSucceeded() {
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [](float) {
            engine::NotificationCenter::getInstance()->postNotification("IAP_RESTORE_NOTIFICATION");
        },
        this, 0.0f, "productRestoreSucceeded");
}

bool QXIAP::purchaseSucceeded(const char* /*productId*/) {
    // The shared warning object is created on demand, so removeWarn() has an instance to work on
    // even if no warning was shown before.
    if (ZTAutoWarnVideo::m_pInstance == nullptr) {
        ZTAutoWarnVideo::m_pInstance = new ZTAutoWarnVideo();
    }
    ZTAutoWarnVideo::m_pInstance->removeWarn();
    return false;
}
