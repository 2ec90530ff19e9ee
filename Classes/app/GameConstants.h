#pragma once

#include <array>

#include "app/DirectStoreKeys.h"
#include "engine/math/Size.h"

// Values shared by the game's source files. Being constants, they have internal linkage: each file
// holds its own copy.

constexpr std::array<int, 8> kAmountSteps = {1, 2, 3, 5, 10, 20, 30, 50};
constexpr std::array<const char*, 7> kPriceLabels = {"$1.99",  "$5.99",  "$9.99", "$19.99",
                                                     "$39.99", "$59.99", "$2.99"};
constexpr std::array<const char*, 7> kBonusLabels = {"", "5%", "10%", "15%", "20%", "30%", "45%"};
// Every in-game picture name is looked up behind this folder prefix.
constexpr const char* kImagePrefix = "kolibo/";
constexpr const char* kGameVersion = "1.0.0";
// The saved game and the date of its last save in the key-value store.
constexpr const char* kSavedGameKey = directkeys::kSavedGame.text;
constexpr const char* kSavedGameTimeKey = directkeys::kSavedGameTime.text;
// Keys of the animation speed-up switches (GameDataService::getAnimAccelerate).
constexpr const char* kAnimAccGameStart = "ANIM_ACC_GAME_START";
constexpr const char* kAnimAccBestCup = "ANIM_ACC_BEST_CUP";
constexpr const char* kAnimAccBuyMaterial = "ANIM_ACC_BUY_MAT";
constexpr const char* kAnimAccEndShowReward = "ANIM_ACC_ENDSHOW_REWARD";

// The design size, refitted to the screen's aspect once at start-up.
extern engine::Size kSizeDevice;
extern engine::Size kMiniGameSizeDevice;

// Fallback price labels of the shop's five coin packs.
extern const char* const priceStr[5];
