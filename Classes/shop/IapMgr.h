#pragma once

#include <functional>
#include <map>
#include <string>

#include "eventEx.h"
#include "shop/OVPurchase.h"

namespace engine {
class Node;
}

// Turns the store's answers, which the Java side's billing sends through the messenger, into
// purchase records and events, and keeps the price text of every product. Engine thread only.
class IapMgr {
public:
    // The outcome of a purchase: a null error text on success, "error" on failure.
    using PurchaseListener = std::function<void(OVPurchase, const char*)>;
    static eventEx<PurchaseListener> sEventPurchase;
    static eventEx<std::function<void(OVPurchase)>> sEventRestore;
    // A price list arrived: true when it replaced the table.
    static eventEx<std::function<void(bool)>> sEventRequestPrice;
    static std::map<std::string, std::string> sAllIapPrices;

    // Hands a screen the purchase results under `name` until it leaves the scene; while it already
    // listens under that name, nothing is added, so a second tap never hears a result twice.
    static void listenUntilExit(engine::Node* owner, const std::string& name, PurchaseListener listener);

    // A purchase without a readable product id is delivered as a failure, so buttons come back.
    static void onPurchaseDidSucceed(const char* json);
    // Also clears the ads façade's paused-by-app flag.
    static void onPurchaseDidFail(const char* text);
    // A JSON object from product id to price text; anything else keeps the table and the stored list.
    static void onValidateProductDidSucceed(const char* priceList);
    // Filled from the stored list (or the defaults) on first use.
    static std::map<std::string, std::string> GetAllIapPrices();

    static void onPurchaseDidSucceed(const OVPurchase& purchase);
    static void onRestoreDidSucceed(const char* json);
    static void onRestoreDidFail(const char* text);
};
