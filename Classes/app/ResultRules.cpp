/*
 * Decides what the result screen shows and pays, from the title and star bar to the star box,
 * video bonuses, interstitial records and the more-games row. The layout and choice functions work
 * on their arguments alone, while the paying and recording ones write to the player data they are
 * given. A star box is drawn and credited once by openStarBox, and the slots it returns are what
 * tripleStarBox later needs to add the rest. Its price comes from progress::getOpenBoxFullStar,
 * which depends on the count of openings, so the price is read before that count rises.
 */
#include "app/ResultRules.h"

#include <algorithm>

#include <fmt/format.h>
#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "app/ProgressRules.h"
#include "engine/base/Random.h"

namespace resultrules {

// The lists are static, so the returned reference stays valid after the call, and none is empty,
// so drawTitle has an entry to draw from. Rounds below 3 use the low list, 3 to 6 the middle one
// and 7 upward the high one; a challenge ignores the round.
const std::vector<int>& titleIds(bool challenge, bool win, int round) {
    static const std::vector<int> kLow = {0, 2, 9, 10};
    static const std::vector<int> kMiddle = {1, 3, 4, 5};
    static const std::vector<int> kHigh = {6, 7, 8};
    if (challenge) {
        return win ? kMiddle : kLow;
    }
    if (round >= 7) {
        return kHigh;
    }
    return round >= 3 ? kMiddle : kLow;
}

std::string drawTitle(int breakType, const std::string& breakKey, bool challenge, bool win, int round) {
    if (breakType != -1 && !breakKey.empty()) {
        return breakKey;
    }
    const std::vector<int>& ids = titleIds(challenge, win, round);
    // The draw picks a position, not an id: position 2 of the low list gives "end_percent_new_9".
    return fmt::format("end_percent_new_{}", ids[engine::Random::getInstance()->index(ids.size())]);
}

int starsBefore(int stored, int flying, bool collecting) {
    // With 5 stars stored and 1 still to fly the bar starts at 4; when nothing is being collected
    // it starts at 5.
    const int shown = stored - (collecting && flying > 0 ? flying : 0);
    return std::max(shown, 0);
}

int fillPercent(int stored, int full) {
    if (full < 1) {
        return 0;
    }
    // Whole-number division drops the fraction: 1 of 3 gives 33.
    return std::min(stored * 100 / full, 100);
}

float fillEnd(int stored, int full, float width) {
    // Besides the division by zero, this keeps the clamp below valid, as its upper bound must not
    // lie under its lower one.
    if (full < 1) {
        return 0.0f;
    }
    return width * static_cast<float>(std::clamp(stored, 0, full)) / static_cast<float>(full);
}

std::string countText(int stored, int full) {
    return fmt::format("{}/{}", stored, full);
}

RewardSlots drawStarBox(bool firstOpening) {
    engine::Random* random = engine::Random::getInstance();
    RewardSlots slots;
    for (RewardSlot& slot : slots) {
        slot = RewardSlot{kCoinSlot, random->intInRange(15, 25)};
    }
    if (firstOpening) {
        // The hint replaces a coin slot already drawn, so a first box pays two coin amounts: 18,
        // 22 and 15 with the middle slot replaced gives 33 coins and 1 hint.
        slots[static_cast<size_t>(random->intInRange(0, 2))] = RewardSlot{kHintSlot, 1};
    }
    return slots;
}

int coinsOf(const RewardSlots& slots) {
    int coins = 0;
    for (const RewardSlot& slot : slots) {
        coins += slot.type == kCoinSlot ? slot.amount : 0;
    }
    return coins;
}

int hintsOf(const RewardSlots& slots) {
    int hints = 0;
    for (const RewardSlot& slot : slots) {
        hints += slot.type == kHintSlot ? slot.amount : 0;
    }
    return hints;
}

RewardSlots openStarBox(GameDataService& player, bool firstOpening) {
    const RewardSlots slots = drawStarBox(firstOpening);
    player.setUIToolTipDone(kStarBoxTipTool, true);
    const int hints = hintsOf(slots);
    if (hints > 0) {
        player.setGamePropTipsNum(player.getGamePropTipsNum() + hints);
    }
    const int coins = coinsOf(slots);
    if (coins > 0) {
        player.setCurrentCoins(player.getCurrentCoins() + coins, false, 4, 99);
    }
    TAData::SendEventTreasureUnlock(player.getPlayerLevel(), coins, firstOpening ? 1 : 0);
    // Read before the opening is counted: the first box takes 2 of 5 stars and leaves 3, whereas
    // after the count it would take 4.
    const int full = progress::getOpenBoxFullStar();
    player.setStarPreNum(std::max(player.getStarPreNum() - full, 0));
    player.setOpenStarBoxTimes(player.getOpenStarBoxTimes() + 1);
    TAData::getInstance()->user.setGroup.total_treasure.setValue(player.getOpenStarBoxTimes());
    return slots;
}

std::vector<SimulatedOpening> simulateStarBoxOpenings(GameDataService& player, GameToolsMgr& tools,
                                                      int times) {
    std::vector<SimulatedOpening> paid;
    const int before = player.getOpenStarBoxTimes();
    // Lives outside the loop, so an opening that reaches no new background keeps the number of the
    // one before.
    int background = -1;
    engine::Random* random = engine::Random::getInstance();
    for (int n = 1; n <= times; ++n) {
        const int opening = before + n;
        for (int b = 1; b <= kShopBackgrounds; ++b) {
            // The first match wins, so backgrounds come in order, one per opening: at opening 4
            // with background 1 owned, background 2 is chosen, as it is due from opening 3.
            if (!player.getShopBgPurchased(b) &&
                kBackgroundFromOpening[static_cast<size_t>(b - 1)] <= opening) {
                background = b;
                break;
            }
        }
        SimulatedOpening prize;
        for (int& amount : prize.prizes) {
            amount = random->intInRange(30, 49);
        }
        if (background <= 0) {
            // Two amounts of 30 to 49 leave 2 to 40 for the third, for example 35 and 42 leave 23.
            // It therefore stays above 0 and is not mistaken for the background's place below.
            prize.prizes[2] = 100 - prize.prizes[0] - prize.prizes[1];
        } else {
            prize.prizes[static_cast<size_t>(random->intInRange(0, 2))] = 0;
            prize.background = background;
        }
        for (int amount : prize.prizes) {
            if (amount > 0) {
                tools.SaveLocalRewardProp(BrProp{kPropCoins, amount}, false, true);
            } else {
                // A 0 appears only where a background was put. Storing the purchase here lets the
                // next opening move on to the next background.
                player.setShopBgPurchased(background, true);
            }
        }
        const int full = progress::getOpenBoxFullStar();
        player.setStarPreNum(std::max(player.getStarPreNum() - full, 0));
        player.setOpenStarBoxTimes(opening);
        paid.push_back(prize);
    }
    return paid;
}

void tripleStarBox(GameDataService& player, GameToolsMgr& tools, const RewardSlots& slots) {
    for (const RewardSlot& slot : slots) {
        // openStarBox has already credited each slot once, so twice the amount makes three: a slot
        // of 20 coins gets 40 more, 60 in all.
        tools.SaveLocalRewardProp(BrProp{slot.type, slot.amount * 2}, false, false);
        // The card shows three times the hints, so the playable hints grow as much.
        if (slot.type == kHintSlot) {
            player.setGamePropTipsNum(player.getGamePropTipsNum() + slot.amount * 2);
        }
    }
}

int interstitialMode(bool allowed, bool networkReady) {
    if (!allowed) {
        return 0;
    }
    return networkReady ? 2 : 3;
}

bool offersVideoButton(int played, int startLevel) {
    return played >= startLevel;
}

int videoBonusCoins(int grade) {
    switch (grade) {
        case 3:
            return 180;
        case 2:
            return 150;
        // Every grade other than 2 and 3 pays the lowest bonus.
        default:
            return 120;
    }
}

void payVideoBonus(GameDataService& player, int coins) {
    player.setDailyGoalsPlayVideoTimes(player.getDailyGoalsPlayVideoTimes() + 1);
    player.setCurrentCoins(player.getCurrentCoins() + coins, true, 1, 3);
}

void payEndChest(GameDataService& player, int coins) {
    player.setCurrentCoins(player.getCurrentCoins() + coins, true, 1, 4);
    player.setDailyGoalsPlayVideoTimes(player.getDailyGoalsPlayVideoTimes() + 1);
    // The value stored as the level is the count of games played, not the player's level.
    player.setShowBounsVideoLevel(player.getPlayTimes());
    player.resetBounsVideoType();
    player.resetBounsVideoFailTimes();
}

void recordFinishInterstitial(GameDataService& player, double now) {
    player.setFinishADLatestLoadTime(now);
    player.setShowInterLevel(player.getGameStartTimes());
}

void recordCrossPromotionInterstitial(GameDataService& player, double now) {
    // Once today's time is stored, progress::OcbInterIsNewday is false and ClearDailyData stops
    // refilling the allowance for the day, so the count taken below lasts until tomorrow.
    player.setOcbInterPlayTime(now);
    player.setOcbInterTodayLastTimes(player.getOcbInterTodayLastTimes() - 1);
}

bool showsBigBanner(int played, int bannerStart, bool interstitialAtOpening, bool bannerAllowed,
                    int bannerType) {
    return played >= bannerStart && !interstitialAtOpening && bannerAllowed && bannerType != -1;
}

float bigBannerHeight(float panelBottom, float safeBottom) {
    // Leaves a gap of 10 above the lower edge and stops at 500: a panel bottom at 400 over an edge
    // at 30 gives 360.
    return std::min(panelBottom - safeBottom - 10.0f, 500.0f);
}

bool showsMoreGames(int start, int played, size_t listSize) {
    return start >= 1 && played >= start && listSize > 0;
}

int moreItemIndex(int index, int count) {
    // In a row of 4, cell 5 shows entry 3. A count of 0 gives -1, which hasMoreItem turns down.
    return index < count ? index : count - 1;
}

bool hasMoreItem(int itemIndex, size_t listSize) {
    return itemIndex >= 0 && static_cast<size_t>(itemIndex) < listSize;
}

float moreContainerX(int count) {
    if (count >= 4) {
        return kCellWidth * 0.5f;
    }
    // The free width is split evenly and half a cell added to reach the first cell's centre: two
    // cells give 150 + 75 = 225, three give 75 + 75 = 150. From four on the row fills the view and
    // starts at 75, where this formula would move a longer row to the left.
    return (kRowWidth - static_cast<float>(count) * kCellWidth) * 0.5f + kCellWidth * 0.5f;
}

}  // namespace resultrules
