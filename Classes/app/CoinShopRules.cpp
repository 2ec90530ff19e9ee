/*
 * Fixed shop tables and the lookups over them. Products are numbered from 1 and the tables from 0,
 * so the lookups by product number check the range with valid and then subtract one. The layout,
 * pack position and count-down text are computed from their arguments alone.
 */
#include "app/CoinShopRules.h"

#include <iterator>

#include "app/StoreProducts.h"
#include "sdk/core/StringUtil.h"

namespace coinshop {

namespace {

// kOffers and the store's table are read with the same index, so differing counts must stop the
// build; the order of the two tables has to be kept equal by hand.
static_assert(storeproducts::kProductCount == kProducts, "the shop shows every store product");

constexpr Offer kOffers[kProducts] = {
    {"UI/iapnewshop/jinbi1.png", "", false, ""},
    {"UI/iapnewshop/jinbi2.png", "5%", true, ""},
    {"UI/iapnewshop/jinbi3.png", "10%", true, "UI/iapnewshop/hot.png"},
    {"UI/iapnewshop/jinbi4.png", "15%", true, "UI/iapnewshop/hot.png"},
    {"UI/iapnewshop/jinbi5.png", "20%", true, ""},
    {"UI/iapnewshop/jinbi6.png", "30%", true, "UI/iapnewshop/best.png"},
    {"UI/iapnewshop/jinbi7.png", "45%", true, ""},
    {"", "", true, ""},
};

constexpr Layout kLayouts[] = {
    {1, "UI/iapnewshop/diban_1.png", 800, 562, 105},
    {2, "UI/iapnewshop/diban_2.png", kNone, 562, 105},
    {3, "UI/iapnewshop/diban_3.png", 695, 457, kNone},
    {4, "UI/iapnewshop/diban_4.png", kNone, 457, kNone},
};

constexpr float kFirstColumnX = 140.0f;
constexpr float kColumnSpacing = 206.0f;
constexpr float kRowSpacing = 270.0f;
constexpr int kPerRow = 3;

bool valid(int product) {
    return product >= 1 && product <= kProducts;
}

}  // namespace

const Offer* offer(int product) {
    return valid(product) ? &kOffers[product - 1] : nullptr;
}

std::string productId(int product) {
    // Unqualified kProducts is the count in this namespace; the qualified name is the store's
    // table.
    return valid(product) ? storeproducts::kProducts[product - 1].id : "";
}

std::string coinsShown(int product) {
    if (!valid(product) || product == kNoAds) {
        return "";
    }
    return std::to_string(storeproducts::kProducts[product - 1].coins);
}

Layout layoutFor(bool offerRunning, bool adsRemoved) {
    // Ads removed adds 2 and no running offer adds 1, so the rows of kLayouts must keep their
    // order: ads removed while the offer runs gives index 2, layout 3.
    return kLayouts[(adsRemoved ? 2 : 0) + (offerRunning ? 0 : 1)];
}

Point packPosition(int pack, int firstRowY) {
    // Integer division gives the row and the remainder the column: pack 4 with a first row at 562
    // sits in column 1, row 1, at x 346 and y 292.
    return Point{kFirstColumnX + kColumnSpacing * static_cast<float>(pack % kPerRow),
                 static_cast<float>(firstRowY) - kRowSpacing * static_cast<float>(pack / kPerRow)};
}

int getPurchaseToIndex(const std::string& id) {
    for (int product = 1; product <= kProducts; ++product) {
        if (id == storeproducts::kProducts[product - 1].id) {
            return product;
        }
    }
    return 0;
}

std::string setTimeToString(int seconds) {
    const long long left = seconds < 0 ? 0 : seconds;
    // Hours are not wrapped at a day: 90000 seconds give "25:00:00".
    return nimbo::StringUtil::format("%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace coinshop
