/*
 * Schedules and cancels local notifications through QXSpread and keeps their bookkeeping in the
 * key-value store. Going to the background counts the pause and sets the weekly texts; starting or
 * returning runs the return check, and returning then cancels those texts. For the check, each
 * recorded id has a fire time and a status, where 0 means still to be reported and anything else
 * closed. Times are seconds since the epoch, and wall-clock hours are worked out in local time.
 * The ids must stay distinct, since scheduling, cancelling and recording all go by them.
 */
#include "services/VoPush.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "app/DailyGoalRules.h"
#include "app/TestSwitches.h"
#include "bridge/QXSpread.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "remote/VoS3.h"
#include "sdk/stats/OrvaneSta.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

bool VoPush::isTestOn = false;

namespace {

constexpr double kCountedPauseGap = 2.0;
constexpr long kSecondsPerDay = 86400;
// The ids whose recorded fire times the return check examines besides the paused-return one.
constexpr int kRecordedIds[] = {11003, 11103, 11203, 11303, 11403, 11503, 11603};
constexpr nimbo::Sta::NoticeType kPausedReturnNotice = static_cast<nimbo::Sta::NoticeType>(2);
constexpr nimbo::Sta::NoticeType kRecordedNotice = static_cast<nimbo::Sta::NoticeType>(3);
// The keys of the wake-up texts end in 1 to 5.
constexpr const char* kNoonText = "wakeUpText_noon_";
constexpr const char* kEveningText = "wakeUpText_evening_";
constexpr const char* kWeekendText = "wakeUpText_weekend_";
constexpr int kWeeklyTipCount = 30;
constexpr int kSaturdayTipCount = 4;
// Weekdays as the Java side's calendar counts them.
constexpr int kSunday = 1;
constexpr int kMonday = 2;
constexpr int kFriday = 6;
constexpr int kSaturday = 7;

VoPush::AwokeReport& awokeReport() {
    static VoPush::AwokeReport report;
    return report;
}

[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("VoPush's switches", engine::ProcessState::Stage::Managers, [] {
        // Puts the test switch and the report listener back to their initial values; the instance
        // has its own holder.
        VoPush::isTestOn = false;
        awokeReport() = nullptr;
    });

engine::KeyValueStore* store() {
    return engine::KeyValueStore::getInstance();
}

// A failed flush is reported by the store, and the changes go out with the next one.
void flush() {
    (void)store()->flush();
}

double now() {
    return nimbo::Sta::getTimeSinceEpoch();
}

std::string keyOf(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

int draw(int low, int high) {
    return engine::Random::getInstance()->intInRange(low, high);
}

// The text of a key of the language tables, and a reference to a string resource of the Java side.
std::string localized(const std::string& key) {
    return LocalizedMgr::getLocalizedString(key);
}

std::string resource(const std::string& key) {
    return LocalizedMgr::localizedAndroidString(key);
}

// A local time of the day `days` after the day of `time`. Counted from noon, so that a day of 23 or
// 25 hours still lands on the next date.
double dayAt(double time, long days, int hour, int minute, int second = 0) {
    // For example, 23:30 plus 24 hours, with a 23-hour day following, would land at 0:30 two dates
    // on; from noon the result stays between 11:00 and 13:00 of the right date.
    const long noon = ZTUtilities::localDateToUtcTime(static_cast<long>(time), 12, 0, 0);
    return static_cast<double>(
        ZTUtilities::localDateToUtcTime(noon + days * kSecondsPerDay, hour, minute, second));
}

// A one-shot notification at a local time; nothing when that time is not after now.
void scheduleAt(const std::string& text, double fireTime, double from, int id) {
    // The fraction is cut off, so a time less than a full second ahead schedules nothing.
    const long delay = static_cast<long>(fireTime - from);
    if (delay > 0) {
        QXSpread::setLocalNotification(text, delay, "", id);
    }
}

// The weekday of a time, 1 (Sunday) to 7 (Saturday).
int weekdayOf(double time) {
    return nimbo::Sta::localDate(static_cast<long>(time)).weekday + 1;
}

}  // namespace

namespace {
engine::ProcessInstance<VoPush> gInstance("VoPush");
}  // namespace

VoPush* VoPush::getGameInstance() {
    // Lives as long as the process.
    return gInstance.get([] { return new VoPush(); });
}

void VoPush::setAwokeReport(AwokeReport report) {
    awokeReport() = std::move(report);
}

void VoPush::Start() {
    CheckRetain();
}

void VoPush::pause() {
    countPause(now());
    SetTipsPush();
}

void VoPush::resume() {
    CheckRetain();
    CancelTipsPush();
}

// --- The pause count --------------------------------------------------------------------------------

void VoPush::countPause(double at) {
    // Starts at 0, so the first pause of a process counts. A pause and a quit that follow each
    // other within two seconds count once.
    if (at - lastCountedPause_ > kCountedPauseGap) {
        lastCountedPause_ = at;
        // Read through pauseTimes so that a new day's reset comes first: the first pause of the
        // day stores 1, not yesterday's count plus one.
        const int counted = pauseTimes(at);
        // At the largest int the count stays put instead of overflowing.
        store()->setInt(kPauseTimesKey, counted == std::numeric_limits<int>::max() ? counted : counted + 1);
        flush();
    }
}

int VoPush::pauseTimes(double at) {
    const double reset = std::max(0.0, store()->getDouble(kUpdateTimeKey, 0.0));
    // A missing or negative reset time counts as no reset yet and starts the count at 0.
    if (reset == 0.0 || ZTUtilities::bPastDays(reset, at)) {
        store()->setInt(kPauseTimesKey, 0);
        // The time of the reset itself is kept; later reads on the same day leave it alone.
        store()->setDouble(kUpdateTimeKey, at);
        flush();
    }
    return store()->getInt(kPauseTimesKey, 0);
}

int VoPush::GetPauseTimes() {
    return pauseTimes(now());
}

void VoPush::UpdatePauseTimes() {
    countPause(now());
}

void VoPush::quit() {
    countPause(now());
}

double VoPush::GetUpdateTime() {
    return std::max(0.0, store()->getDouble(kUpdateTimeKey, 0.0));
}

bool VoPush::ShouldUpdate() {
    return GetPauseTimes() >= GetPushPausedFrequency();
}

// --- Remote settings ----------------------------------------------------------------------------------

int VoPush::GetPushTrackMins() {
    return VoS3::intSetting("APPCONFIG_S3_PUSH_22_PushTrackMins", 60);
}

int VoPush::GetPushPausedFrequency() {
    return VoS3::intSetting("APPCONFIG_S3_PUSH_22_PushPausedFreq", 2);
}

int VoPush::GetPushPausedMins() {
    return VoS3::intSetting("APPCONFIG_S3_PUSH_22_PushPausedMins", 3);
}

// --- The weekly and the test schedules ------------------------------------------------------------------

void VoPush::SetTipsPush() {
    SetB2TipPush();
    // The switch alone is not enough: test mode must be on for the test button as well. Otherwise
    // isTestOn stays set for a later pause.
    if (isTestOn && ZTUtilities::IsTestMode(testswitch::kTestButton)) {
        SetAllTipsPush();
    }
}

void VoPush::SetB2TipPush() {
    // Each notification draws its own text of the five.
    const auto weekly = [](const char* stem, int weekday, int hour, int minute, int id) {
        // The text is drawn when the notification is scheduled, so each new pause can bring
        // different ones.
        QXSpread::setWeekNotification(localized(stem + std::to_string(draw(1, 5))), "", weekday, hour, minute,
                                      id);
    };
    // Sunday gets id 11013 and Saturday 11613.
    for (int weekday = kSunday; weekday <= kSaturday; ++weekday) {
        weekly(kNoonText, weekday, 12, 30, kNoonIds + 100 * (weekday - kSunday));
    }
    // Monday gets id 11713 and Friday 12113.
    for (int weekday = kMonday; weekday <= kFriday; ++weekday) {
        weekly(kEveningText, weekday, 20, 30, kEveningIds + 100 * (weekday - kMonday));
    }
    weekly(kWeekendText, kSaturday, 16, 0, kSaturdayAfternoonId);
    weekly(kWeekendText, kSunday, 16, 0, kSundayAfternoonId);
}

void VoPush::SetAllTipsPush() {
    // Every text once, each a second after the one before: ids and delays 0 to 14.
    int id = 0;
    for (const char* stem : {kNoonText, kEveningText, kWeekendText}) {
        for (int k = 1; k <= 5; ++k, ++id) {
            QXSpread::setLocalNotification(localized(stem + std::to_string(k)), id, "", id);
        }
    }
    // One pause uses the switch up. CancelTipsPush does not reach the ids 0 to 14, so a return
    // leaves these notifications pending.
    isTestOn = false;
}

void VoPush::CancelTipsPush() {
    // Relies on the noon, evening and weekend ids forming one row in steps of 100, 11013 to 12313,
    // fourteen in all. A weekly id outside that row would survive the player's return.
    for (int id = kNoonIds; id <= kSundayAfternoonId; id += 100) {
        QXSpread::cancelLocalNotification(id);
    }
}

// --- The return check -------------------------------------------------------------------------------------

void VoPush::CheckRetain() {
    const double at = now();
    // One clock reading serves all ids. This id lies outside the row that CancelTipsPush walks, so
    // its pending notification is cancelled here, after the check.
    CheckRetain(kPausedReturnId, kPausedReturnNotice, at);
    QXSpread::cancelLocalNotification(kPausedReturnId);
    for (int id : kRecordedIds) {
        CheckRetain(id, kRecordedNotice, at);
    }
}

bool VoPush::CheckRetain(int id, nimbo::Sta::NoticeType type, double at) {
    if (at < 1.0) {
        at = now();
    }
    const std::string statusKey = keyOf(kAwakenStatusKey, id);
    // An id never recorded reads as 0 here too, but its missing fire time ends the check below.
    if (store()->getInt(statusKey, 0) != 0) {
        return false;
    }
    const double fireTime = store()->getDouble(keyOf(kAwakenTimeKey, id), 0.0);
    // A fire time still ahead leaves the status at 0, so a later return can report it. The negated
    // form also turns away a time that is not a number.
    if (!(fireTime > 0.0) || !(at > fireTime)) {
        return false;
    }
    // Closed and flushed before the report, so that neither a listener calling back into the check
    // nor a process ending during the report leads to a second one.
    store()->setInt(statusKey, 1);
    flush();
    // With 60 tracked minutes and a fire time of 1000, a return at 3000 is reported as 3000, one
    // at 5000 as 0: the notification fired, but the return came too late.
    const double returnTime = fireTime + GetPushTrackMins() * 60.0 > at ? at : 0.0;
    if (awokeReport()) {
        awokeReport()(type, fireTime, returnTime);
    } else {
        nimbo::OrvaneSta::getInstance()->clientPushAwoke(type, fireTime, returnTime);
    }
    return true;
}

bool VoPush::IsRetain(double a, double b) {
    // Both ends are excluded: with b = 1000 and 60 minutes, 1001 and 4599 pass, 1000 and 4600 do
    // not.
    return a > b && a < b + GetPushTrackMins() * 60.0;
}

void VoPush::SetAwakenPushTime(int id, double time) {
    // Opens the id again, so an id reported before can be reported once more for the new time.
    store()->setInt(keyOf(kAwakenStatusKey, id), 0);
    store()->setDouble(keyOf(kAwakenTimeKey, id), time);
    flush();
}

void VoPush::CancelAwakenPush(int id) {
    // Closes the id for the return check only: the fire time stays stored and a scheduled
    // notification is not cancelled.
    store()->setInt(keyOf(kAwakenStatusKey, id), 1);
    flush();
}

// --- The informed flag
// --------------------------------------------------------------------------------------

bool VoPush::getIsInformed() {
    return store()->getBool(kIsInformedKey, false);
}

void VoPush::setIsInformed(bool informed) {
    if (getIsInformed() != informed) {
        store()->setBool(kIsInformedKey, informed);
        flush();
    }
}

// --- One-shot notifications that no flow schedules
// -----------------------------------------------------------

void VoPush::UpdatePausePush() {
    if (GetPauseTimes() < GetPushPausedFrequency()) {
        return;
    }
    // Starting over means that the full number of pauses must be reached again before the next
    // such notification.
    store()->setInt(kPauseTimesKey, 0);
    const double from = now();
    const double delay = GetPushPausedMins() * 60.0;
    // The record and the notification use the same moment, which is what the return check later
    // compares with.
    SetAwakenPushTime(kPausedReturnId, from + delay);
    scheduleAt(resource("wakeUpText" + std::to_string(draw(1, 5))), from + delay, from, kPausedReturnId);
    flush();
}

void VoPush::SetDailyBonusPush(bool /*ignored*/) {
    const double from = now();
    const nimbo::Sta::Date today = nimbo::Sta::localDate(static_cast<long>(from));
    double fireTime = 0.0;
    // Tomorrow at the present time, held between 9:00 and 21:00: 7:40 gives 9:00, 14:20:05 stays,
    // 20:59 stays, and 21:30 gives 21:00.
    if (today.hour <= 8) {
        fireTime = dayAt(from, 1, 9, 0);
    } else if (today.hour <= 20) {
        fireTime = dayAt(from, 1, today.hour, today.minute, today.second);
    } else {
        fireTime = dayAt(from, 1, 21, 0);
    }
    // The same one-second limit as in scheduleAt, so no fire time is recorded for a notification
    // that was not scheduled.
    if (fireTime - from >= 1.0) {
        SetAwakenPushTime(kDailyBonusId, fireTime);
        scheduleAt(resource("DailyBonusReadyText"), fireTime, from, kDailyBonusId);
    }
}

void VoPush::SetWeaklyTipPush() {
    const double from = now();
    // At 20:00 the thirty evenings begin today, from 20:25 on they begin tomorrow.
    const long first = from < dayAt(from, 0, 20, 25) ? 0 : 1;
    for (int k = 0; k < kWeeklyTipCount; ++k) {
        scheduleAt(resource("NotifyWeak" + std::to_string(draw(1, 20))), dayAt(from, first + k, 20, 25), from,
                   kWeeklyTipIds + 100 * k);
    }
}

void VoPush::SetDailyGoalsTipPush() {
    const int todo = dailygoals::todoTasks();
    const double from = now();
    const double evening = dayAt(from, 0, 20, 25);
    // Only one or two open tasks bring the reminder, and only before 20:25.
    if ((todo == 1 || todo == 2) && from < evening) {
        scheduleAt(resource("DailyGoalsText"), evening, from, kDailyGoalsId);
    }
}

void VoPush::SetMiddayTipPush() {
    if (ZTUtilities::getTodayPlayTimes() < 2) {
        return;
    }
    const double from = now();
    // Tomorrow is then Saturday, and a pending first Saturday tip would fire at the same 12:45 as
    // this one, so it gives way.
    if (weekdayOf(from) == kFriday) {
        QXSpread::cancelLocalNotification(kSaturdayTipIds);
    }
    scheduleAt(localized("MiddayTipText"), dayAt(from, 1, 12, 45), from, kMiddayTipId);
}

void VoPush::SetSaturdayTipPush() {
    const double from = now();
    // Days until Saturday: 3 from Wednesday (4), 6 from Sunday (1), 0 on Saturday itself.
    long ahead = (kSaturday - weekdayOf(from) + 7) % 7;
    // Without the move to next week, scheduleAt would drop the first of the four tips as already
    // past.
    if (ahead == 0 && from >= dayAt(from, 0, 12, 45)) {
        ahead = 7;
    }
    for (int k = 0; k < kSaturdayTipCount; ++k) {
        scheduleAt(resource("SaturdayTipText" + std::to_string(k + 1)), dayAt(from, ahead + 7 * k, 12, 45),
                   from, kSaturdayTipIds + 100 * k);
    }
}
