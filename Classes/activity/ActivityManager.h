#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "activity/ARewardData.h"
#include "activity/ActivityData.h"
#include "activity/EActivityType.h"
#include "app/ActivityCalendar.h"

namespace engine {
template <typename T>
class ProcessInstance;
}  // namespace engine

// The timed activities: which activity of the calendar is current, whether it runs, when it starts and
// ends, which started-activity and ended-activity tips the hall owes the player, the progress records
// of every activity (kept in "activityData.data" of the writable directory) and the rewards they hold.
// One for the process; engine thread only.
//
// The state of the current activity: disabled (id -1, until activities are switched on for the
// player), none found (no entry qualifies; times 0), upcoming (times set, now before the start),
// running (open; a start tip until startActivity) and ended (times 0, an end tip until endActivity,
// which moves on to the next activity). The stored keys and the progress file carry it across
// restarts. Every time of an activity is measured on its activity clock (getNowTime).
class ActivityManager {
public:
    static constexpr const char* kDataFile = "activityData.data";

    static ActivityManager* instance();

    // The current activity.
    virtual bool getIsOpen() const { return isOpen_; }
    virtual int getID() const { return id_; }
    virtual int getType() const { return type_; }
    // Its start and end in epoch seconds; 0 while none is chosen or once it has ended.
    virtual int64_t getStartTime() const { return startTime_; }
    virtual int64_t getEndTime() const { return endTime_; }
    // The started-activity and ended-activity tips the hall owes the player.
    virtual bool getStartTips() const { return startTips_; }
    virtual bool getEndTips() const { return endTips_; }
    // The new-reward red dot.
    virtual bool getIsTips() const { return isTips_; }
    // The current activity's picture set ("resId").
    virtual int getResId() const { return resId_; }

    // --- Life cycle --------------------------------------------------------------------------------
    // Chooses the current activity at start-up from the stored one and the clock, once activities are
    // switched on for the player ("NEW_ACTIVE_OPEN_FLAG"); before that, nothing.
    void initData();
    // The same, when activities are switched on.
    void openActivity();
    // The periodic tick, once per accumulated second: every 6th call opens an activity that began
    // (posting "EVENT_ACTIVITY_START") or ends one that ran out ("EVENT_ACTIVITY_END"), and for a
    // ranking match 900 s past its start draws the initial scores.
    void update();
    // The player was shown the started activity: its start tip is consumed and it is stored.
    void startActivity();
    // The player acknowledged the ended activity (for a match its rewards are written first); the next
    // activity is chosen.
    void endActivity();

    // --- The calendar ------------------------------------------------------------------------------
    // The activity clock: local seconds; for a ranking match the server time, or while there is none
    // the local time plus the last server offset (each server time read refreshes the offset).
    double getNowTime(int id) const;
    // "type", or -1 for an id the calendar does not hold.
    int getActivityType(int id) const;
    // Start (reference time + 8 h) and end (reference time + "day" days); 0 for an id not held.
    int64_t getActivityStartTime(int id) const;
    int64_t getActivityEndTime(int id) const;
    // "levels": how many, and the boards (1 to 75) in level order; none when missing.
    int getActivityLevelCount(int id) const;
    std::vector<int> getActivityLevels(int id) const;
    // "name" ("" for an id not held) and "resId" (-1 for an id not held, 0 when missing).
    std::string getActivityName(int id) const;
    int getActivityResId(int id) const;
    // The 0-based collect board (0 to 74) that a level (counted from 1) of the current activity plays
    // on; 0 without its progress record or for a level it does not list.
    int getPlayId(int levelIndex) const;
    // Starts a game of a level of the current activity.
    void enterActivityGame(int levelId);

    // Time left as "05d 03h" from a day on, else "03h 07m"; under a minute shows one minute.
    static std::string GetActivityTimeString(long seconds);
    // The local date of a time as year.month.day without leading zeros ("2024.3.7").
    static std::string ConvertDoubleDateToString(double time);

    // --- Progress records --------------------------------------------------------------------------
    // The current activity's record, or null.
    ActivityData* getCurrActivityData();
    const ActivityData* getCurrActivityData() const;
    // Replaces the records by the file's. A file that cannot be read, or whose records would not write
    // back as its text, is kept aside ("activityData.data.damaged-N") before anything is saved; the
    // records read stay in use. When it cannot be moved, nothing is saved for the rest of the run.
    void readActivityData();
    // Writes every record, whole and atomically; false when nothing was written.
    bool saveActivityData();

    // --- Levels and rewards ------------------------------------------------------------------------
    // A won level of the current activity, saved; true when it completed a postcard (its reward
    // written). A call that leaves a postcard collection complete counts one more finished activity.
    bool endLevel(int level);
    // Whether the current activity, or any, is a postcard collection with every level won.
    bool isComplete() const;
    bool getIsActivityComplete(int id) const;
    // The ranking rewards of the current match (tiers 1 to 4, 0 for none) replace its rewards; saved.
    void setMatchGameReword(int bestTier, int totalTier);
    // Every reward of every activity, newest first.
    std::vector<ARewardData> getAllRewardData() const;
    // Lights or clears the red dot, stored when it changes.
    void setActivityTips(bool on);
    // The analytics count of rewards ("awards_activity").
    void updateTaRewardData() const;
    // A test aid nothing calls: marks a level of a postcard activity of the calendar as won and saves.
    void addTestData(int actId, int level);

    // --- Stored keys and clocks, as the class keeps them (no flow calls these) ---------------------
    bool readStartTips() const;
    void saveStartTips(bool shown) const;
    bool readEndTips() const;
    void saveEndTips(bool shown) const;
    int readCurrId() const;
    void saveCurrId(int id) const;
    bool readTips() const;
    void saveTips(bool lit) const;
    // Local "%Y-%m-%d %H:%M:%S" text of epoch seconds, and back (0 for a text that is no such time).
    static std::string time2string(int64_t seconds);
    static int64_t string2time(const std::string& text);
    // End time minus the current activity's clock.
    double getNowActivityLeftTime() const;
    // Server time, or local time plus the stored offset, refreshing the offset as the clock does.
    double getServerTime() const;

    // Reads the calendar asset again; the manager reads it when it is made. For a host or a test that
    // puts another calendar in place.
    void loadCalendar();
    // The tick's count of calls since it last acted.
    int getUpdateCount() const { return updateCount_; }

    ActivityManager(const ActivityManager&) = delete;
    ActivityManager& operator=(const ActivityManager&) = delete;

private:
    ActivityManager();
    virtual ~ActivityManager() = default;
    friend class engine::ProcessInstance<ActivityManager>;

    // Chooses the next activity; the first running or upcoming entry of the calendar.
    void initNextActivity();
    // Loads the current activity's type, picture set and progress record (made when missing).
    void initActivityInfo();
    static std::string dataPath();

    bool isOpen_ = false;
    int id_ = -1;
    int type_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    bool startTips_ = false;
    bool endTips_ = false;
    bool isTips_ = false;
    int resId_ = 0;
    ActivityCalendar calendar_;
    std::map<int, ActivityData> records_;
    int updateCount_ = 0;
    // A damaged progress file that could not be moved aside: saving would destroy it.
    bool saveBlocked_ = false;
};
