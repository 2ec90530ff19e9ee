#include "activity/ActivityManager.h"

#include <algorithm>
#include <string>

#include <rapidjson/document.h>

#include "app/ZTUtils.h"
#include "engine/platform/FileUtils.h"

namespace {

// The activity calendar, stored scrambled: one object whose members, named by activity id, hold
// each activity's "type" and, for a postcard collection, its "levels".
constexpr const char* kCalendarAsset = "jsons/activity.txt";
constexpr int kLastBoard = 74;

}  // namespace

ActivityManager* ActivityManager::instance() {
    static ActivityManager* manager = new ActivityManager();
    return manager;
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
    if (!engine::FileUtils::getInstance()->fileExists(kCalendarAsset)) {
        return;
    }
    const rapidjson::Document calendar = ZTUtils::GetJsonData(kCalendarAsset, true);
    if (!calendar.IsObject()) {
        return;
    }
    const auto entry = calendar.FindMember(std::to_string(id_).c_str());
    if (entry == calendar.MemberEnd() || !entry->value.IsObject()) {
        return;
    }
    const rapidjson::Value& activity = entry->value;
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
