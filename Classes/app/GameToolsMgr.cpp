/*
 * Keeps how many of each prop the player owns and until when timed props run. A counted grant
 * enters through SaveLocalRewardProp, which reads the old count, adds to it and stores the sum
 * through SetCountByPropId; DeleteOneRewardProp takes one away. Coins pass through the same
 * methods but live in GameDataService instead of under a count key. Timed props store an end time,
 * with separate keys for activity and ordinary grants.
 */
#include "app/GameToolsMgr.h"

#include <fmt/printf.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/DirectStoreKeys.h"
#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "app/SafeNumbers.h"
#include "engine/base/ProcessState.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/stats/Sta.h"

namespace {

// Money-flow reason and sub-reason of coins granted as a prop.
constexpr int kPropReason = 99;
// A timed prop's count is its duration in these units.
constexpr double kTimedPropUnit = 60000.0;

std::string countKey(BrPropId id) {
    return fmt::sprintf(directkeys::kRewardPropCount.text, id);
}

std::string endTimeKey(BrPropId id, bool activity) {
    return fmt::sprintf(activity ? directkeys::kActivityRewardPropEnd.text : directkeys::kRewardPropEnd.text,
                        id);
}

engine::KeyValueStore* store() {
    return engine::KeyValueStore::getInstance();
}

}  // namespace

GameToolsMgr* GameToolsMgr::m_pInstance = nullptr;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("GameToolsMgr", engine::ProcessState::Stage::Managers, [] {
        // The pointer is emptied before the release, so getGameInstance can no longer hand out the
        // object being given up and builds a new one when next called.
        if (GameToolsMgr* manager = std::exchange(GameToolsMgr::m_pInstance, nullptr)) {
            manager->release();
        }
    });
}  // namespace

GameToolsMgr* GameToolsMgr::getGameInstance() {
    if (!m_pInstance) {
        m_pInstance = new GameToolsMgr();
    }
    return m_pInstance;
}

void GameToolsMgr::SaveLocalRewardProp(const BrProp& prop, bool /*flag*/, bool notify) {
    SetCountByPropId(prop.id, safenumbers::add(getCountByPropId(prop.id), prop.count), notify);
}

void GameToolsMgr::SetCountByPropId(BrPropId id, int count, bool notify) {
    // A negative count leaves the stored one untouched and posts nothing; 0 is accepted and leaves
    // the player with none.
    if (count < 0) {
        return;
    }
    if (id == kPropCoins) {
        GameDataService::getGameInstance()->setCurrentCoins(count, notify, kPropReason, kPropReason);
        return;
    }
    store()->setInt(countKey(id), count);
    (void)store()->flush();
    if (notify) {
        engine::NotificationCenter::getInstance()->postNotification(gamenotifications::kToolsChanged);
    }
}

int GameToolsMgr::getCountByPropId(BrPropId id) {
    if (id == kPropCoins) {
        return GameDataService::getGameInstance()->getCurrentCoins();
    }
    return store()->getInt(countKey(id), 0);
}

void GameToolsMgr::DeleteOneRewardProp(BrPropId id) {
    int count = getCountByPropId(id);
    if (count < 1) {
        return;
    }
    if (id == kPropCoins) {
        // Announced like every other change of the balance, so no coin label shows a stale amount.
        GameDataService::getGameInstance()->setCurrentCoins(count - 1, true, kPropReason, kPropReason);
        return;
    }
    store()->setInt(countKey(id), count - 1);
    (void)store()->flush();
}

bool GameToolsMgr::bHaveProp(BrPropId id) const {
    return std::any_of(timedProps_.begin(), timedProps_.end(),
                       [id](const TimedProp& p) { return p.id == id; });
}

bool GameToolsMgr::bAddProp(BrPropId id, bool activity) const {
    return std::any_of(timedProps_.begin(), timedProps_.end(),
                       [id, activity](const TimedProp& p) { return p.id == id && p.activity == activity; });
}

void GameToolsMgr::SetEndTimeByPropId(const BrProp& prop, bool activity) {
    double end = nimbo::Sta::getTimeSinceEpoch() + prop.count * kTimedPropUnit;
    // Overlapping grants of the same kind do not add up: the later end wins. If a listed prop
    // still has 600000 to run and a count of 3 arrives, worth 180000, the end stays where it was.
    if (bAddProp(prop.id, activity)) {
        end = std::max(end, GetEndTimeByPropId(prop.id, activity));
    }
    store()->setDouble(endTimeKey(prop.id, activity), end);
    (void)store()->flush();
}

double GameToolsMgr::GetEndTimeByPropId(BrPropId id, bool activity) {
    return store()->getDouble(endTimeKey(id, activity), 0.0);
}

double GameToolsMgr::GetEndTimeByPropId(BrPropId id) {
    // An end never stored reads as 0.0, so a prop with one kind of grant gets that grant's end,
    // and a prop with neither gets 0.0.
    return std::max(GetEndTimeByPropId(id, false), GetEndTimeByPropId(id, true));
}

int GameToolsMgr::getInfinityToolLastTime(BrPropId id) {
    double end = GetEndTimeByPropId(id);
    double left = end - nimbo::Sta::getTimeSinceEpoch();
    // A past or missing end makes the difference zero or negative, which is reported as 0.
    return left > 0 ? safenumbers::toInt(left) : 0;
}
