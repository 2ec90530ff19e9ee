#pragma once

#include <cstddef>

// The store's products, in the order they are declared to the store: the product id, its place in
// the purchase credit (1 to 7 for the coin and bundle products, 0 for the no-ads product), the coins a
// purchase credits, whether owning it removes ads, and the price shown until the store has sent its
// own.
namespace storeproducts {

struct Product {
    const char* id;
    int index;
    int coins;
    bool removesAds;
    const char* defaultPrice;
};

inline constexpr Product kProducts[] = {
    {"kolibo.coin1", 1, 2000, false, "$1.99"},  {"kolibo.coin2", 2, 6300, true, "$5.99"},
    {"kolibo.coin3", 3, 11000, true, "$9.99"},  {"kolibo.coin4", 4, 23100, true, "$19.99"},
    {"kolibo.coin5", 5, 49000, true, "$39.99"}, {"kolibo.coin6", 6, 85000, true, "$59.99"},
    {"kolibo.funpack", 7, 5500, true, "$2.99"}, {"kolibo.noad", 0, 0, true, "$4.99"},
};
inline constexpr std::size_t kProductCount = sizeof(kProducts) / sizeof(kProducts[0]);
// The one product that is not consumed by a purchase.
inline constexpr const char* kNoAds = "kolibo.noad";

}  // namespace storeproducts
