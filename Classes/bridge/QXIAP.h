#pragma once

#include <string>

#include "engine/base/Ref.h"

// The game's entry to the store billing of the Java side (class UnityIap): purchases, restores, the
// products that remove ads or are non-consumable, price queries and whether no-ads is owned. Results
// come back through the messenger to IapMgr. Engine thread only.
class QXIAP : public engine::Ref {
public:
    static bool isIAPNoAD();
    static bool isIAPUnlock(const std::string& productId);
    // Both set the ads façade's paused-by-app flag first: the store's screen is about to come up.
    static void startPurchase(const std::string& productId);
    static void restoreAll();
    static void setNoAd(const std::string& productId, bool removesAds);
    static void setNonConsumableSku(const std::string& productId);
    // Product ids joined with "|"; the prices arrive through the messenger.
    static void validateProductIdentifiers(const std::string& productIds);
    static void testClearNoAd();
    static bool isSupportIAP();

    // The instance side; no flow of the game uses it.
    static QXIAP* getInstance();
    // A null id keeps the product id stored before.
    void productPurchaseSucceeded(const char* productId);
    void productPurchaseFailed(const char* productId);
    void productRestoreSucceeded();
    bool purchaseSucceeded(const char* productId);

    const std::string& getProductId() const { return productId_; }

private:
    QXIAP() = default;

    std::string productId_;
};
