#include "activity/ActivityManager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "activity/ActivityData.h"
#include "app/DirectStoreKeys.h"
#include "app/GameDataService.h"
#include "app/ServerTime.h"
#include "app/ZTUtils.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/stats/Sta.h"

namespace {

// The activity calendar, stored scrambled: one object whose members, named by activity id, hold
// each activity's "type" and, for a postcard collection, its "levels".
constexpr const char* kCalendarAsset = "jsons/activity.txt";
constexpr int kLastBoard = 74;
constexpr int kRankingMatch = 1;
constexpr long kDay = 86400;

}  // namespace

namespace {
engine::ProcessInstance<ActivityManager> gInstance("ActivityManager");
}  // namespace

ActivityManager* ActivityManager::instance() {
    return gInstance.get([] { return new ActivityManager(); });
}

ActivityManager::ActivityManager() {
    init();
}

void ActivityManager::openActivity() {
    init();
}

void ActivityManager::init() {
    type_ = 0;
    levels_.clear();
    calendar_.SetObject();
    if (engine::FileUtils::getInstance()->fileExists(kCalendarAsset)) {
        calendar_ = ZTUtils::GetJsonData(kCalendarAsset, true);
    }
    const rapidjson::Value* current = entry(id_);
    if (!current) {
        return;
    }
    const rapidjson::Value& activity = *current;
    const auto type = activity.FindMember("type");
    if (type != activity.MemberEnd() && type->value.IsInt()) {
        type_ = type->value.GetInt();
    }
    const auto levels = activity.FindMember("levels");
    if (levels != activity.MemberEnd() && levels->value.IsArray()) {
        for (const rapidjson::Value& level : levels->value.GetArray()) {
            // A level that names no board plays the first.
            levels_.push_back(level.IsInt() ? level.GetInt() : 0);
        }
    }
}

int ActivityManager::getPlayId(int levelIndex) const {
    const long long k = static_cast<long long>(levelIndex) - 1;
    if (k < 0 || k >= static_cast<long long>(levels_.size())) {
        return 0;
    }
    const int board = levels_[static_cast<size_t>(k)];
    return board < 1 ? 0 : std::min(board - 1, kLastBoard);
}

void ActivityManager::update() {
    ++updateCount_;
    // Every 6th tick looks whether the open activity ran out or another began. The activity calendar
    // has no dates yet, so none is ever open and there is nothing to post.
}

const rapidjson::Value* ActivityManager::entry(int id) const {
    if (!calendar_.IsObject()) {
        return nullptr;
    }
    const auto found = calendar_.FindMember(std::to_string(id).c_str());
    if (found == calendar_.MemberEnd() || !found->value.IsObject()) {
        return nullptr;
    }
    return &found->value;
}

void ActivityManager::initData() {
    // The calendar carries no dates yet: no activity runs, none has ended, none is due.
}

void ActivityManager::startActivity() {
    // No activity is ever started, so there is no start tip to mark as seen.
}

bool ActivityManager::endLevel(int) {
    // Without progress records (they come with the activity screens) no level is recorded.
    return false;
}

bool ActivityManager::isComplete() const {
    const ActivityData* progress = getCurrActivityData();
    if (!progress || type_ != 0) {
        return false;
    }
    return std::all_of(progress->levelFlags.begin(), progress->levelFlags.end(),
                       [](int won) { return won == 1; });
}

const ActivityData* ActivityManager::getCurrActivityData() const {
    return nullptr;
}

void ActivityManager::setActivityTips(bool tips) {
    isTips_ = tips;
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setInt(directkeys::kActivityTips.text, tips ? 1 : 0);
    (void)store->flush();
}

std::string ActivityManager::getActivityName(int id) const {
    const rapidjson::Value* activity = entry(id);
    if (!activity) {
        return std::string();
    }
    const auto name = activity->FindMember("name");
    return name != activity->MemberEnd() && name->value.IsString() ? name->value.GetString() : std::string();
}

int ActivityManager::entryInt(int id, const char* key) const {
    const rapidjson::Value* activity = entry(id);
    if (!activity) {
        return -1;
    }
    const auto member = activity->FindMember(key);
    return member != activity->MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
}

int ActivityManager::getActivityResId(int id) const {
    return entryInt(id, "resId");
}

int ActivityManager::getActivityType(int id) const {
    return entryInt(id, "type");
}

double ActivityManager::getNowTime(int id) const {
    const double local = nimbo::Sta::getTimeSinceEpoch();
    if (getActivityType(id) != kRankingMatch) {
        return local;
    }
    GameDataService* data = GameDataService::getGameInstance();
    const double server = servertime::now();
    if (server < 0.0) {
        // No trusted server time yet: the offset last seen keeps the match on the server's clock.
        return local + data->getServerTimerOffset();
    }
    data->setServerTimerOffset(server - local);
    return server;
}

std::string ActivityManager::GetActivityTimeString(long seconds) {
    const long s = seconds < 1 ? 0 : std::max(seconds, 60L);
    const long days = s / kDay;
    const long hours = (s % kDay) / 3600;
    const long minutes = (s % 3600) / 60;
    if (s >= kDay) {
        return fmt::format("{:02}d {:02}h", days, hours);
    }
    return fmt::format("{:02}h {:02}m", hours, minutes);
}

std::string ActivityManager::ConvertDoubleDateToString(double time) {
    const nimbo::Sta::Date date = nimbo::Sta::localDate(static_cast<long>(time));
    return fmt::format("{}.{}.{}", date.year, date.month, date.day);
}

std::vector<ARewardData> ActivityManager::getAllRewardData() const {
    return {};
}
