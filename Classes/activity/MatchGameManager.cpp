/*
 * Keeps the ranking table of the current match in memory as rows keyed by id, and mirrors it to a
 * JSON file per activity. The table's users go through ensureTable, which loads the file or builds
 * a new table from the assets, and then through update, which moves the simulated players on
 * before anything is sorted or scored. The rules themselves (drawing, advancing, sorting, places,
 * tiers) are in matchrules; the code here supplies the rows, the clock and the random source, and
 * saves afterwards. endMatch turns places into rewards and empties the memory, while the file and
 * the stored flag let a later call pick the same match up again.
 */
#include "activity/MatchGameManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/printf.h>
#include <rapidjson/document.h>

#include "activity/ActivityManager.h"
#include "activity/EActivityType.h"
#include "analytics/TAData.h"
#include "app/DamagedFiles.h"
#include "app/DirectStoreKeys.h"
#include "app/MatchRules.h"
#include "app/SafeNumbers.h"
#include "app/ZTUtils.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"

namespace {

constexpr const char* kTag = "MatchGameManager";
// The simulated players and their names, stored scrambled with the resource key.
constexpr const char* kTableAsset = "jsons/robotrank.txt";
constexpr const char* kNamesAsset = "jsons/robotname.txt";
constexpr const char* kFileSuffix = "_matchPlayerLocalPath.json";

// Passed to the matchrules functions as their source of random numbers.
int32_t draw(int32_t low, int32_t high) {
    return engine::Random::getInstance()->intInRange(low, high);
}

int currentId() {
    return ActivityManager::instance()->getID();
}

// The place key of an order: the activity id, 0 for the best-score order or 1 for any other.
std::string orderKey(MatchSortType sort) {
    return fmt::sprintf(directkeys::kMatchSelfOrder.text, currentId(), sort == kMatchSortBest ? 0 : 1);
}

// The activity id is part of the key, so a new match starts with its flag unset.
std::string initScoresKey() {
    return fmt::sprintf(directkeys::kMatchInitScores.text, currentId());
}

// Names in the order of the asset's members, whose keys are ignored. An entry without a usable
// name still adds an empty string, so the names after it keep their positions.
std::vector<std::string> simulatedNames() {
    std::vector<std::string> names;
    const rapidjson::Document document = ZTUtils::GetJsonData(kNamesAsset, true);
    if (!document.IsObject()) {
        return names;
    }
    for (const auto& member : document.GetObject()) {
        std::string name;
        if (member.value.IsObject()) {
            const auto text = member.value.FindMember("name");
            if (text != member.value.MemberEnd() && text->value.IsString()) {
                name.assign(text->value.GetString(), text->value.GetStringLength());
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

namespace {
engine::ProcessInstance<MatchGameManager> gInstance("MatchGameManager");
}  // namespace

MatchGameManager* MatchGameManager::getInstance() {
    // The lambda stands inside a member function, which is what lets it call the private
    // constructor.
    return gInstance.get([] { return new MatchGameManager(); });
}

// Outside a match nothing is marked as done, so a later call can still load the table once a match
// is current.
void MatchGameManager::init() {
    if (ActivityManager::instance()->getType() != kActivityMatch || initialised_) {
        return;
    }
    // Set before initRobData, because the update at its end may call calcInitScore, which does
    // nothing while this is false.
    initialised_ = true;
    initScoresDone_ = getIsCalcInitScore();
    initRobData();
}

// Clearing the flag first lets init run a second time, for example after endMatch has emptied the
// table. When the current activity is not a match, init returns at once and the rows stay empty.
void MatchGameManager::ensureTable() {
    if (rows_.empty()) {
        initialised_ = false;
        init();
    }
}

void MatchGameManager::initRobData() {
    loadData();
    if (rows_.size() != matchrules::kTableRows) {
        // A table of another size is no table of this match: it is built again, the player's scores lost.
        rows_.clear();
        // The member and the stored flag are cleared together. Left true, they would make
        // calcInitScore return early and the new rows would never get their initial scores.
        initScoresDone_ = false;
        setIsCalcInitScore(false);
        const rapidjson::Document table = ZTUtils::GetJsonData(kTableAsset, true);
        // A missing or short table asset leaves the rows empty: no player row is added, nothing is
        // saved, and the next ensureTable tries again.
        if (table.IsArray() && table.Size() >= matchrules::kSimulatedPlayers) {
            for (const rapidjson::Value& entry : table.GetArray()) {
                const MatchPlayerData row = MatchPlayerData::fromTable(entry);
                // Entries with the same id overwrite one another, the last one staying.
                rows_[row.id] = row;
            }
        }
        // Names are given before the player's row is added, so that row keeps its empty name.
        matchrules::nameRows(rows_, simulatedNames(), draw);
        if (!rows_.empty()) {
            MatchPlayerData self;
            self.is_me = true;
            rows_[0] = self;
            saveData();
        }
    }
    update();
}

void MatchGameManager::update() {
    ActivityManager* activity = ActivityManager::instance();
    if (activity->getType() != kActivityMatch) {
        return;
    }
    const int id = activity->getID();
    const int64_t start = activity->getActivityStartTime(id);
    const int64_t end = activity->getActivityEndTime(id);
    // The clock is capped at the match's end. With start 1000, end 5000 and now 7000, elapsed is
    // 4000 and stays there however late the call comes.
    const double until = std::min(activity->getNowTime(id), static_cast<double>(end));
    const int64_t elapsed = safenumbers::truncate<int64_t>(std::floor(until)) - start;
    // A first call late in the match draws the initial scores and then takes the missed chances,
    // both in this one call.
    if (elapsed >= matchrules::kInitialScoresAfter) {
        calcInitScore();
    }
    // The whole elapsed time is passed, not the time since the last call.
    if (matchrules::advance(rows_, elapsed, draw)) {
        saveData();
    }
}

void MatchGameManager::calcInitScore() {
    if (initScoresDone_ || !initialised_) {
        return;
    }
    // The flag is set and stored before the draw, so a further call in this match returns above.
    initScoresDone_ = true;
    setIsCalcInitScore(true);
    matchrules::drawInitialScores(rows_, draw);
    saveData();
}

void MatchGameManager::addSelfScore(float score) {
    ensureTable();
    // One NaN or infinity would spoil the total for good, since every later sum builds on it. The
    // return also leaves the analytics properties as they were.
    if (!std::isfinite(score)) {
        engine::Log::tagged(engine::LogLevel::Error, kTag, "a score that is not a number is not added");
        return;
    }
    for (auto& entry : rows_) {
        MatchPlayerData& row = entry.second;
        if (row.is_me) {
            // With a total of 500 and a best of 120, a score of 150 gives 650 and 150.
            row.totle_score += score;
            row.best_score = std::max(row.best_score, score);
            update();
            // Needed although update may just have saved: it does so only when the simulated
            // players changed.
            saveData();
            break;
        }
    }
    TAData::User::SetGroup& properties = TAData::getInstance()->user.setGroup;
    // Each place is found in a freshly sorted copy that already holds the new score.
    properties.rank_best_total.setValue(matchrules::place(getPlayerDatas(kMatchSortTotal)));
    properties.rank_best_high.setValue(matchrules::place(getPlayerDatas(kMatchSortBest)));
}

// Returns copies, so sorting leaves the map in id order and the caller may keep the result after
// reset.
std::vector<MatchPlayerData> MatchGameManager::getPlayerDatas(MatchSortType sort) {
    ensureTable();
    update();
    std::vector<MatchPlayerData> players;
    players.reserve(rows_.size());
    for (const auto& entry : rows_) {
        players.push_back(entry.second);
    }
    matchrules::sortRows(players, sort == kMatchSortBest);
    return players;
}

// The pointer leads into the map and is good only until the rows are cleared or loaded again.
const MatchPlayerData* MatchGameManager::selfRow() const {
    for (const auto& entry : rows_) {
        if (entry.second.is_me) {
            return &entry.second;
        }
    }
    return nullptr;
}

// Reads what is in memory without loading the table, so it gives 0 between reset and the next
// load.
float MatchGameManager::getSelfTotalScore() const {
    const MatchPlayerData* self = selfRow();
    return self ? self->totle_score : 0.0f;
}

float MatchGameManager::getSelfBestScore() const {
    const MatchPlayerData* self = selfRow();
    return self ? self->best_score : 0.0f;
}

void MatchGameManager::endMatch() {
    ActivityManager* activity = ActivityManager::instance();
    // Without activity data there is nothing to reward, and the table is kept too.
    if (!activity->getCurrActivityData()) {
        return;
    }
    update();
    const int best = matchrules::place(getPlayerDatas(kMatchSortBest));
    const int total = matchrules::place(getPlayerDatas(kMatchSortTotal));
    // The best-score tier goes first, the total-score tier second.
    activity->setMatchGameReword(matchrules::tier(best), matchrules::tier(total));
    reset();
}

void MatchGameManager::reset() {
    rows_.clear();
    // The next init can then load again; it also reads the initial-scores flag afresh from the
    // store.
    initialised_ = false;
}

int MatchGameManager::getSelfMatchGameOrder(MatchSortType sort) const {
    return engine::KeyValueStore::getInstance()->getInt(orderKey(sort), 0);
}

void MatchGameManager::setSelfMatchGameOrder(int order, MatchSortType sort) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setInt(orderKey(sort), order);
    (void)store->flush();
}

bool MatchGameManager::getIsCalcInitScore() const {
    return engine::KeyValueStore::getInstance()->getBool(initScoresKey(), false);
}

// Changes the store only; callers set initScoresDone_ themselves to keep the two in step.
void MatchGameManager::setIsCalcInitScore(bool done) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setBool(initScoresKey(), done);
    (void)store->flush();
}

std::string MatchGameManager::getLocalDataPath() const {
    // The folder the progress file lives in: the SDK names the same one.
    const std::string folder = engine::FileUtils::getInstance()->writableDirectory();
    // For activity 12 the file name is "12_matchPlayerLocalPath.json". No separator is put between
    // folder and name.
    return folder.empty() ? std::string() : folder + std::to_string(currentId()) + kFileSuffix;
}

bool MatchGameManager::saveData() {
    const std::string path = getLocalDataPath();
    // Only the one blocked path is refused, so a match with another id can still be saved.
    if (path.empty() || path == blockedPath_) {
        engine::Log::tagged(engine::LogLevel::Error, kTag, "match table not saved: %s",
                            path.empty() ? "no writable directory" : "the damaged file is kept");
        return false;
    }
    rapidjson::Document document(rapidjson::kObjectType);
    rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
    for (const auto& entry : rows_) {
        const std::string name = std::to_string(entry.first);
        // The allocator copies the name into the document, because the local string ends with each
        // pass of the loop.
        document.AddMember(rapidjson::Value(name.c_str(), allocator), entry.second.toFile(allocator),
                           allocator);
    }
    const std::string text = ZTUtils::GetJsonString(document, false);
    // An empty text is not written, so the previous file stays as it was.
    if (text.empty()) {
        return false;
    }
    if (!engine::FileUtils::getInstance()->writeText(path, text)) {
        engine::Log::tagged(engine::LogLevel::Error, kTag, "match table not saved: writing %s failed",
                            path.c_str());
        return false;
    }
    return true;
}

void MatchGameManager::loadData() {
    // Cleared before anything can fail: each early return then leaves no rows, which initRobData
    // takes as the sign to build a new table.
    rows_.clear();
    const std::string path = getLocalDataPath();
    if (path.empty()) {
        return;
    }
    std::string text;
    bool blocked = false;
    if (!damagedfiles::readWhole(path, text, kTag, blocked)) {
        if (blocked) {
            blockedPath_ = path;
        }
        return;
    }
    rapidjson::Document document;
    std::string why;
    // The type is looked at only after a successful parse; both kinds of failure then share the
    // path below through the reason text.
    if (engine::Json::parse(document, text, &why) && !document.IsObject()) {
        why = "not a JSON object";
    }
    if (!why.empty()) {
        if (!damagedfiles::keepAside(path, why.c_str(), kTag)) {
            blockedPath_ = path;
        }
        return;
    }
    for (const auto& member : document.GetObject()) {
        const int32_t id = safenumbers::leadingInt(member.name.GetString());
        // Names that give the same number share one row, the later one winning. The table then
        // comes out short and fails the size check in initRobData.
        rows_[id] = MatchPlayerData::fromFile(id, member.value);
    }
}
