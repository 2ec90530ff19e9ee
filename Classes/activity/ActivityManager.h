#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "activity/ARewardData.h"

namespace engine {
template <typename T>
class ProcessInstance;
}  // namespace engine

class ActivityData;

// The timed-activity manager: which activity runs, its progress and its rewards.
class ActivityManager {
public:
    static ActivityManager* instance();

    // The current timed activity: whether it is open, its id, and its type (0 postcard collection,
    // 1 ranking match). Until activities are loaded none is open.
    virtual bool getIsOpen() const { return isOpen_; }
    virtual int getID() const { return id_; }
    virtual int getType() const { return type_; }
    // Start and end of the current activity in epoch seconds; 0 while none runs.
    virtual int64_t getStartTime() const { return startTime_; }
    virtual int64_t getEndTime() const { return endTime_; }
    // The started-activity and ended-activity tips the hall owes the player.
    virtual bool getStartTips() const { return startTips_; }
    virtual bool getEndTips() const { return endTips_; }
    // The new-reward red dot.
    virtual bool getIsTips() const { return isTips_; }
    virtual int getResId() const { return resId_; }

    // Chooses the current activity at start-up. Activities are not scheduled yet: none is chosen.
    void initData();
    // The player was shown the started activity; with none scheduled, nothing to record.
    void startActivity();
    // Records a won level of the current postcard activity; true when it added a reward. Without a
    // progress record nothing is won.
    bool endLevel(int levelId);
    // True when the current activity is a postcard collection with every level won.
    bool isComplete() const;
    // The current activity's progress record, or null.
    const ActivityData* getCurrActivityData() const;
    // Every reward of every activity, newest first; none while no progress records are kept.
    std::vector<ARewardData> getAllRewardData() const;
    // Sets the new-reward red dot and stores it.
    void setActivityTips(bool tips);

    // The calendar's "name", "resId" (-1 for an id it does not hold, 0 when the key is missing) and
    // "type" (-1 for an unknown id) of an activity.
    std::string getActivityName(int id) const;
    int getActivityResId(int id) const;
    int getActivityType(int id) const;
    // The activity clock: local seconds, or for a ranking match the server time (local time plus
    // the last known offset while the server time is unknown).
    double getNowTime(int id) const;

    // Time left as "05d 03h" from a day on, else "03h 07m"; under a minute shows one minute.
    static std::string GetActivityTimeString(long seconds);
    // The local date of a time as year.month.day without leading zeros ("2024.3.7").
    static std::string ConvertDoubleDateToString(double time);

    // Runs the manager's initialisation again, as when timed activities are switched on for the player.
    void openActivity();

    // The 0-based collect board (0 to 74) that a level of the current activity (counted from 1) is
    // played on; 0 for a level the activity does not list.
    int getPlayId(int levelIndex) const;

    // The periodic tick, once per accumulated second from the global tick; it acts on every 6th call.
    void update();
    // The ticks so far.
    int getUpdateCount() const { return updateCount_; }

    ActivityManager(const ActivityManager&) = delete;
    ActivityManager& operator=(const ActivityManager&) = delete;

private:
    ActivityManager();
    virtual ~ActivityManager() = default;
    friend class engine::ProcessInstance<ActivityManager>;
    void init();
    // The calendar's entry of an activity, or null.
    const rapidjson::Value* entry(int id) const;
    // An integer of an activity's entry: -1 for an id the calendar does not hold, 0 when missing.
    int entryInt(int id, const char* key) const;

    bool isOpen_ = false;
    int id_ = 0;
    int type_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    bool startTips_ = false;
    bool endTips_ = false;
    bool isTips_ = false;
    int resId_ = 0;
    rapidjson::Document calendar_;
    // The current activity's "levels": the 1-based board of each level, in level order.
    std::vector<int> levels_;
    int updateCount_ = 0;
};
