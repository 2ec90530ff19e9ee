#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

// One store purchase, from the billing side's purchase JSON.
struct OVPurchase {
    std::string productId;
    std::int64_t purchaseTime = 0;
    bool hasAutoRenewing = false;
    bool autoRenewing = false;

    // A text that cannot be read gives the record read so far (see the value form).
    static OVPurchase parse(const char* json);
    // False when "/productId" is missing or not a text, which is reported as a JSON error; a missing
    // or mistyped "/purchaseTime" reads as 0, since nothing paid depends on it.
    bool parse(const rapidjson::Value& value);
    static OVPurchase build(const std::string& productId);
};
