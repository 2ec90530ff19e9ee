#pragma once

// What a second chance costs and records, shared by the revive dialog and the timed rescue offer: the
// price by the revives this game has had, the paid continue, and the counters of an ad-paid or free
// revive.
namespace reviverules {

// Coins asked by the revives this game has had (0, 1, 2, 3 and more).
constexpr int kDialogPrices[] = {150, 200, 250, 300};
constexpr int kRescuePrices[] = {200, 400, 600, 1000};
// The money-flow reason and sub-reason of a paid continue.
constexpr int kCoinReason = 99;
// The one-time tip whose absence offers the free first revive.
constexpr int kFreeReviveTip = 7;

// The price of the next revive from a table of four, the revive count clamped to 0..3.
int price(const int (&table)[4], int revives);
// Whether the player has never had the free first revive.
bool offersFreeRevive();
// The paid continue: false, and nothing changed, when the coins are short; else the coins go (the
// counter told, money flow 99/99) and the game's coin-revive count grows by one.
bool payCoins(int price);
// The free first revive was taken: the tip is stored as shown.
void takeFreeRevive();
// A revive an ad paid for, or the free one: its counter grows, and a watched video counts for the
// daily goals.
void recordAdRevive(bool free);

}  // namespace reviverules
