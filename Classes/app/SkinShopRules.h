#pragma once

#include <cstdint>
#include <vector>

// The rules of the tile-skin shop that no screen of the game uses yet, kept so that the stored keys
// they read and write (block and animation unlocks, display orders, new-item signs) keep one meaning:
// materials 1 to 30 of 15 blocks each (material 0, the standard look, is always complete), animations
// 0 to 16, their prices and red dots; beside them a few other rules of the same kind. Plain code over
// the player data; engine thread only.
namespace skinshop {

inline constexpr int kMaterials = 30;
inline constexpr int kBlocksPerMaterial = 15;
inline constexpr int kAnimations = 17;
// The level from which the materials tip may show.
inline constexpr int BagPack_Matiral_TIP_LEVEL = 3;

// The first material from 1 on that is not completely unlocked; the last one when all are.
int getCurrentMaterialId();
// 1 + the index of the first locked block, or -1 when all 15 are unlocked.
int getBuyIndex(int material);
// The coins block 1..15 of a material 1..30 costs; 0 outside those.
int getPrice(int material, int block);

// The order the blocks of a material are shown in, kept in `order` (one list for every material, held
// by the caller). Works only on an empty list: a material with no unlocked block forgets its stored
// order; a stored "[a,b,…]" is read back (each piece as atoi reads it, held within int), a stored text
// of one character gives nothing, and none at all makes a new shuffled order that starts with 3 to 9,
// stores it and keeps it.
void initBlockIdVector(std::vector<int32_t>& order, int material);
// The kept order while it holds one and the material has unlocked blocks; else the order made afresh.
std::vector<int32_t> getMaterialVe(std::vector<int32_t>& order, int material);

// 1 + the first locked animation, or -1 when all 17 are unlocked.
int getAnimationBuyIndex();
// The coins animation 1..17 costs; 0 outside those.
int getAnimationPrice(int animation);
// The selected animations, ascending.
std::vector<int> getAnimationSelected();

// The shop's red dots: a material 0..26 with unlocked blocks that is still new; the materials tip from
// its level on while not yet shown; the animation sign while any animation is unlocked.
bool isShowMaterialSign();
bool isShowMaterialOpenSign();
bool isShowAnimationSign();

// Whether sharing pays coins: from the remote setting's day (counted from the local midnight of the
// last game load, day 1 being that day) on, by the server time; never while it is below 1 or the
// server time is unknown.
bool bShareGetCoins();
// Whether the gift before a game is due: on the first gift day before games 2 to 9 (not game 9 once
// its gift was given), on later days before games 1 to 5 (not game 5 once its gift was given).
bool NeedPopDailyGift();
// Whether the stars shown last reached the star box's threshold.
bool bStarFull();
bool bNeedBackToStart();
// The latest day not won from `day` (or from `days` when day is -1) down to the 1st; -1 when all are.
int defaultDay(int year, int month, int days, int day);

}  // namespace skinshop
