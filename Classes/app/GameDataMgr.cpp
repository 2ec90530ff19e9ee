/*
 * Answers questions about levels, stages, puzzles, weights and daily matrices from JSON tables,
 * and starts the store's price query. The array readers parse their file anew on each call through
 * GetArrayDataJson and keep no copy, so a pointer from entry or clampedEntry is good only while
 * the caller's local document lives. A missing file, a wrong type or an absent member becomes a
 * null document, 0 or an empty text, so a reader has to choose what to answer then. GetBoxProgress
 * is the exception: it works on the player's saved counters in GameDataService.
 */
#include "app/GameDataMgr.h"

#include <algorithm>
#include <cmath>

#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "app/StoreProducts.h"
#include "bridge/QXIAP.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"
#include "shop/IapMgr.h"

namespace {

constexpr const char* kLanguageFile = "xdata/language.json";
constexpr const char* kDiffInfoFile = "xdata/DiffInfo.json";
constexpr const char* kEndlessFile = "xdata/endlessinfo.json";
constexpr const char* kStatisFile = "xdata/Statisinfo.json";
constexpr const char* kWeightFile = "xdata/WeightInfo.json";
constexpr const char* kLevelFile = "Data/LevelBaseData.json";
constexpr const char* kStageFile = "Data/StageBaseData.json";
constexpr const char* kDailyMatrixFile = "Data/DailyMatrix.txt";

// getTotalLevelNum takes the level total from where this stage starts and how long it is, so the
// number has to follow the level table when stages are added.
constexpr int kLastStage = 13;
// Box n takes 5 * n words: 5 for the first, 10 for the second, 15 for the third.
constexpr int kWordsPerBoxStep = 5;

// The type check comes first because rapidjson's FindMember may only be called on an object. The
// result points into the caller's document.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) {
        return nullptr;
    }
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// A member of another type than asked reads like a missing one.
double number(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = member(object, name);
    return value && value->IsNumber() ? value->GetDouble() : 0.0;
}

// The member is read as a double first, so a number written with a decimal point is accepted too.
int integer(const rapidjson::Value& object, const char* name) {
    return safenumbers::toInt(number(object, name));
}

std::string text(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = member(object, name);
    // The stored length is passed along, so a text with a zero character inside is not cut short.
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength())
                                      : std::string();
}

// The entry at an index clamped into the array; none for an empty array.
const rapidjson::Value* clampedEntry(const rapidjson::Document& table, int index) {
    // An empty table must leave here: the last index would be -1, and std::clamp has no defined
    // result when its upper bound is below the lower one.
    if (!table.IsArray() || table.Empty()) {
        return nullptr;
    }
    // With four entries, index 9 gives entry 3 and index -2 gives entry 0.
    int last = static_cast<int>(table.Size()) - 1;
    return &table[static_cast<rapidjson::SizeType>(std::clamp(index, 0, last))];
}

// Counts from 0 and gives null outside the table, where clampedEntry would pick the nearest entry.
// The loops and lookups below use that null to detect the end of the table, and level lookups pass
// level - 1.
const rapidjson::Value* entry(const rapidjson::Document& table, int index) {
    if (!table.IsArray() || index < 0 || index >= static_cast<int>(table.Size())) {
        return nullptr;
    }
    return &table[static_cast<rapidjson::SizeType>(index)];
}

}  // namespace

bool GameDataMgr::iapIsValidating = false;

namespace {
engine::ProcessInstance<GameDataMgr> gInstance("GameDataMgr");
}  // namespace

GameDataMgr* GameDataMgr::getGameInstance() {
    return gInstance.get([] {
        // The flag is static and outlives an instance. Without this line a new instance could
        // inherit an unfinished query, and ValidateIAPIds would return at once.
        iapIsValidating = false;
        return new GameDataMgr();
    });
}

GameDataMgr::~GameDataMgr() {
    // The listener captures this, so it has to be removed before the object is gone.
    if (priceHandle_) {
        IapMgr::sEventRequestPrice.remove(priceHandle_);
    }
}

const std::vector<std::string>& GameDataMgr::GetAllProductIDs() {
    // Built on the first call and kept for the process, so the returned reference stays valid.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const storeproducts::Product& product : storeproducts::kProducts) {
            all.emplace_back(product.id);
        }
        return all;
    }();
    return ids;
}

void GameDataMgr::ValidateIAPIds() {
    engine::Log::print("GameDataMgr::ValidateIAPIds %d", iapIsValidating ? 1 : 0);
    if (iapIsValidating) {
        return;
    }
    // The handle is kept after a query ends, so later queries reuse the one listener and a result
    // is not handled twice.
    if (!priceHandle_) {
        priceHandle_ =
            IapMgr::sEventRequestPrice.add([this](bool succeeded) { OnIabValidateFinished(succeeded); });
    }
    std::string joined;
    for (const std::string& id : GetAllProductIDs()) {
        // The separator goes only between ids: three ids become "a|b|c".
        joined += joined.empty() ? id : "|" + id;
    }
    engine::Log::print("GameDataMgr::ValidateIAPIds:%s", joined.c_str());
    QXIAP::validateProductIdentifiers(joined);
    iapIsValidating = true;
}

// Success and failure both clear the flag, so a failed query can be started again.
void GameDataMgr::OnIabValidateFinished(bool /*succeeded*/) {
    iapIsValidating = false;
}

rapidjson::Document GameDataMgr::GetLanguageJson() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    rapidjson::Document document;
    if (!files->fileExists(kLanguageFile)) {
        document.SetObject();
        return document;
    }
    std::string content = files->readText(kLanguageFile);
    std::string error;
    // A file of no or one byte is not parsed at all: the document stays null and no error is
    // logged.
    if (content.size() > 1 && !engine::Json::parse(document, content, &error)) {
        engine::Log::error("GameDataMgr: %s does not parse (%s)", kLanguageFile, error.c_str());
    }
    return document;
}

rapidjson::Document GameDataMgr::GetArrayDataJson(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    rapidjson::Document document;
    std::string full = files->fullPath(path);
    // A path that cannot be resolved returns a null document without a log line; only content that
    // is present but unusable is reported.
    if (full.empty()) {
        return document;
    }
    std::string content = files->readText(full);
    if (!engine::Json::parse(document, content) || !document.IsArray()) {
        engine::Log::error("GameDataMgr: %s is not a JSON array", path.c_str());
        // JSON that parses but is an object or a single value is dropped here, so callers get
        // either an array or null.
        document.SetNull();
    }
    return document;
}

rapidjson::Document GameDataMgr::GetDiffInfoJson() {
    return GetArrayDataJson(kDiffInfoFile);
}
rapidjson::Document GameDataMgr::GetEndlessJson() {
    return GetArrayDataJson(kEndlessFile);
}
rapidjson::Document GameDataMgr::GetStatisJson() {
    return GetArrayDataJson(kStatisFile);
}
rapidjson::Document GameDataMgr::GetLeveBaseDataJson() {
    return GetArrayDataJson(kLevelFile);
}
rapidjson::Document GameDataMgr::GetStageBaseDataJson() {
    return GetArrayDataJson(kStageFile);
}

// The index is clamped to the table. The sixteen results start at 0, so a shorter list leaves the
// rest 0: [2, 5, 1] gives 2, 5, 1 and thirteen zeros. Elements past the sixteenth are ignored.
std::array<int, 16> GameDataMgr::GetWeightData(int index) {
    std::array<int, 16> links{};
    rapidjson::Document table = GetArrayDataJson(kWeightFile);
    const rapidjson::Value* weights = clampedEntry(table, index);
    const rapidjson::Value* list = weights ? member(*weights, "links") : nullptr;
    if (list && list->IsArray()) {
        for (rapidjson::SizeType i = 0; i < list->Size() && i < links.size(); ++i) {
            const rapidjson::Value& value = (*list)[i];
            links[i] = value.IsNumber() ? safenumbers::toInt(value.GetDouble()) : 0;
        }
    }
    return links;
}

DifficultyData GameDataMgr::GetDifficultyData(int index) {
    DifficultyData data;
    rapidjson::Document table = GetEndlessJson();
    // With a table present, a key missing from the entry is set to 0. Without one, data keeps the
    // values it was constructed with.
    if (const rapidjson::Value* difficulty = clampedEntry(table, index)) {
        for (size_t i = 0; i < DifficultyData::kKeyCount; ++i) {
            data.values[i] = number(*difficulty, DifficultyData::kKeys[i]);
        }
    }
    return data;
}

BrLevelData GameDataMgr::GetLevelData(int level) {
    rapidjson::Document table = GetLeveBaseDataJson();
    const rapidjson::Value* found = entry(table, level - 1);
    // A level outside the table, 0 included, gets a placeholder with jigsaw 1 and guanka "1"
    // instead of an error.
    if (!found) {
        BrLevelData none;
        none.jigsaw = 1;
        none.guanka = "1";
        return none;
    }
    return BrLevelData::createBrLevel(level, integer(*found, "stage"), text(*found, "guanka"),
                                      integer(*found, "jigsaw"));
}

// The first matching entry in table order wins; 0 means that no entry has this stage.
int GameDataMgr::GetStartLevelInStage(int stage) {
    rapidjson::Document table = GetLeveBaseDataJson();
    if (table.IsArray()) {
        for (const rapidjson::Value& level : table.GetArray()) {
            if (integer(level, "stage") == stage) {
                return integer(level, "levelId");
            }
        }
    }
    return 0;
}

// Needs a table sorted by stage, because the count stops at the first later stage. With stages 1,
// 1, 2, 2, 2, 3, asking for stage 2 from level 3 begins at index 2, counts three entries and stops
// at the last. Entries of earlier stages are passed over uncounted.
int GameDataMgr::GetTotalLevelInStage(int stage, int start) {
    rapidjson::Document table = GetLeveBaseDataJson();
    int count = 0;
    // Entries are numbered from 1, like the levels.
    for (int i = std::max(start, 1) - 1; const rapidjson::Value* level = entry(table, i); ++i) {
        int levelStage = integer(*level, "stage");
        if (levelStage > stage) {
            break;
        }
        count += levelStage == stage ? 1 : 0;
    }
    return count;
}

int GameDataMgr::getTotalLevelNum() {
    int start = GetStartLevelInStage(kLastStage);
    // The first level is part of the count, hence the -1: a last stage that starts at level 181
    // and has 20 levels ends at level 200.
    return start + GetTotalLevelInStage(kLastStage, start) - 1;
}

bool GameDataMgr::bCollectPuzzleInLevel(int level) {
    rapidjson::Document table = GetLeveBaseDataJson();
    const rapidjson::Value* current = entry(table, level - 1);
    if (level <= 0 || !current) {
        return false;
    }
    // Index level, counted from 0, is the entry after the current one. A level completes its
    // puzzle when the next has another jigsaw number or does not exist: with jigsaws 1, 1, 2 the
    // answer is true for levels 2 and 3.
    const rapidjson::Value* next = entry(table, level);
    return !next || integer(*current, "jigsaw") != integer(*next, "jigsaw");
}

void GameDataMgr::GetJigsawProgress(int level, int& done, int& total) {
    done = 0;
    total = 0;
    rapidjson::Document table = GetLeveBaseDataJson();
    const rapidjson::Value* current = entry(table, level - 1);
    if (!current) {
        return;
    }
    int stage = integer(*current, "stage");
    int jigsaw = integer(*current, "jigsaw");
    const rapidjson::Value* first = nullptr;
    for (const rapidjson::Value& other : table.GetArray()) {
        if (integer(other, "stage") == stage && integer(other, "jigsaw") == jigsaw) {
            first = first ? first : &other;
            ++total;
        }
    }
    // The position comes from the ids, so the levels of a puzzle need consecutive ids: with ids 11
    // to 15, level 13 gives 3 done of 5. first cannot be null here, as the current entry matches
    // its own stage and jigsaw. The id is negated in 64 bits, where the lowest int also has a
    // positive counterpart.
    done = safenumbers::add(safenumbers::add(integer(*current, "levelId"), 1),
                            -int64_t{integer(*first, "levelId")});
}

int GameDataMgr::GetStagePuzzleNum(int stage) {
    rapidjson::Document table = GetStageBaseDataJson();
    const rapidjson::Value* found = entry(table, stage - 1);
    return found ? integer(*found, "total_jigsaw_num") : 0;
}

int GameDataMgr::GetDailyLevelsNum() {
    rapidjson::Document table = GetArrayDataJson(kDailyMatrixFile);
    return table.IsArray() ? static_cast<int>(table.Size()) : 0;
}

DailyLevelData GameDataMgr::GetDailyLevelData(int index) {
    rapidjson::Document table = GetArrayDataJson(kDailyMatrixFile);
    // Daily entries count from 0, unlike levels. An index outside the table gives empty texts but
    // keeps the index asked for.
    const rapidjson::Value* found = entry(table, index);
    if (!found) {
        return DailyLevelData(index, std::string(), std::string());
    }
    return DailyLevelData(index, text(*found, "category"), text(*found, "matrix"));
}

bool GameDataMgr::GetBoxProgress(int& box, int& progress, int& need) {
    GameDataService* data = GameDataService::getGameInstance();
    int64_t words = std::max(data->getBoxWordsNum(), 0);
    int64_t current = 1;
    // Each pass takes one full box off the total. For 17 words, 5 and then 10 are taken away,
    // leaving box 3 with 2 of 15 words. The box number grows about as the square root of the
    // words, so the results fit an int again.
    while (words >= kWordsPerBoxStep * current) {
        words -= kWordsPerBoxStep * current;
        ++current;
    }
    box = static_cast<int>(current);
    progress = static_cast<int>(words);
    need = static_cast<int>(kWordsPerBoxStep * current);
    // Box 1 has no box before it, so the answer is false below 5 words. Only the box directly
    // before the current one is looked at.
    return box >= 2 && !data->isBoxOpened(box - 1);
}
