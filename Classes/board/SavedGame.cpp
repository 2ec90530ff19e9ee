#include "board/SavedGame.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include "activity/ActivityManager.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "board/GameModel.h"
#include "engine/base/Json.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/stats/Sta.h"

namespace {

using Alloc = rapidjson::Document::AllocatorType;
using rapidjson::Value;
using Type = SavedGame::Type;

constexpr int kActivityMatch = 1;

// The model's values narrowed from what a document holds: a number beyond single precision becomes
// an infinity rather than undefined behaviour.
float narrow(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isfinite(value) && std::fabs(value) > kMax) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

template <bool (GameModel::*Get)() const, void (GameModel::*Set)(bool)>
SavedGame::Field boolean(const char* name, int order) {
    return {name, Type::Boolean, order,
            [](const GameModel& model, Value& value, Alloc&) {
                value.SetBool((model.*Get)());
                return true;
            },
            [](GameModel& model, const Value& value) { (model.*Set)(value.IsTrue()); }};
}

template <float (GameModel::*Get)() const, void (GameModel::*Set)(float)>
SavedGame::Field number(const char* name, int order) {
    return {name, Type::Number, order,
            [](const GameModel& model, Value& value, Alloc&) {
                value.SetDouble(static_cast<double>((model.*Get)()));
                return true;
            },
            [](GameModel& model, const Value& value) { (model.*Set)(narrow(value.GetDouble())); }};
}

template <typename T, T (GameModel::*Get)() const, void (GameModel::*Set)(T)>
SavedGame::Field integer(const char* name, int order) {
    return {name, Type::Integer, order,
            [](const GameModel& model, Value& value, Alloc&) {
                value.SetInt(static_cast<int>((model.*Get)()));
                return true;
            },
            [](GameModel& model, const Value& value) { (model.*Set)(static_cast<T>(value.GetInt())); }};
}

#define SAVED_BOOL(name, field, order) boolean<&GameModel::get##field, &GameModel::set##field>(name, order)
#define SAVED_NUMBER(name, field, order) number<&GameModel::get##field, &GameModel::set##field>(name, order)
#define SAVED_INT(name, field, order) \
    integer<int32_t, &GameModel::get##field, &GameModel::set##field>(name, order)
#define SAVED_BEST_TYPE(name, field, order) \
    integer<GameBestScoreType, &GameModel::get##field, &GameModel::set##field>(name, order)

// The best the restored game is measured against: the saved period when it is the new game's, or
// when its best is the higher one; otherwise the new game's, with no break to announce.
void readNowBestScoreType(GameModel& model, const Value& value) {
    const auto saved = static_cast<GameBestScoreType>(value.GetInt());
    const GameBestScoreType current = model.getNowBestScoreType();
    GameDataService* player = GameDataService::getGameInstance();
    if (saved == current || player->getGameBestScoreByType(saved) > player->getGameBestScoreByType(current)) {
        model.setNowBestScoreType(saved);
    } else {
        model.setStageLimBreakType(current);
        model.setBreakBestScoreType(static_cast<GameBestScoreType>(-1));
    }
}

bool writeComboShow(const GameModel& model, Value& value, Alloc& alloc) {
    std::string text;
    for (int flag : model.getComboShow()) {
        text += (text.empty() ? "" : "|") + std::to_string(flag);
    }
    value.SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), alloc);
    return true;
}

// Piece i of the text between vertical bars is combo flag i.
void readComboShow(GameModel& model, const Value& value) {
    const std::string text(value.GetString(), value.GetStringLength());
    if (text.empty()) {
        return;
    }
    size_t start = 0;
    for (int index = 0;; ++index) {
        const size_t bar = text.find('|', start);
        model.setComboShow(index, safenumbers::leadingInt(text.substr(start, bar - start)));
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
}

void readNothing(GameModel&, const Value&) {}

bool writeActivityId(const GameModel& model, Value& value, Alloc&) {
    if (!model.getIsActivityMode()) {
        return false;
    }
    value.SetInt(ActivityManager::instance()->getID());
    return true;
}

bool writeActivityLevel(const GameModel& model, Value& value, Alloc&) {
    if (!model.getIsActivityMode()) {
        return false;
    }
    value.SetInt(model.getActivityLevelId());
    return true;
}

bool typeMatches(Type type, const Value& value) {
    switch (type) {
        case Type::Boolean:
            return true;  // anything but JSON true reads as false
        case Type::Number:
            return value.IsNumber();
        case Type::Integer:
            return value.IsInt();
        case Type::Text:
            return value.IsString();
    }
    return false;
}

Value position(IntVec2 p, Alloc& alloc) {
    Value pair(rapidjson::kArrayType);
    pair.PushBack(p.row, alloc).PushBack(p.column, alloc);
    return pair;
}

// A star or box member: an array of two integers naming an occupied cell of the grid.
bool readPosition(const Value& document, const char* name, const board::DigitGrid& grid, IntVec2& p) {
    const auto member = document.FindMember(name);
    if (member == document.MemberEnd() || !member->value.IsArray() || member->value.Size() != 2 ||
        !member->value[0].IsInt() || !member->value[1].IsInt()) {
        return false;
    }
    p = IntVec2{member->value[0].GetInt(), member->value[1].GetInt()};
    return grid.at(p).occupied;
}

// The compact writer, except for doubles: the shortest text that reads back to the same double.
class SavedGameWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Writer::Writer;
    bool Double(double d) {
        char text[32];
        const std::to_chars_result result = std::to_chars(text, text + sizeof text, d);
        std::string_view written(text, static_cast<size_t>(result.ptr - text));
        std::string number(written);
        if (written.find_first_not_of("-0123456789") == std::string_view::npos) {
            number += ".0";
        }
        return RawValue(number.c_str(), number.size(), rapidjson::kNumberType);
    }
};

}  // namespace

// The write order is the row order; the reader's order is the third column.
const SavedGame::Field SavedGame::kFields[] = {
    SAVED_BOOL("isGameOver", IsGameOver, 1),
    SAVED_NUMBER("playTime", PlayTime, 2),
    SAVED_NUMBER("score", Score, 3),
    SAVED_INT("starStatus", StarStatus, 4),
    SAVED_INT("boxStatus", BoxStatus, 5),
    SAVED_INT("rescueCnt", ResueCnt, 6),
    SAVED_BOOL("isOperateStart", IsOperateStart, 7),
    SAVED_INT("operateTimes", OperateTimes, 8),
    SAVED_INT("prizeShowRound", PrizeShowRound, 12),
    SAVED_INT("mergeCount", MergeCount, 9),
    SAVED_INT("createCubeCount", CreateCubeCount, 10),
    SAVED_INT("stageLevel", StageLevel, 11),
    SAVED_INT("mapLibId", MapLibId, 13),
    SAVED_INT("initMapLibId", InitMapLibId, 14),
    SAVED_INT("initTableId", InitTableId, 19),
    SAVED_BOOL("breakHistoryBest", BreakHistoryBest, 15),
    SAVED_BOOL("breakDailyBest", BreakDailyBest, 16),
    SAVED_NUMBER("lastHistoryBestScore", LastHistoryBestScore, 17),
    SAVED_NUMBER("lastDailyBestScore", LastDailyBestScore, 18),
    {"nowBestScoreType", Type::Integer, 22,
     [](const GameModel& model, Value& value, Alloc&) {
         value.SetInt(model.getNowBestScoreType());
         return true;
     },
     readNowBestScoreType},
    SAVED_BEST_TYPE("breakBestScoreType", BreakBestScoreType, 20),
    SAVED_BEST_TYPE("stageLimBreakType", StageLimBreakType, 21),
    SAVED_INT("leftAddCnt", LeftAddCnt, 23),
    SAVED_INT("useAddCnt", UseAddCnt, 24),
    SAVED_INT("buyChangeCnt", BuyChangeCnt, 25),
    SAVED_INT("useTipsCnt", UseTipsCnt, 26),
    SAVED_BOOL("isTiping", IsTiping, 27),
    SAVED_INT("roundStartUseTipCnt", RoundStartUseTipCnt, 28),
    {"comboShow", Type::Text, 38, writeComboShow, readComboShow},
    {"activityId", Type::Integer, 0, writeActivityId, readNothing},
    {"activityLevel", Type::Integer, 0, writeActivityLevel, readNothing},
    SAVED_INT("roundOperatorTimes", RoundOperatorTimes, 29),
    SAVED_NUMBER("roundCostTime", RoundCostTime, 30),
    SAVED_INT("roundRebornTimes", RoundRebornTimes, 31),
    SAVED_INT("showComboTimes", ShowComboTimes, 32),
    SAVED_INT("buyRebornFree", BuyRebornFree, 33),
    SAVED_INT("buyRebornVideo", BuyRebornVideo, 34),
    SAVED_INT("buyRebornCoin", BuyRebornCoin, 35),
    SAVED_INT("buyPropTipsVideo", BuyPropTipsVideo, 36),
    SAVED_INT("buyPropTipsCoin", BuyPropTipsCoin, 37),
};
const size_t SavedGame::kFieldCount = sizeof kFields / sizeof kFields[0];

bool SavedGame::isSavable(const GameModel& model) {
    return !model.getIsGameOver() && !model.getShouldGuide() && isClearable(model);
}

bool SavedGame::isClearable(const GameModel& model) {
    if (model.getIsChallenge()) {
        return false;
    }
    return !model.getIsActivityMode() || ActivityManager::instance()->getType() == kActivityMatch;
}

void SavedGame::writeBoard(const board::DigitGrid& grid, Value& document, Alloc& alloc) {
    Value rows(rapidjson::kArrayType);
    rows.Reserve(static_cast<rapidjson::SizeType>(grid.rows()), alloc);
    IntVec2 star{-1, -1};
    IntVec2 box{-1, -1};
    for (int r = 0; r < grid.rows(); ++r) {
        Value row(rapidjson::kArrayType);
        for (int c = 0; c < grid.columns(); ++c) {
            const board::DigitGrid::Cell& cell = grid.at(r, c);
            if (!cell.occupied) {
                continue;
            }
            Value cube(rapidjson::kObjectType);
            cube.AddMember("cubeNum", cell.digit, alloc);
            cube.AddMember("cubeEnabled", cell.live, alloc);
            row.PushBack(cube, alloc);
            if (cell.kind == kCubeStar) {
                star = IntVec2{r, c};
            } else if (cell.kind == kCubeBox) {
                box = IntVec2{r, c};
            }
        }
        rows.PushBack(row, alloc);
    }
    document.AddMember("cubeMap", rows, alloc);
    if (star.row >= 0) {
        document.AddMember("starRowCol", position(star, alloc), alloc);
    }
    if (box.row >= 0) {
        document.AddMember("boxRowCol", position(box, alloc), alloc);
    }
}

board::DigitGrid SavedGame::readBoard(const Value& document, int rows, int columns) {
    board::DigitGrid grid(rows, columns);
    if (!document.IsObject()) {
        return grid;
    }
    const auto map = document.FindMember("cubeMap");
    if (map != document.MemberEnd() && map->value.IsArray()) {
        const Value& saved = map->value;
        for (rapidjson::SizeType r = 0; r < saved.Size() && static_cast<int>(r) < rows; ++r) {
            if (!saved[r].IsArray()) {
                continue;
            }
            const Value& row = saved[r];
            for (rapidjson::SizeType c = 0; c < row.Size() && static_cast<int>(c) < columns; ++c) {
                const Value& cube = row[c];
                if (!cube.IsObject()) {
                    continue;
                }
                const auto digit = cube.FindMember("cubeNum");
                if (digit == cube.MemberEnd() || !digit->value.IsInt() || digit->value.GetInt() < 1 ||
                    digit->value.GetInt() > 9) {
                    continue;
                }
                const auto enabled = cube.FindMember("cubeEnabled");
                const bool live = enabled != cube.MemberEnd() && enabled->value.IsTrue();
                grid.set(IntVec2{static_cast<int>(r), static_cast<int>(c)},
                         board::DigitGrid::Cell{true, live, digit->value.GetInt(), kCubePlain});
            }
        }
    }
    IntVec2 p;
    if (readPosition(document, "starRowCol", grid, p)) {
        board::DigitGrid::Cell cell = grid.at(p);
        cell.kind = kCubeStar;
        grid.set(p, cell);
    }
    if (readPosition(document, "boxRowCol", grid, p)) {
        board::DigitGrid::Cell cell = grid.at(p);
        cell.kind = kCubeBox;
        grid.set(p, cell);
    }
    return grid;
}

void SavedGame::writeModel(const GameModel& model, Value& document, Alloc& alloc) {
    for (const Field& field : kFields) {
        Value value;
        if (field.write(model, value, alloc)) {
            document.AddMember(Value(rapidjson::StringRef(field.name)), value, alloc);
        }
    }
}

void SavedGame::readModel(const Value& document, GameModel& model) {
    if (!document.IsObject()) {
        return;
    }
    const Field* byOrder[kFieldCount] = {};
    for (const Field& field : kFields) {
        if (field.readOrder > 0 && static_cast<size_t>(field.readOrder) <= kFieldCount) {
            byOrder[field.readOrder - 1] = &field;
        }
    }
    for (const Field* field : byOrder) {
        if (!field) {
            continue;
        }
        const auto member = document.FindMember(field->name);
        if (member != document.MemberEnd() && typeMatches(field->type, member->value)) {
            field->read(model, member->value);
        }
    }
}

std::string SavedGame::toText(const Value& document) {
    rapidjson::StringBuffer buffer;
    SavedGameWriter writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void SavedGame::parse(const std::string& text, rapidjson::Document& document) {
    if (text.empty() || !engine::Json::parse(document, text) || !document.IsObject()) {
        document.SetNull();
    }
}

void SavedGame::store(const Value& document) {
    if (document.IsNull()) {
        return;
    }
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setString(kKey, toText(document));
    const nimbo::Sta::Date today =
        nimbo::Sta::localDate(safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch()));
    store->setString(kDateKey, fmt::format("{}_{}_{}", today.year, today.month, today.day));
    (void)store->flush();
}

std::string SavedGame::storedText() {
    return engine::KeyValueStore::getInstance()->getString(kKey);
}

void SavedGame::remove() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->remove(kKey);
    (void)store->flush();
}
