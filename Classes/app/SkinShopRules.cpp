/*
 * Answers the shop's questions by scanning the unlock flags, signs and counters of GameDataService
 * at each call; nothing is cached here. Blocks and animations are read there by index from 0,
 * while buy indexes and prices count from 1, so a buy index fits the price lookup directly. The
 * display order is the one thing written: initBlockIdVector fills the caller's list from the
 * stored text or a new shuffle, and getMaterialVe decides when to rebuild it. The sharing and
 * daily-gift rules add remote settings, server time and progress.
 */
#include "app/SkinShopRules.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/Calendar.h"
#include "app/ChallengeRules.h"
#include "app/GameDataService.h"
#include "app/ProgressRules.h"
#include "app/SafeNumbers.h"
#include "app/ServerTime.h"
#include "engine/base/Random.h"
#include "remote/VoGameConfig.h"
#include "sdk/core/StringUtil.h"

namespace skinshop {

namespace {

constexpr double kOneDay = 86400.0;
// The materials whose new-item sign lights the shop's red dot.
constexpr int kSignedMaterials = 27;
// The first block of a new order is one of these.
constexpr int kFirstShownLow = 3;
constexpr int kFirstShownHigh = 9;
// The gift before a game: the prop whose gift is given once, and the games it comes before.
constexpr int kGiftProp = 5;
constexpr int kFirstDayLastGift = 9;
constexpr int kLaterDayGift = 5;

// Block prices by group of materials: the group's last material, then blocks 1..15.
constexpr struct {
    // Inclusive. The groups must stay in ascending order, because getPrice takes the first one
    // that reaches the material.
    int lastMaterial;
    int prices[kBlocksPerMaterial];
} kBlockPrices[] = {
    {1, {10, 30, 30, 50, 50, 50, 100, 100, 100, 100, 100, 150, 150, 150, 150}},
    {5, {30, 50, 50, 100, 100, 150, 150, 200, 200, 200, 250, 250, 300, 300, 350}},
    {10, {50, 50, 100, 150, 200, 250, 300, 350, 400, 500, 600, 600, 700, 700, 800}},
    {15, {50, 100, 150, 200, 300, 400, 500, 600, 800, 1000, 1000, 1200, 1200, 1400, 1400}},
    {20, {50, 100, 200, 300, 500, 700, 900, 1100, 1400, 1400, 1700, 1700, 2000, 2000, 2500}},
    {25, {50, 100, 300, 500, 700, 950, 1200, 1450, 1700, 2200, 2200, 2500, 2500, 3000, 3000}},
    {30, {50, 100, 300, 600, 900, 1200, 1500, 1800, 2200, 2800, 3500, 4000, 4000, 4500, 4500}},
};
// Entry i is the price of animation i + 1, so the first costs nothing. A list shorter than
// kAnimations would still compile and leave the last prices at 0.
constexpr int kAnimationPrices[kAnimations] = {0,    10,   200,  400,  600,  800,  1000, 1200, 1400,
                                               1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000};

GameDataService* data() {
    return GameDataService::getGameInstance();
}

// A fresh order: 1..15 shuffled, one of 3..9 swapped to the front.
std::vector<int32_t> shuffledOrder() {
    std::vector<int32_t> order;
    for (int number = 1; number <= kBlocksPerMaterial; ++number) {
        order.push_back(number);
    }
    engine::Random* random = engine::Random::getInstance();
    for (int i = 0; i < kBlocksPerMaterial; ++i) {
        // Swapping in place keeps the list a permutation: each number from 1 to 15 stays in it
        // exactly once.
        std::swap(order[i], order[random->intInRange(0, kBlocksPerMaterial - 1)]);
    }
    const int32_t first = random->intInRange(kFirstShownLow, kFirstShownHigh);
    // The find cannot miss, since the list holds all of 1..15 and first lies within 3..9; that
    // makes the dereference valid.
    std::swap(*std::find(order.begin(), order.end(), first), order.front());
    return order;
}

std::string orderText(const std::vector<int32_t>& order) {
    std::string text = "[";
    for (size_t i = 0; i < order.size(); ++i) {
        // The last number gets the closing bracket in place of a comma: 3, 1, 2 becomes "[3,1,2]",
        // the form initBlockIdVector reads back.
        text += nimbo::StringUtil::format(i + 1 < order.size() ? "%d," : "%d]", order[i]);
    }
    return text;
}

}  // namespace

int getCurrentMaterialId() {
    for (int material = 1; material <= kMaterials; ++material) {
        if (data()->getMaterUnlockBlocksNum(material) < kBlocksPerMaterial) {
            return material;
        }
    }
    return kMaterials;
}

int getBuyIndex(int material) {
    for (int block = 0; block < kBlocksPerMaterial; ++block) {
        if (!data()->getMaterialBlocksIdUnlock(material, block)) {
            return block + 1;
        }
    }
    return -1;
}

int getPrice(int material, int block) {
    if (material < 1 || material > kMaterials || block < 1 || block > kBlocksPerMaterial) {
        return 0;
    }
    // Material 7, block 3: the groups ending at 1 and 5 are passed, and the one ending at 10 gives
    // prices[2] = 100.
    for (const auto& group : kBlockPrices) {
        if (material <= group.lastMaterial) {
            return group.prices[block - 1];
        }
    }
    return 0;
}

void initBlockIdVector(std::vector<int32_t>& order, int material) {
    if (!order.empty()) {
        return;
    }
    if (data()->getMaterUnlockBlocksNum(material) == 0) {
        data()->setMaterialBlocksDisplay(material, "");
    }
    const std::string stored = data()->getMaterialBlocksDisplay(material);
    if (stored.size() >= 2) {
        const std::string inner = stored.substr(1, stored.size() - 2);
        size_t start = 0;
        // After the last comma find gives npos, which min turns into the end of the text, so start
        // becomes size + 1 and the loop ends. start may equal the size after a trailing comma:
        // "5," gives 5 and then an empty piece, read as 0.
        while (!inner.empty() && start <= inner.size()) {
            const size_t comma = std::min(inner.find(',', start), inner.size());
            order.push_back(safenumbers::leadingInt(inner.substr(start, comma - start)));
            start = comma + 1;
        }
        return;
    }
    if (!stored.empty()) {
        return;
    }
    order = shuffledOrder();
    data()->setMaterialBlocksDisplay(material, orderText(order));
}

std::vector<int32_t> getMaterialVe(std::vector<int32_t>& order, int material) {
    // A filled list is returned as it is once the material has unlocked blocks, and nothing in it
    // tells which material it belongs to. A caller that switches materials has to empty it first.
    if (order.empty() || data()->getMaterUnlockBlocksNum(material) == 0) {
        order.clear();
        initBlockIdVector(order, material);
    }
    return order;
}

int getAnimationBuyIndex() {
    for (int animation = 0; animation < kAnimations; ++animation) {
        if (!data()->getAnimationIdUnlock(animation)) {
            return animation + 1;
        }
    }
    return -1;
}

int getAnimationPrice(int animation) {
    return animation >= 1 && animation <= kAnimations ? kAnimationPrices[animation - 1] : 0;
}

std::vector<int> getAnimationSelected() {
    std::vector<int> selected;
    for (int animation = 0; animation < kAnimations; ++animation) {
        if (data()->getAnimationBSelect(animation)) {
            selected.push_back(animation);
        }
    }
    return selected;
}

bool isShowMaterialSign() {
    for (int material = 0; material < kSignedMaterials; ++material) {
        if (data()->getMaterUnlockBlocksNum(material) > 0 && data()->getShopMaterialSign(material)) {
            return true;
        }
    }
    return false;
}

bool isShowMaterialOpenSign() {
    constexpr int kMaterialsTip = 8;
    // The level after the stored one is compared, so a stored level of 2 is the first to pass.
    return safenumbers::add(data()->getCurrentLevel(), 1) >= BagPack_Matiral_TIP_LEVEL &&
           !data()->getUIToolTipDone(kMaterialsTip);
}

bool isShowAnimationSign() {
    for (int animation = 0; animation < kAnimations; ++animation) {
        if (data()->getAnimationIdUnlock(animation)) {
            // The sign is one flag for all animations, so the first unlocked one settles the
            // answer.
            return data()->getShopAnimationSign();
        }
    }
    return false;
}

bool bShareGetCoins() {
    const int startDay = VoGameConfig::GetShareGetCoinsStartDay();
    const double server = servertime::now();
    if (startDay < 1 || server < 0) {
        return false;
    }
    const double midnight = static_cast<double>(
        calendar::localDateToUtcTime(safenumbers::toSeconds(data()->getLastLoadGameTime()), 0, 0, 0));
    // Start day 1 begins at that midnight itself, start day 3 two days or 172800 seconds later.
    return server >= midnight + (startDay - 1) * kOneDay;
}

bool NeedPopDailyGift() {
    int day = 0;
    int play = 0;
    progress::DailyGiftGetDayTimes(day, play);
    const bool given = data()->getDailyGiftbSend(kGiftProp);
    if (day == 1) {
        // The given flag counts only at the last game of the range; before games 2 to 8 the answer
        // is true even when it is set.
        if (play == kFirstDayLastGift && given) {
            return false;
        }
        return play >= 2 && play <= kFirstDayLastGift;
    }
    if (play == kLaterDayGift && given) {
        return false;
    }
    return play <= kLaterDayGift;
}

bool bStarFull() {
    return data()->getStarPreNum() >= progress::getOpenBoxFullStar();
}

bool bNeedBackToStart() {
    return false;
}

int defaultDay(int year, int month, int days, int day) {
    return challengerules::latestUnwonDay(year, month, day == -1 ? days : day);
}

}  // namespace skinshop
