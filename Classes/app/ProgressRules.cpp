/*
 * Works out resets, levels, gifts, achievement goals and signs from counters that GameDataService
 * stores, and writes the results back there. Nothing is remembered here between calls, so each
 * function reads the stored values anew and the order of writes matters: a stored time ends a
 * new-day test, and a stored level changes the next experience price. ClearDailyData leads the
 * daily part, as its new-day tests decide which allowances and goals are reset. Gifts depend on
 * the game counts that the daily reset restarts. Level and achievement goals come from small
 * formulas and tables, which the test switches can loosen.
 */
#include "app/ProgressRules.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "app/Calendar.h"
#include "app/GameDataMgr.h"
#include "app/GameDataService.h"
#include "app/PopupTaskFlags.h"
#include "app/SafeNumbers.h"
#include "app/StatisticsMgr.h"
#include "app/TestSwitches.h"
#include "app/ZTUtils.h"
#include "bridge/QXSpread.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"

namespace progress {

namespace {

constexpr int kStages = 13;
constexpr int kTopLevel = 800;
constexpr double kOneDay = 86400.0;
// Indexed by the number of boxes opened so far, held to 0 or 1.
constexpr int kStarBoxThresholds[] = {2, 4};
constexpr int kAchievementStages = 7;
// Per achievement: what its counter must gain per stage, then the coin reward.
constexpr struct {
    int stages[kAchievementStages];
    int coins;
} kAchievements[] = {
    {{60, 60, 70, 70, 80, 80, 90}, 50}, {{50, 60, 60, 70, 70, 80, 80}, 50},
    {{45, 55, 55, 65, 65, 70, 75}, 50}, {{30, 30, 45, 45, 55, 55, 65}, 50},
    {{20, 25, 30, 35, 40, 45, 55}, 50}, {{15, 15, 15, 20, 20, 20, 25}, 50},
    {{10, 10, 10, 15, 15, 15, 20}, 50}, {{5, 5, 8, 8, 10, 10, 15}, 50},
    {{2, 2, 4, 4, 8, 8, 10}, 50},       {{5, 5, 10, 10, 15, 15, 20}, 150},
};
// Backgrounds are numbered from 0 here, so the shop sign looks at 0 to 5.
constexpr int kShopBackgrounds = 6;

// The games before which a new player gets a gift, and the props given.
constexpr int kDailyGiftTimes[] = {3, 9};
// Paired by position with kDailyGiftTimes: prop 9 comes before game 3 and prop 5 before game 9.
// The second entry is also the gift of the later days.
constexpr BrPropId kDailyGiftProp[] = {9, 5};
// From the second gift day on: the game of the day before which prop 5 comes.
constexpr int kDailyGiftGameOfTheDay = 5;

nimbo::Sta::Date dateOf(double time) {
    return nimbo::Sta::localDate(safenumbers::toSeconds(time));
}

double now() {
    return nimbo::Sta::getTimeSinceEpoch();
}

}  // namespace

int ConvertVersionStringToNumber(const std::string& version) {
    std::vector<std::string> parts;
    ZTUtils::SplitString(version, parts, ".");
    if (parts.size() != 3) {
        return 0;
    }
    // Each part by its leading digits, held within int. A part of 100 or more runs into the one before
    // (1.100.0 is 2.0.0): the app's versions keep every part below 100.
    int64_t number = 0;
    // Two decimal digits are shifted in per part: 1.2.3 runs through 1 and 102 to 10203.
    for (const std::string& part : parts) {
        number = number * 100 + safenumbers::leadingInt(part);
    }
    return static_cast<int>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
}

int getMaxUnlockStage() {
    GameDataMgr* tables = GameDataMgr::getGameInstance();
    const int unlocked = GameDataService::getGameInstance()->getMaxUnlockLevel();
    // With more levels unlocked than the tables hold, no stage would contain the level, so the
    // last stage is answered without a search.
    if (unlocked > tables->getTotalLevelNum()) {
        return kStages;
    }
    int first = 1;
    for (int stage = 1; stage <= kStages; ++stage) {
        const int levels = tables->GetTotalLevelInStage(stage, first);
        // The left side is the last level of the stage: a stage that starts at level 21 with 20
        // levels ends at 40, so level 40 still belongs to it and 41 to the next one.
        if (first + levels - 1 >= unlocked) {
            return stage;
        }
        first += levels;
    }
    return 1;
}

// Both ends count, and a range whose start lies past its end gives 0.
int GetCollectPuzzleNumInLevels(int from, int to) {
    GameDataMgr* tables = GameDataMgr::getGameInstance();
    int count = 0;
    // Counted in 64 bits, so that a range ending at the top of int ends.
    for (int64_t level = from; level <= to; ++level) {
        count += tables->bCollectPuzzleInLevel(static_cast<int>(level)) ? 1 : 0;
    }
    return count;
}

bool DailyGoalGetIsNewday() {
    const double last = GameDataService::getGameInstance()->GetDailyGoalsLastShowTime();
    // A stored time of 0.0 means the goals were not shown yet, which counts as a new day.
    return last == 0.0 || !ZTUtils::IsSameDay(now(), last);
}

void DailyGoalClearData() {
    GameDataService* data = GameDataService::getGameInstance();
    data->setNewDayStartPlayTimes();
    if (calendar::bPastDays(data->getFirstPlayTime(), now())) {
        // The day's best starts from the all-time best but at 100 at most: a best of 60 starts the
        // day at 60, one of 5000 at 100.
        data->setDailyBestScore(std::min(data->getBestScore(), 100), true);
    } else {
        // First played today.
        data->setDailyBestScore(100, true);
        data->setBestScore(100);
    }
    // This stamp makes DailyGoalGetIsNewday answer false for the rest of the day. Without it each
    // ClearDailyData would wipe the goals gathered since the last one.
    data->SetDailyGoalsLastShowTime(now());
    data->setCollectBlockNum(0);
    data->setCollectCoolNum(0);
    data->setStarNum(0);
    data->setDailyGoalsScores(0);
    data->setDailyGoalsPlayChallengeTimes(0);
    data->setDailyGoalsPlayVideoTimes(0);
    data->setPass3LevelsClaimed(false);
    data->setPass6LevelsClaimed(false);
    data->setPlayVideoClaimed(false);
    data->setPlayChallengeClaimed(false);
    for (int box = 1; box <= 3; ++box) {
        data->setDailyGoalsBoxOpened(box, false);
    }
    data->setIsTodayChallenge(false);
}

void ClearDailyData() {
    GameDataService* data = GameDataService::getGameInstance();
    // The new-day test stays true until an interstitial of this kind is recorded today, so the
    // comparison spares repeated calls from storing the same allowance again.
    if (flipIsNewday() && data->getFlipInterTodayLastTimes() != VoGameConfig::GetFlipTimesOneDay()) {
        data->setFlipInterTodayLastTimes(VoGameConfig::GetFlipTimesOneDay());
    }
    if (OcbInterIsNewday() && data->getOcbInterTodayLastTimes() != VoGameConfig::GetOcbTimesOneDay()) {
        data->setOcbInterTodayLastTimes(VoGameConfig::GetOcbTimesOneDay());
    }
    if (DailyGoalGetIsNewday()) {
        DailyGoalClearData();
    }
}

bool flipIsNewday() {
    const double last = GameDataService::getGameInstance()->getFlipInterPlayTime();
    return last == 0.0 || !ZTUtils::IsSameDay(last, now());
}

bool OcbInterIsNewday() {
    const double last = GameDataService::getGameInstance()->getOcbInterPlayTime();
    return last == 0.0 || !ZTUtils::IsSameDay(last, now());
}

// Storing the time ends flipIsNewday for today, after which ClearDailyData no longer refills the
// allowance. The day's refill therefore has to come before the first record of the day. The
// parameter hides the function now().
void recordFlipInterstitial(double now) {
    GameDataService* data = GameDataService::getGameInstance();
    data->setFlipInterPlayTime(now);
    data->setFlipInterTodayLastTimes(data->getFlipInterTodayLastTimes() - 1);
    data->resetFlipInterType();
    data->resetFlipInterFailTimes();
}

void recordLaunch(double now) {
    GameDataService* data = GameDataService::getGameInstance();
    data->setTodayLoadGame();
    // 0.0 marks a time not yet stored, so later launches leave both times as they are.
    if (data->getLastLoadGameTime() == 0.0) {
        data->setLastLoadGameTime(data->ShouldGuide() ? now : now - kOneDay);
    }
    if (data->getStartChallengeTime() == 0.0) {
        data->setStartChallengeTime(now);
    }
}

void initDailyLevelSwitch() {
    GameDataService* data = GameDataService::getGameInstance();
    // -1 marks a switch that was not decided yet.
    if (data->getDailyLevelOpen() == -1) {
        data->setDailyLevelOpen(data->ShouldGuide() ? 0 : 1);
    }
}

int getUpgradeNeedEx(int level) {
    if (level < 1) {
        level = GameDataService::getGameInstance()->getPlayerLevel() + 1;
    }
    // The price rises by 5 per level and meets the flat part without a jump: level 2 costs 5,
    // level 4 costs 15, level 21 costs 100, and so does every level from 22 on.
    return level < 22 ? 5 * level - 5 : 100;
}

int levelAfter(int level) {
    return level < kTopLevel ? level + 1 : kTopLevel;
}

void applyLevelUp(int level) {
    GameDataService* data = GameDataService::getGameInstance();
    // The experience has to be taken off before the level is stored, because getUpgradeNeedEx(-1)
    // prices the level after the stored one. A player at level 3 pays 15 for level 4; with level 4
    // stored first, 20 would be taken.
    data->setExperUpdateNum(data->getExperUpdateNum() - getUpgradeNeedEx(-1));
    data->setPlayerLevel(level);
}

void aotuoLevelUp() {
    GameDataService* data = GameDataService::getGameInstance();
    if (data->getPlayerLevel() >= kTopLevel) {
        return;
    }
    const bool test = testswitch::IsTestMode(testswitch::kTestButton);
    // Outside test mode the first round grants a level and the second only looks at the surplus.
    // At level 3 with 40 experience, round one pays 15 and leaves 25 at level 4; level 5 costs 20,
    // so round two sets the 25 to 0. Starting with 30, the remaining 15 would not cover level 5
    // and would be kept.
    const int rounds = test ? 60 : 2;
    for (int i = 0; i < rounds; ++i) {
        const int level = data->getPlayerLevel();
        // Reaching 800 in an earlier round ends the loop here, so the surplus of that last
        // level-up stays stored.
        if (level >= kTopLevel) {
            break;
        }
        const int need = getUpgradeNeedEx(level + 1);
        const int experience = data->getExperUpdateNum();
        if (experience < need) {
            continue;
        }
        if (i > 0 && !test) {
            // One level per call: a surplus that would cover the next one too is dropped.
            data->setExperUpdateNum(0);
            break;
        }
        data->setPlayerLevel(level + 1);
        data->setExperUpdateNum(experience - need);
    }
}

int getOpenBoxFullStar() {
    const int opened = GameDataService::getGameInstance()->getOpenStarBoxTimes();
    // The clamp keeps the index inside the table for every stored count. Code that opens a box
    // must read this before it counts the opening, or the first box would cost 4 stars instead of
    // 2.
    return kStarBoxThresholds[std::clamp(opened, 0, 1)];
}

void DailyGiftGetDayTimes(int& day, int& play) {
    GameDataService* data = GameDataService::getGameInstance();
    const int played = data->getPlayTimes();
    // Eight finished games still count as day one, so the gift before game 9 can be reached even
    // when the games are spread over several dates. On day one `play` counts all games; afterwards
    // it counts those of today.
    if (played <= 8 || ZTUtils::IsSameDay(data->get3MapFinishTime(), now())) {
        day = 1;
        play = safenumbers::add(played, 1);
        return;
    }
    day = 2;
    play = getTodayPlayTimes();
}

int getTodayPlayTimes() {
    GameDataService* data = GameDataService::getGameInstance();
    // The game about to start is included: 43 games played with a day's start at 40 gives 4. The
    // start is widened to 64 bits before it is negated, since the lowest int has no positive
    // counterpart.
    return safenumbers::add(
        safenumbers::add(data->getPlayTimes(), -static_cast<int64_t>(data->getNewDayStartPlayTimes())), 1);
}

namespace {

void grantGift(BrPropId prop) {
    GameDataService* data = GameDataService::getGameInstance();
    data->addRewardTool(prop);
    // The flag keeps the same gift from being granted again when sendGiftPreGoGame runs twice with
    // the same game number.
    data->setDailyGiftbSend(prop, true);
}

}  // namespace

void sendGiftPreGoGame() {
    PopupTaskFlags::haveFinish = false;
    int day = 0;
    int play = 0;
    DailyGiftGetDayTimes(day, play);
    GameDataService* data = GameDataService::getGameInstance();
    if (day == 1) {
        for (size_t i = 0; i < std::size(kDailyGiftTimes); ++i) {
            if (play == kDailyGiftTimes[i] && !data->getDailyGiftbSend(kDailyGiftProp[i])) {
                grantGift(kDailyGiftProp[i]);
                break;
            }
        }
        return;
    }
    const BrPropId prop = kDailyGiftProp[1];
    if (play == 1) {
        // The first game of a later day clears the flag that the previous gift of this prop left
        // set, day one's included. Otherwise the fifth game would find it set and grant nothing.
        data->setDailyGiftbSend(prop, false);
    }
    if (play == kDailyGiftGameOfTheDay && !data->getDailyGiftbSend(prop)) {
        grantGift(prop);
    }
}

bool isShowShopSign() {
    GameDataService* data = GameDataService::getGameInstance();
    for (int background = 0; background < kShopBackgrounds; ++background) {
        if (data->getShopBgPurchased(background) && data->getShopBgSign(background)) {
            return true;
        }
    }
    return false;
}

int getAchievementNum(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kAchievements))) {
        return 0;
    }
    const int completed = GameDataService::getGameInstance()->getAchievementComplete(index);
    if (completed < 0) {
        return 0;
    }
    const int divisor = testswitch::IsTestMode(testswitch::kTestAchieve) ? 10 : 1;
    // Test mode asks for a tenth, rounded up so that no stage falls to 0: 45 becomes 5, and 5
    // becomes 1. A divisor of 1 leaves the table's value unchanged.
    const auto stage = [&](int s) { return (kAchievements[index].stages[s] + divisor - 1) / divisor; };
    int64_t goal = 0;
    // The goal is a running total, since the counter is not taken back between stages. Achievement
    // 0 asks for 60 at first, and for 60 + 60 + 70 = 190 with two stages completed.
    for (int s = 0; s < std::min(completed + 1, kAchievementStages); ++s) {
        goal += stage(s);
    }
    if (completed >= kAchievementStages) {
        // Past the table the last stage repeats without end: with seven stages completed,
        // achievement 0 asks for the table's sum of 510 plus one more 90, which is 600. The sum is
        // kept in 64 bits and cut to int at the end.
        goal += static_cast<int64_t>(completed - (kAchievementStages - 1)) * stage(kAchievementStages - 1);
    }
    return static_cast<int>(std::min<int64_t>(goal, INT32_MAX));
}

int getAchievementCoins(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kAchievements)) ? kAchievements[index].coins : 0;
}

bool isShowAchievementSign() {
    GameDataService* data = GameDataService::getGameInstance();
    for (int index = 0; index < static_cast<int>(std::size(kAchievements)); ++index) {
        if (data->getComboNum(index) >= getAchievementNum(index)) {
            return true;
        }
    }
    return false;
}

bool bUpdateUser() {
    const std::string last = GameDataService::getGameInstance()->GetLastVersion();
    // A stored "0" stands for no recorded version, so a first run does not count as an update.
    if (last == "0") {
        return false;
    }
    // Numbers are compared instead of texts, so 1.2.3 equals 1.02.3. A lower version counts as a
    // change too.
    return ConvertVersionStringToNumber(QXSpread::getAppVersion()) != ConvertVersionStringToNumber(last);
}

bool bNeedAutoPopDaily() {
    const nimbo::Sta::Date today = dateOf(now());
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    const auto anyUnwon = [stats](int year, int month, int lastDay) {
        for (int day = lastDay; day >= 1; --day) {
            if (!stats->getIsChallenge(year, month, day)) {
                return true;
            }
        }
        return false;
    };
    const bool thisMonth = anyUnwon(today.year, today.month, today.day);
    // In January the month before is December of the previous year.
    const int year = today.month == 1 ? today.year - 1 : today.year;
    const int month = today.month == 1 ? 12 : today.month - 1;
    const bool lastMonth = anyUnwon(year, month, calendar::getMonthAllDay(year, month));
    return thisMonth || lastMonth;
}

}  // namespace progress
