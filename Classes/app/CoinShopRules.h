#pragma once

#include <string>

// The coin shop's tables and plain rules: what each of its eight products shows, which of the four
// layouts the shop takes, where its packs go, which product a purchase was, and the offer's
// count-down text. Products are numbered 1 to 8 as the store's products are declared
// (app/StoreProducts.h): the six coin packs, the bundle, the ad removal.
namespace coinshop {

inline constexpr int kPacks = 6;
inline constexpr int kBundle = 7;
inline constexpr int kNoAds = 8;
inline constexpr int kProducts = 8;

// What a product's place in the shop shows beside its store product.
struct Offer {
    const char* picture;  // the coin picture, "" for none
    const char* ribbon;   // the bonus ribbon's text (shown as written), "" for none
    bool adsBadge;        // the ad-removal badge
    const char* mark;     // "hot" or "best" mark, "" for none
};
// Product 1..8; null outside.
const Offer* offer(int product);
// The store's product id of 1..8; "" outside.
std::string productId(int product);
// The coins it shows, as text ("2000" … "85000", "5500" for the bundle); "" for the ad removal.
std::string coinsShown(int product);

// No panel at that place.
inline constexpr int kNone = -1;
struct Layout {
    int number;  // 1 to 4
    const char* background;
    int bundleY;  // kNone without the bundle
    int firstRowY;
    int noAdsY;  // kNone without the ad removal
};
// The bundle shows while its offer runs; the ad removal while ads are not removed.
Layout layoutFor(bool offerRunning, bool adsRemoved);

// Where pack 0..5 sits on the frame: three to a row, rows 270 apart going down.
struct Point {
    float x;
    float y;
};
Point packPosition(int pack, int firstRowY);

// The shop's number of a purchased product id, by exact comparison; 0 for any other id.
int getPurchaseToIndex(const std::string& productId);
// Hours, minutes and seconds, each of at least two digits, joined by ":" (3725 gives "01:02:05");
// a negative time reads as 0.
std::string setTimeToString(int seconds);

}  // namespace coinshop
