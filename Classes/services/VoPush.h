#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "sdk/stats/Sta.h"

// The local notifications that call the player back: whenever the app goes to the background (or the
// player leaves through the exit layer) fourteen weekly notifications are scheduled, and when it comes
// back they are cancelled, so they only reach a player who has left. At start and at every return a
// recorded notification that brought the player back is reported once to the SDK statistics. It also
// counts the pauses of the day. Engine thread only.
class VoPush : public engine::Ref {
public:
    // Keys in the engine's key-value store (per-id keys end in the id in decimal).
    static constexpr const char* kPauseTimesKey = "VoPush_PauseTimes";
    static constexpr const char* kUpdateTimeKey = "VoPush_UpdateTime";
    static constexpr const char* kAwakenStatusKey = "VoPush_AwakenStatus";
    static constexpr const char* kAwakenTimeKey = "VoPush_AwakenTime";
    static constexpr const char* kDailyHistoryKey = "VoPush_DailyHistory";  // used by nothing
    static constexpr const char* kIsInformedKey = "IsInformed";

    // Notification ids, as the Java side keys notifications.
    static constexpr int kNoonIds = 11013;     // + 100 × (weekday − 1), weekdays 1 to 7
    static constexpr int kEveningIds = 11713;  // + 100 × (weekday − 2), weekdays 2 to 6
    static constexpr int kSaturdayAfternoonId = 12213;
    static constexpr int kSundayAfternoonId = 12313;
    static constexpr int kPausedReturnId = 11002;
    static constexpr int kDailyBonusId = 11003;
    static constexpr int kWeeklyTipIds = 11009;  // + 100 × k, k = 0 to 29
    static constexpr int kDailyGoalsId = 11010;
    static constexpr int kMiddayTipId = 11011;
    static constexpr int kSaturdayTipIds = 11012;  // + 100 × k, k = 0 to 3

    // Set by the test panel's push button: the next pause also schedules the test notifications.
    static bool isTestOn;

    // The one instance, created on first use and kept for the life of the process.
    static VoPush* getGameInstance();

    // The return check. Called once during start-up.
    void Start();
    // Counts the pause, then schedules the weekly notifications (and, in test mode, the test ones).
    void pause();
    // The return check, then the weekly notifications are cancelled.
    void resume();

    // Operations that no flow of the game calls.
    bool getIsInformed();
    void setIsInformed(bool informed);
    bool IsOpen() const { return open_; }
    // Whether `a` lies after `b` and within the tracked minutes of it.
    bool IsRetain(double a, double b);
    void SetAwakenPushTime(int id, double time);
    void CancelAwakenPush(int id);
    void SetDailyBonusPush(bool ignored);
    void SetWeaklyTipPush();
    void SetDailyGoalsTipPush();
    void SetMiddayTipPush();
    void SetSaturdayTipPush();
    void UpdatePauseTimes();
    void quit();
    double GetUpdateTime();
    bool ShouldUpdate();
    int GetPushPausedFrequency();
    int GetPushPausedMins();
    void UpdatePausePush();

    // Minutes after its fire time within which a return counts as brought by the notification.
    int GetPushTrackMins();
    // The pauses counted today; the count starts again at 0 on a new local day.
    int GetPauseTimes();

    // The weekly schedule, the test schedule and the cancel of the weekly notifications.
    void SetTipsPush();
    void SetB2TipPush();
    void SetAllTipsPush();
    void CancelTipsPush();
    // The return check of every recorded notification, and of one id (a `now` below 1 reads the
    // clock); true when the id's return was reported now.
    void CheckRetain();
    bool CheckRetain(int id, nimbo::Sta::NoticeType type, double now);

    // Where a return is reported: the SDK statistics, unless a listener was put in front of them (an
    // empty function restores them).
    using AwokeReport = std::function<void(nimbo::Sta::NoticeType type, double fireTime, double returnTime)>;
    static void setAwokeReport(AwokeReport report);

private:
    VoPush() = default;

    // Step 2 of the pause: the pause counts when more than 2 s passed since the last counted one.
    void countPause(double now);
    int pauseTimes(double now);

    bool open_ = true;
    double lastCountedPause_ = 0.0;
};
