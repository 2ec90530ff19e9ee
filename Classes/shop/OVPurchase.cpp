/*
 * Reads a purchase record out of JSON: the text form parses the document and hands its root to the
 * value form, which fills the fields in turn and gives up only when the product id cannot be read.
 */
#include "shop/OVPurchase.h"

#include <stdexcept>

#include "engine/base/Json.h"
#include "sdk/core/Error.h"
#include "sdk/core/JsonUtil.h"

OVPurchase OVPurchase::parse(const char* json) {
    OVPurchase purchase;
    rapidjson::Document doc;
    if (json == nullptr || !engine::Json::parse(doc, json)) {
        nimbo::Error::handleError(nimbo::Error::JsonError, "OVPurchase", "the purchase is not JSON");
        return purchase;
    }
    // The result is dropped on purpose of the signature: without a readable id the caller gets a
    // record whose productId is empty.
    purchase.parse(doc);
    return purchase;
}

bool OVPurchase::parse(const rapidjson::Value& value) {
    try {
        productId = nimbo::JsonUtil::stringValue("/productId", value);
    } catch (const std::exception& e) {
        nimbo::Error::handleError(nimbo::Error::JsonError, "OVPurchase", e.what());
        return false;
    }
    try {
        purchaseTime = nimbo::JsonUtil::int64Value("/purchaseTime", value);
    } catch (const std::exception&) {
        purchaseTime = 0;
    }
    // Presence is kept apart from the value: a missing flag and an explicit false both leave
    // autoRenewing false, but only the explicit one sets hasAutoRenewing.
    hasAutoRenewing = nimbo::JsonUtil::contains("/autoRenewing", value);
    try {
        autoRenewing = hasAutoRenewing && nimbo::JsonUtil::booleanValue("/autoRenewing", value);
    } catch (const std::exception&) {
        autoRenewing = false;
    }
    return true;
}

OVPurchase OVPurchase::build(const std::string& productId) {
    OVPurchase purchase;
    purchase.productId = productId;
    return purchase;
}
