/*
 * Settles which activity is current and moves it along as its clock passes the start and end.
 * initData builds the state from the stored keys, the calendar and the progress file; update then
 * opens or ends the activity, and endActivity hands over to the next one. Start and end times of 0
 * are what keeps the tick idle. Won levels and match results change a record in records_, after
 * which the whole progress file is written again. initData has to run first, because it fills the
 * id and the records that the other methods work on.
 */
#include "activity/ActivityManager.h"

#include <time.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "BuildSettings.h"
#include "activity/MatchGameManager.h"
#include "analytics/TAData.h"
#include "app/ActivityRecords.h"
#include "app/ActivityRules.h"
#include "app/DamagedFiles.h"
#include "app/DirectStoreKeys.h"
#include "app/GameDataService.h"
#include "app/MatchRules.h"
#include "app/SafeNumbers.h"
#include "app/ServerTime.h"
#include "board/GameDelegate.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr const char* kTag = "ActivityManager";
// The calendar, stored scrambled with the resource key.
constexpr const char* kCalendarAsset = "jsons/activity.txt";
// The tick acts on every 6th call, every six seconds.
constexpr int kTicksPerLook = 6;

engine::KeyValueStore* store() {
    return engine::KeyValueStore::getInstance();
}

void flushed(engine::KeyValueStore* kv) {
    (void)kv->flush();
}

}  // namespace

namespace {
engine::ProcessInstance<ActivityManager> gInstance("ActivityManager");
}  // namespace

ActivityManager* ActivityManager::instance() {
    // The lambda stands inside a member function, which is what lets it call the private
    // constructor.
    return gInstance.get([] { return new ActivityManager(); });
}

ActivityManager::ActivityManager() {
    loadCalendar();
}

void ActivityManager::loadCalendar() {
    // A missing asset is not read at all; an empty text takes its place and goes through the same
    // decoding and parsing.
    const std::string scrambled = engine::FileUtils::getInstance()->fileExists(kCalendarAsset)
                                      ? engine::FileUtils::getInstance()->readText(kCalendarAsset)
                                      : std::string();
    calendar_ =
        ActivityCalendar::fromText(nimbo::StringUtil::xorstr(scrambled, buildsettings::kS3EncryptedResKey));
}

// --- Life cycle ----------------------------------------------------------------------------------------

void ActivityManager::initData() {
    if (!GameDataService::getGameInstance()->getActiveGameOpen()) {
        return;
    }
    isTips_ = readTips();
    id_ = readCurrId();
    // The records must be in memory before any branch below. initNextActivity asks them which
    // collections are complete, and initActivityInfo would take an unread record for a missing
    // one, make a blank one and save it over the file.
    readActivityData();
    const ActivityCalendar::Entry* entry = calendar_.find(id_);
    if (!entry) {
        return;
    }
    const double now = getNowTime(id_);
    startTime_ = ActivityCalendar::startTime(*entry);
    endTime_ = ActivityCalendar::endTime(*entry);
    if (now >= static_cast<double>(endTime_)) {
        startTime_ = 0;
        endTime_ = 0;
        // An end tip is owed only when the start tip was consumed and the end not yet
        // acknowledged. Stored start true and end false keeps the activity current; any other pair
        // goes straight on to the next choice.
        endTips_ = readStartTips() && !readEndTips();
        isOpen_ = false;
        if (endTips_) {
            // The ended activity stays current until its end tip and rewards have been shown.
            initActivityInfo();
        } else {
            initNextActivity();
        }
    } else if (now < static_cast<double>(startTime_)) {
        // A stored activity that has not begun gets no preference: the choice is made afresh from
        // the whole calendar.
        isOpen_ = false;
        initNextActivity();
    } else {
        isOpen_ = true;
        // The stored flag says whether the player has seen the start, so the tip comes back at
        // each start-up until startActivity stores it.
        startTips_ = !readStartTips();
        initActivityInfo();
    }
}

void ActivityManager::openActivity() {
    initData();
}

void ActivityManager::initNextActivity() {
    // The times go to 0 first, so that finding no entry leaves the tick idle. The two stored tip
    // flags carry no activity id and must be cleared before another activity uses them. If the
    // ended activity's id is still stored at the next start-up, its start flag then reads false,
    // no end tip is owed and it is passed over.
    startTime_ = 0;
    endTime_ = 0;
    saveEndTips(false);
    saveStartTips(false);
    const activityrules::Next next = activityrules::chooseNext(
        calendar_, [this](int id) { return getIsActivityComplete(id); },
        [this](int id) { return getNowTime(id); });
    if (next.state == activityrules::Next::State::None) {
        return;
    }
    // isOpen_ stays false even for an activity already running: the next acting tick sees that the
    // start has passed, opens it and posts the start event. An upcoming choice is not stored here;
    // update stores its id when it opens.
    if (next.state == activityrules::Next::State::Running) {
        saveCurrId(next.id);
        startTips_ = true;
    }
    id_ = next.id;
    startTime_ = next.start;
    endTime_ = next.end;
    initActivityInfo();
}

void ActivityManager::initActivityInfo() {
    const ActivityCalendar::Entry* entry = calendar_.find(id_);
    type_ = entry ? entry->type : 0;
    resId_ = entry ? entry->resId : 0;
    if (type_ == kActivityMatch) {
        MatchGameManager::getInstance()->init();
    }
    // A record is made only when there is none, so running this again for the same activity, as
    // startActivity does, keeps the progress. An existing record also keeps the number of flags it
    // was made with.
    if (records_.count(id_) == 0) {
        ActivityData record;
        record.setId(id_);
        if (type_ == kActivityPostcard && entry) {
            record.levelFlags.assign(entry->levels.size(), 0);
        }
        records_.emplace(id_, std::move(record));
        saveActivityData();
    }
}

void ActivityManager::update() {
    if (++updateCount_ < kTicksPerLook) {
        return;
    }
    updateCount_ = 0;
    // Times of 0 mean that nothing is chosen or that the activity has ended; either way there is
    // nothing to open or end.
    if (startTime_ < 1 || endTime_ < 1) {
        return;
    }
    const double now = getNowTime(id_);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    if (now > static_cast<double>(endTime_)) {
        // Clearing the times makes later ticks leave at the check above, so the end is posted
        // once. The fields change before the post, so an observer that asks the manager finds the
        // ended state. The next activity is not chosen here but in endActivity, once the player
        // has acknowledged the end.
        if (isOpen_) {
            isOpen_ = false;
            startTime_ = 0;
            endTime_ = 0;
            endTips_ = true;
            centre->postNotification(EVENT_ACTIVITY_END);
        }
    } else if (now >= static_cast<double>(startTime_)) {
        if (!isOpen_) {
            isOpen_ = true;
            startTips_ = true;
            // Stored at the opening so that a restart finds this activity again, even when it was
            // chosen while still upcoming.
            saveCurrId(id_);
            centre->postNotification(EVENT_ACTIVITY_START);
        }
        // This stays true for the rest of the match, so calcInitScore is called at every acting
        // tick from then on, not just once.
        if (type_ == kActivityMatch &&
            now - static_cast<double>(startTime_) >= static_cast<double>(matchrules::kInitialScoresAfter)) {
            MatchGameManager::getInstance()->calcInitScore();
        }
    }
}

void ActivityManager::startActivity() {
    if (id_ < 0) {
        return;
    }
    // The memory flag means "tip owed" and the stored one "tip shown", hence the opposite values.
    startTips_ = false;
    saveStartTips(true);
    saveCurrId(id_);
    initActivityInfo();
    GameDataService* data = GameDataService::getGameInstance();
    // Each call adds one to the count of opened activities, so call this once per start tip.
    data->setOpenActiveGameTimes(data->getOpenActiveGameTimes() + 1);
}

void ActivityManager::endActivity() {
    if (id_ < 0) {
        return;
    }
    // The match has to be closed while id_ and type_ still describe it: setMatchGameReword checks
    // the type and files the rewards under the id, and initNextActivity replaces both.
    if (type_ == kActivityMatch) {
        MatchGameManager::getInstance()->endMatch();
    }
    endTips_ = false;
    isOpen_ = false;
    // initNextActivity clears this flag again at once. It counts if the run stops between the two
    // calls: initData then finds the end acknowledged and owes no second tip.
    saveEndTips(true);
    initNextActivity();
}

// --- The calendar --------------------------------------------------------------------------------------

double ActivityManager::getNowTime(int id) const {
    // The type comes from the calendar entry of the given id, not from type_, because
    // initNextActivity asks for the clock of entries that are not current. An id the calendar
    // lacks gets the local clock.
    if (getActivityType(id) != kActivityMatch) {
        return nimbo::Sta::getTimeSinceEpoch();
    }
    return getServerTime();
}

double ActivityManager::getServerTime() const {
    const double local = nimbo::Sta::getTimeSinceEpoch();
    const double server = servertime::now();
    GameDataService* data = GameDataService::getGameInstance();
    if (server < 0.0) {
        // No trusted server time yet: the offset last seen keeps the match on the server's clock.
        return local + data->getServerTimerOffset();
    }
    // With local time 940 and server time 1000 the offset kept is 60; if the server time is
    // missing later, local 1000 gives 1060.
    data->setServerTimerOffset(server - local);
    return server;
}

int ActivityManager::getActivityType(int id) const {
    const ActivityCalendar::Entry* entry = calendar_.find(id);
    return entry ? entry->type : -1;
}

int64_t ActivityManager::getActivityStartTime(int id) const {
    const ActivityCalendar::Entry* entry = calendar_.find(id);
    return entry ? ActivityCalendar::startTime(*entry) : 0;
}

int64_t ActivityManager::getActivityEndTime(int id) const {
    const ActivityCalendar::Entry* entry = calendar_.find(id);
    return entry ? ActivityCalendar::endTime(*entry) : 0;
}

int ActivityManager::getActivityLevelCount(int id) const {
    const ActivityCalendar::Entry* entry = calendar_.find(id);
    return entry ? static_cast<int>(entry->levels.size()) : 0;
}

std::vector<int> ActivityManager::getActivityLevels(int id) const {
    const ActivityCalendar::Entry* entry = calendar_.find(id);
    return entry ? entry->levels : std::vector<int>();
}

std::string ActivityManager::getActivityName(int id) const {
    const ActivityCalendar::Entry* entry = calendar_.find(id);
    return entry ? entry->name : std::string();
}

int ActivityManager::getActivityResId(int id) const {
    const ActivityCalendar::Entry* entry = calendar_.find(id);
    // An unknown id gives -1 here, whereas initActivityInfo sets resId_ to 0 for it.
    return entry ? entry->resId : -1;
}

int ActivityManager::getPlayId(int levelIndex) const {
    const ActivityCalendar::Entry* entry = calendar_.find(id_);
    if (!getCurrActivityData() || !entry) {
        return 0;
    }
    // With the levels 12 and 5, level 2 plays on board 4.
    return activityrules::boardOf(entry->levels, levelIndex);
}

void ActivityManager::enterActivityGame(int levelId) {
    // The mode and the level reach the game through static fields, so they must be set before
    // GoToGame starts it.
    GameDelegate::isActivityGameMode = true;
    GameDelegate::activityLevelId = levelId;
    ZTUtilities::GoToGame();
}

std::string ActivityManager::GetActivityTimeString(long seconds) {
    // Less than 1 second becomes 0 and prints "00h 00m", while 1 to 59 are raised to 60, so 30
    // prints "00h 01m". Beyond that minutes are cut off, not rounded: 119 also prints "00h 01m".
    const long s = seconds < 1 ? 0 : std::max(seconds, 60L);
    const long days = s / ActivityCalendar::kDay;
    const long hours = (s % ActivityCalendar::kDay) / 3600;
    const long minutes = (s % 3600) / 60;
    if (s >= ActivityCalendar::kDay) {
        return fmt::format("{:02}d {:02}h", days, hours);
    }
    return fmt::format("{:02}h {:02}m", hours, minutes);
}

std::string ActivityManager::ConvertDoubleDateToString(double time) {
    const nimbo::Sta::Date date = nimbo::Sta::localDate(safenumbers::toSeconds(time));
    return fmt::format("{}.{}.{}", date.year, date.month, date.day);
}

// --- Progress records ----------------------------------------------------------------------------------

ActivityData* ActivityManager::getCurrActivityData() {
    // The pointer leads into records_. Adding other records leaves it valid, but readActivityData
    // clears the map, so do not hold it across that call.
    const auto found = records_.find(id_);
    return found == records_.end() ? nullptr : &found->second;
}

const ActivityData* ActivityManager::getCurrActivityData() const {
    const auto found = records_.find(id_);
    return found == records_.end() ? nullptr : &found->second;
}

std::string ActivityManager::dataPath() {
    const std::string folder = engine::FileUtils::getInstance()->writableDirectory();
    // Without a writable directory there is no file: never a relative path.
    return folder.empty() ? std::string() : folder + kDataFile;
}

void ActivityManager::readActivityData() {
    // Cleared before the read, so when no text can be had the map is empty and does not keep the
    // earlier records.
    records_.clear();
    const std::string path = dataPath();
    std::string text;
    if (!damagedfiles::readWhole(path, text, kTag, saveBlocked_)) {
        return;
    }
    const activityrecords::File file = activityrecords::readFile(text);
    for (const auto& entry : file.records) {
        records_.emplace(entry.first, ActivityData::fromRecord(entry.second));
    }
    if (file.sound) {
        return;
    }
    // The old file must be out of the way before saveActivityData writes to the same path, or the
    // part of it that could not be read would be lost.
    if (!damagedfiles::keepAside(path, "its records do not write back as its text", kTag)) {
        saveBlocked_ = true;
        return;
    }
    // What could be read of it is the progress from now on, also for the next read of this run.
    saveActivityData();
}

bool ActivityManager::saveActivityData() {
    const std::string path = dataPath();
    if (saveBlocked_ || path.empty()) {
        engine::Log::tagged(engine::LogLevel::Error, kTag, "activity progress not saved: %s",
                            saveBlocked_ ? "the damaged file is kept" : "no writable directory");
        return false;
    }
    std::map<int32_t, activityrecords::Record> records;
    // One file holds all activities, so each save writes every record, not just the one that
    // changed.
    for (const auto& entry : records_) {
        records.emplace(entry.first, entry.second.record());
    }
    if (!engine::FileUtils::getInstance()->writeText(path, activityrecords::fileText(records))) {
        engine::Log::tagged(engine::LogLevel::Error, kTag, "activity progress not saved: writing %s failed",
                            path.c_str());
        return false;
    }
    return true;
}

// --- Levels and rewards --------------------------------------------------------------------------------

bool ActivityManager::endLevel(int level) {
    ActivityData* record = getCurrActivityData();
    if (!record) {
        return false;
    }
    const bool rewarded = record->addAward(level, static_cast<EActivityType>(type_));
    // Saved whether or not a postcard was completed, since a single won level is progress too.
    saveActivityData();
    if (getActivityType(id_) == kActivityPostcard && activityrules::allWon(record->levelFlags)) {
        GameDataService* data = GameDataService::getGameInstance();
        data->setFinishActiveGameTimes(data->getFinishActiveGameTimes() + 1);
    }
    return rewarded;
}

bool ActivityManager::isComplete() const {
    return getIsActivityComplete(id_);
}

bool ActivityManager::getIsActivityComplete(int id) const {
    // Other types never count as complete, as they have no level flags to judge by. A postcard
    // collection without a record is not complete either.
    if (getActivityType(id) != kActivityPostcard) {
        return false;
    }
    const auto found = records_.find(id);
    return found != records_.end() && activityrules::allWon(found->second.levelFlags);
}

void ActivityManager::setMatchGameReword(int bestTier, int totalTier) {
    if (type_ != kActivityMatch) {
        return;
    }
    // Both rewards share one clock reading, so they tie in getAllRewardData and its stable sort
    // lists the best score before the total score.
    const int now = safenumbers::toInt(getNowTime(id_));
    if (ActivityData* record = getCurrActivityData()) {
        // Old rewards go even when both tiers are 0. Tiers 2 and 0 leave a single reward, under
        // key 0 with tier 2, and light the dot; tiers 0 and 0 leave none and do not touch the dot.
        record->rewards.clear();
        if (bestTier > 0) {
            activityrecords::Reward best{id_, 0, now, bestTier, 0};
            record->rewards.emplace(0, ARewardData(best));
        }
        if (totalTier > 0) {
            activityrecords::Reward total{id_, 1, now, totalTier, 1};
            record->rewards.emplace(1, ARewardData(total));
        }
        if (bestTier > 0 || totalTier > 0) {
            setActivityTips(true);
        }
    }
    updateTaRewardData();
    saveActivityData();
}

std::vector<ARewardData> ActivityManager::getAllRewardData() const {
    std::vector<ARewardData> all;
    for (const auto& record : records_) {
        for (const auto& reward : record.second.rewards) {
            all.push_back(reward.second);
        }
    }
    // Rewards of equal time keep the order in which the maps gave them: ascending activity id,
    // then ascending reward id.
    std::stable_sort(all.begin(), all.end(),
                     [](const ARewardData& a, const ARewardData& b) { return a.getTime() > b.getTime(); });
    return all;
}

void ActivityManager::setActivityTips(bool on) {
    // Compares with the value initData loaded, so lighting a lit dot again costs no write and
    // flush.
    if (isTips_ == on) {
        return;
    }
    isTips_ = on;
    saveTips(on);
}

void ActivityManager::updateTaRewardData() const {
    // Sets a total over all activities rather than adding to one, so repeated calls do no harm:
    // records with 3 and 1 rewards give 4.
    int count = 0;
    for (const auto& record : records_) {
        count += static_cast<int>(record.second.rewards.size());
    }
    TAData::getInstance()->user.setGroup.awards_activity.setValue(count);
}

void ActivityManager::addTestData(int actId, int level) {
    const ActivityCalendar::Entry* entry = calendar_.find(actId);
    if (!entry || entry->type != kActivityPostcard) {
        return;
    }
    // Looked up by actId, not id_, so the activity need not be the current one.
    auto found = records_.find(actId);
    if (found == records_.end()) {
        ActivityData record;
        record.setId(actId);
        record.levelFlags.assign(entry->levels.size(), 0);
        found = records_.emplace(actId, std::move(record)).first;
    }
    found->second.addAward(level, kActivityPostcard);
    saveActivityData();
}

// --- Stored keys and clocks ----------------------------------------------------------------------------

bool ActivityManager::readStartTips() const {
    return store()->getBool(directkeys::kActivityStartTips.text, false);
}

void ActivityManager::saveStartTips(bool shown) const {
    store()->setBool(directkeys::kActivityStartTips.text, shown);
    flushed(store());
}

bool ActivityManager::readEndTips() const {
    return store()->getBool(directkeys::kActivityEndTips.text, false);
}

void ActivityManager::saveEndTips(bool shown) const {
    store()->setBool(directkeys::kActivityEndTips.text, shown);
    flushed(store());
}

int ActivityManager::readCurrId() const {
    // With nothing stored this gives 0, not the -1 of the disabled state, so initData then looks
    // up id 0.
    return store()->getInt(directkeys::kActivityId.text, 0);
}

void ActivityManager::saveCurrId(int id) const {
    store()->setInt(directkeys::kActivityId.text, id);
    flushed(store());
}

bool ActivityManager::readTips() const {
    return store()->getBool(directkeys::kActivityTips.text, false);
}

void ActivityManager::saveTips(bool lit) const {
    store()->setInt(directkeys::kActivityTips.text, lit ? 1 : 0);
    flushed(store());
}

std::string ActivityManager::time2string(int64_t seconds) {
    const time_t t = static_cast<time_t>(seconds);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) {
        return std::string();
    }
    char text[40];
    // A four-digit year makes 19 characters, well within the 40. strftime returns 0 when the text
    // does not fit, which would give an empty string, the same answer as a time that cannot be
    // converted.
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return std::string(text, length);
}

int64_t ActivityManager::string2time(const std::string& text) {
    return ActivityCalendar::baseTime(text);
}

double ActivityManager::getNowActivityLeftTime() const {
    // End 5000 and clock 4400 give 600. Once the times are cleared the result is the clock's
    // negative, which GetActivityTimeString shows as zero time.
    return static_cast<double>(endTime_) - getNowTime(id_);
}
