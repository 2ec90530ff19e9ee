/*
 * Turns a running game into a JSON document kept as text in the key-value store, and back.
 * writeModel and writeBoard fill a document, and store writes it out as text. In the other
 * direction load parses the stored text and runs damage over it, and a document that passes can go
 * to readModel and readBoard. One table, kFields, drives the writing, checking and reading of the
 * model's members, so a new member needs one row there. A stored text that fails to parse or to
 * pass the check is removed, so the next load finds no game.
 */
#include "board/SavedGame.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include "activity/ActivityManager.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "board/GameModel.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/stats/Sta.h"

namespace {

using Alloc = rapidjson::Document::AllocatorType;
using rapidjson::Value;
using Type = SavedGame::Type;

using Range = SavedGame::Range;

// The ranges of the model's members. A value outside them is damage, never a value to play on: a
// score or a best beyond what the player's bests hold would become every period's best for good, a
// time beyond single precision an infinity, and a count or round near the int limit would overflow
// at the game's next step.
constexpr double kIntLow = std::numeric_limits<int32_t>::min();
constexpr double kIntHigh = std::numeric_limits<int32_t>::max();
// Far beyond what any game counts, with room for the game's own increments.
constexpr double kMostCount = 1e9;
// Carried by boolean and text fields, whose type makes outOfRange return before it looks at a
// range.
constexpr Range kNoRange{0.0, 0.0};
constexpr Range kAnyInt{kIntLow, kIntHigh};
constexpr Range kCount{0.0, kMostCount};
constexpr Range kPrizeRound{-1.0, kMostCount};  // -1: never
// Rounds count from 1; a round's bonus (300 points a round) stays within int.
constexpr Range kRound{1.0, 1e6};
constexpr Range kScore{0.0, GameDataService::kMostScore};
constexpr Range kSeconds{0.0, std::numeric_limits<float>::max()};
constexpr Range kBestPeriod{kBestScoreToday, kBestScoreAllTime};
constexpr Range kBrokenPeriod{-1.0, kBestScoreAllTime};  // -1: none

// Both ends count as inside. NaN fails both comparisons and so counts as outside.
bool inRange(const Range& range, double value) {
    return value >= range.low && value <= range.high;
}

// The accessors are template arguments, so the two lambdas capture nothing and each member gets
// its own pair. The writer's true means that the member always goes into the document.
template <bool (GameModel::*Get)() const, void (GameModel::*Set)(bool)>
SavedGame::Field boolean(const char* name, int order) {
    return {name,
            Type::Boolean,
            order,
            kNoRange,
            [](const GameModel& model, Value& value, Alloc&) {
                value.SetBool((model.*Get)());
                return true;
            },
            [](GameModel& model, const Value& value) { (model.*Set)(value.IsTrue()); }};
}

// A number member: read only within its range, which lies within single precision.
template <float (GameModel::*Get)() const, void (GameModel::*Set)(float)>
SavedGame::Field number(const char* name, int order, Range range) {
    return {
        name,
        Type::Number,
        order,
        range,
        [](const GameModel& model, Value& value, Alloc&) {
            // Widening a float to double is exact, so a text that gives back the same double also
            // gives back the same float.
            value.SetDouble(static_cast<double>((model.*Get)()));
            return true;
        },
        [](GameModel& model, const Value& value) { (model.*Set)(static_cast<float>(value.GetDouble())); }};
}

// T may be an enum such as GameBestScoreType, hence the casts in both directions; the document
// holds its plain number.
template <typename T, T (GameModel::*Get)() const, void (GameModel::*Set)(T)>
SavedGame::Field integer(const char* name, int order, Range range) {
    return {name,
            Type::Integer,
            order,
            range,
            [](const GameModel& model, Value& value, Alloc&) {
                value.SetInt(static_cast<int>((model.*Get)()));
                return true;
            },
            [](GameModel& model, const Value& value) { (model.*Set)(static_cast<T>(value.GetInt())); }};
}

// The second argument is pasted after get and set, so SAVED_BOOL with IsTiping needs getIsTiping
// and setIsTiping in the model. The JSON name is separate and may be spelled differently.
#define SAVED_BOOL(name, field, order) boolean<&GameModel::get##field, &GameModel::set##field>(name, order)
#define SAVED_NUMBER(name, field, order, range) \
    number<&GameModel::get##field, &GameModel::set##field>(name, order, range)
#define SAVED_INT(name, field, order, range) \
    integer<int32_t, &GameModel::get##field, &GameModel::set##field>(name, order, range)
#define SAVED_BEST_TYPE(name, field, order) \
    integer<GameBestScoreType, &GameModel::get##field, &GameModel::set##field>(name, order, kBrokenPeriod)

// The best the restored game is measured against: the saved period when it is the new game's, or
// when its best is the higher one; otherwise the new game's, with no break to announce.
void readNowBestScoreType(GameModel& model, const Value& value) {
    const auto saved = static_cast<GameBestScoreType>(value.GetInt());
    // Taken before anything is set: this is the period the model held when the reading began, as
    // no earlier row writes it.
    const GameBestScoreType current = model.getNowBestScoreType();
    GameDataService* player = GameDataService::getGameInstance();
    // The test is strict: on equal bests of two different periods the new game's period stays.
    if (saved == current || player->getGameBestScoreByType(saved) > player->getGameBestScoreByType(current)) {
        model.setNowBestScoreType(saved);
    } else {
        // Both members were already filled from the document by read orders 20 and 21. This row
        // has order 22 so that its correction comes last; with a lower order the saved values
        // would overwrite it.
        model.setStageLimBreakType(current);
        model.setBreakBestScoreType(static_cast<GameBestScoreType>(-1));
    }
}

// Flags 0, 1, 0 become "0|1|0". The text is empty only before the first flag, so no bar leads or
// trails.
bool writeComboShow(const GameModel& model, Value& value, Alloc& alloc) {
    std::string text;
    for (int flag : model.getComboShow()) {
        text += (text.empty() ? "" : "|") + std::to_string(flag);
    }
    // With the allocator the value takes its own copy of the text. Without it the value would
    // point into the local string, which is gone when the document is written out.
    value.SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), alloc);
    return true;
}

// Piece i of the text between vertical bars is combo flag i.
void readComboShow(GameModel& model, const Value& value) {
    const std::string text(value.GetString(), value.GetStringLength());
    // An empty text has no pieces, yet the loop below would run once and set flag 0, so the flags
    // are left as they are.
    if (text.empty()) {
        return;
    }
    size_t start = 0;
    for (int index = 0;; ++index) {
        const size_t bar = text.find('|', start);
        // For the last piece bar is npos, and npos - start is still larger than what remains, so
        // substr takes the rest. In "0|12" the pieces start at 0 and 2 and give flags 0 and 12.
        model.setComboShow(index, safenumbers::leadingInt(text.substr(start, bar - start)));
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
}

// Stands in the rows that are written but not read back. Their read order is 0, which keeps
// readModel from ever calling it.
void readNothing(GameModel&, const Value&) {}

bool writeActivityId(const GameModel& model, Value& value, Alloc&) {
    // False makes writeModel leave the member out altogether, so a game outside an activity has no
    // "activityId" in its document.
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
            // 4.0 is parsed as a double and is no int here, so such a member is left out and the
            // model keeps its value.
            return value.IsInt();
        case Type::Text:
            return value.IsString();
    }
    return false;
}

// A number member outside its range, an integer member outside its range (an integer beyond int
// too); members of other types read as missing.
bool outOfRange(const SavedGame::Field& field, const Value& value) {
    switch (field.type) {
        case Type::Number:
            return value.IsNumber() && !inRange(field.range, value.GetDouble());
        case Type::Integer:
            // 3000000000 is no int but is an int64, so it gets here and lies above every integer
            // range. 4.0 is neither kind of integer: it is not damage, only a member that
            // typeMatches later turns away.
            if (value.IsInt64()) {
                return !inRange(field.range, static_cast<double>(value.GetInt64()));
            }
            return value.IsUint64();  // beyond int64, so beyond every range
        case Type::Boolean:
        case Type::Text:
            break;
    }
    return false;
}

// The order is row first, then column, as readPosition expects it.
Value position(IntVec2 p, Alloc& alloc) {
    Value pair(rapidjson::kArrayType);
    pair.PushBack(p.row, alloc).PushBack(p.column, alloc);
    return pair;
}

// A star or box member: an array of two integers naming an occupied cell of the grid.
bool readPosition(const Value& document, const char* name, const board::DigitGrid& grid, IntVec2& p) {
    // FindMember needs a JSON object, so callers test IsObject before they come here.
    const auto member = document.FindMember(name);
    if (member == document.MemberEnd() || !member->value.IsArray() || member->value.Size() != 2 ||
        !member->value[0].IsInt() || !member->value[1].IsInt()) {
        return false;
    }
    p = IntVec2{member->value[0].GetInt(), member->value[1].GetInt()};
    // p is already set when the answer is false, so a caller may use it only after true.
    return grid.at(p).occupied;
}

// A cell as the writer writes it: an object with a "cubeNum" digit 1 to 9 and a boolean "cubeEnabled".
bool isCell(const Value& cube) {
    if (!cube.IsObject()) {
        return false;
    }
    const auto digit = cube.FindMember("cubeNum");
    const auto enabled = cube.FindMember("cubeEnabled");
    return digit != cube.MemberEnd() && digit->value.IsInt() && digit->value.GetInt() >= 1 &&
           digit->value.GetInt() <= 9 && enabled != cube.MemberEnd() && enabled->value.IsBool();
}

// What is wrong with the board of a document, or "".
std::string boardDamage(const Value& document, int rows, int columns) {
    // Stricter than readBoard, which skips what it can't use: here one bad cell condemns the whole
    // board, so a game is never resumed with holes in it.
    const auto map = document.FindMember("cubeMap");
    if (map == document.MemberEnd() || !map->value.IsArray()) {
        return "no board";
    }
    const Value& saved = map->value;
    // Fewer rows than the board has are fine, and so are short rows; the cells not named stay
    // empty.
    if (saved.Size() > static_cast<rapidjson::SizeType>(rows)) {
        return fmt::format("{} rows on a board of {}", saved.Size(), rows);
    }
    // A scratch grid, filled only so that readPosition can tell whether the star and the box stand
    // on an occupied cell. The kinds don't matter for that, so all cells go in as plain.
    board::DigitGrid grid(rows, columns);
    bool live = false;
    for (rapidjson::SizeType r = 0; r < saved.Size(); ++r) {
        if (!saved[r].IsArray() || saved[r].Size() > static_cast<rapidjson::SizeType>(columns)) {
            return fmt::format("row {} is not a row of at most {} cells", r, columns);
        }
        for (rapidjson::SizeType c = 0; c < saved[r].Size(); ++c) {
            const Value& cube = saved[r][c];
            if (!isCell(cube)) {
                return fmt::format("cell {} of row {} is not a digit 1 to 9, live or dead", c, r);
            }
            const bool cellLive = cube["cubeEnabled"].GetBool();
            live = live || cellLive;
            grid.set(IntVec2{static_cast<int>(r), static_cast<int>(c)},
                     board::DigitGrid::Cell{true, cellLive, cube["cubeNum"].GetInt(), kCubePlain});
        }
    }
    // An empty "cubeMap" ends here as well, since no cell was seen.
    if (!live) {
        return "no live cell";
    }
    for (const char* name : {"starRowCol", "boxRowCol"}) {
        IntVec2 p;
        // A missing star or box is normal, as the writer leaves the member out when the board has
        // none. Only a member that is there and names no occupied cell is damage.
        if (document.HasMember(name) && !readPosition(document, name, grid, p)) {
            return fmt::format("\"{}\" names no cell of the board", name);
        }
    }
    return std::string();
}

// The compact writer, except for doubles: the shortest text that reads back to the same double. A
// number that is not finite stops the writer, as JSON has no form for it.
class SavedGameWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Writer::Writer;
    // Hides the base class's Double, which is not virtual. Accept calls it because it is a
    // template over the handler's type, so the writer must be passed as SavedGameWriter, not as
    // its base.
    bool Double(double d) {
        if (!std::isfinite(d)) {
            return false;
        }
        char text[32];
        const std::to_chars_result result = std::to_chars(text, text + sizeof text, d);
        std::string_view written(text, static_cast<size_t>(result.ptr - text));
        std::string number(written);
        // Only digits and a sign means the double was whole: 12 becomes 12.0 and stays a double
        // when parsed again. 1e+30 contains other characters and is left alone.
        if (written.find_first_not_of("-0123456789") == std::string_view::npos) {
            number += ".0";
        }
        // RawValue writes the text without quotes but still puts the comma or colon before it,
        // which writing to the buffer directly would miss.
        return RawValue(number.c_str(), number.size(), rapidjson::kNumberType);
    }
};

}  // namespace

// The write order is the row order; the reader's order is the third column.
const SavedGame::Field SavedGame::kFields[] = {
    SAVED_BOOL("isGameOver", IsGameOver, 1),
    SAVED_NUMBER("playTime", PlayTime, 2, kSeconds),
    SAVED_NUMBER("score", Score, 3, kScore),
    SAVED_INT("starStatus", StarStatus, 4, kAnyInt),
    SAVED_INT("boxStatus", BoxStatus, 5, kAnyInt),
    SAVED_INT("rescueCnt", ResueCnt, 6, kCount),
    SAVED_BOOL("isOperateStart", IsOperateStart, 7),
    SAVED_INT("operateTimes", OperateTimes, 8, kCount),
    SAVED_INT("prizeShowRound", PrizeShowRound, 12, kPrizeRound),
    SAVED_INT("mergeCount", MergeCount, 9, kCount),
    SAVED_INT("createCubeCount", CreateCubeCount, 10, kCount),
    SAVED_INT("stageLevel", StageLevel, 11, kRound),
    SAVED_INT("mapLibId", MapLibId, 13, kAnyInt),
    SAVED_INT("initMapLibId", InitMapLibId, 14, kAnyInt),
    SAVED_INT("initTableId", InitTableId, 19, kAnyInt),
    SAVED_BOOL("breakHistoryBest", BreakHistoryBest, 15),
    SAVED_BOOL("breakDailyBest", BreakDailyBest, 16),
    SAVED_NUMBER("lastHistoryBestScore", LastHistoryBestScore, 17, kScore),
    SAVED_NUMBER("lastDailyBestScore", LastDailyBestScore, 18, kScore),
    {"nowBestScoreType", Type::Integer, 22, kBestPeriod,
     [](const GameModel& model, Value& value, Alloc&) {
         value.SetInt(model.getNowBestScoreType());
         return true;
     },
     readNowBestScoreType},
    SAVED_BEST_TYPE("breakBestScoreType", BreakBestScoreType, 20),
    SAVED_BEST_TYPE("stageLimBreakType", StageLimBreakType, 21),
    SAVED_INT("leftAddCnt", LeftAddCnt, 23, kCount),
    SAVED_INT("useAddCnt", UseAddCnt, 24, kCount),
    SAVED_INT("buyChangeCnt", BuyChangeCnt, 25, kCount),
    SAVED_INT("useTipsCnt", UseTipsCnt, 26, kCount),
    SAVED_BOOL("isTiping", IsTiping, 27),
    SAVED_INT("roundStartUseTipCnt", RoundStartUseTipCnt, 28, kCount),
    {"comboShow", Type::Text, 38, kNoRange, writeComboShow, readComboShow},
    {"activityId", Type::Integer, 0, kAnyInt, writeActivityId, readNothing},
    {"activityLevel", Type::Integer, 0, kAnyInt, writeActivityLevel, readNothing},
    SAVED_INT("roundOperatorTimes", RoundOperatorTimes, 29, kCount),
    SAVED_NUMBER("roundCostTime", RoundCostTime, 30, kSeconds),
    SAVED_INT("roundRebornTimes", RoundRebornTimes, 31, kCount),
    SAVED_INT("showComboTimes", ShowComboTimes, 32, kCount),
    SAVED_INT("buyRebornFree", BuyRebornFree, 33, kCount),
    SAVED_INT("buyRebornVideo", BuyRebornVideo, 34, kCount),
    SAVED_INT("buyRebornCoin", BuyRebornCoin, 35, kCount),
    SAVED_INT("buyPropTipsVideo", BuyPropTipsVideo, 36, kCount),
    SAVED_INT("buyPropTipsCoin", BuyPropTipsCoin, 37, kCount),
};
// Also the highest read order that readModel accepts. The table has 40 rows with orders 1 to 38
// and two zeros; a row with an order above the count would be written but not read.
const size_t SavedGame::kFieldCount = sizeof kFields / sizeof kFields[0];

bool SavedGame::isSavable(const GameModel& model) {
    // Narrower than isClearable: a finished game is not savable but can still be clearable, so the
    // two answers must not be swapped.
    return !model.getIsGameOver() && !model.getShouldGuide() && isClearable(model);
}

bool SavedGame::isClearable(const GameModel& model) {
    if (model.getIsChallenge()) {
        return false;
    }
    // Outside activity mode the answer is true without asking the activity manager for its type.
    return !model.getIsActivityMode() || ActivityManager::instance()->getType() == kActivityMatch;
}

void SavedGame::writeBoard(const board::DigitGrid& grid, Value& document, Alloc& alloc) {
    Value rows(rapidjson::kArrayType);
    rows.Reserve(static_cast<rapidjson::SizeType>(grid.rows()), alloc);
    // A row of -1 means that none was found, and the member is then not written.
    IntVec2 star{-1, -1};
    IntVec2 box{-1, -1};
    for (int r = 0; r < grid.rows(); ++r) {
        Value row(rapidjson::kArrayType);
        for (int c = 0; c < grid.columns(); ++c) {
            const board::DigitGrid::Cell& cell = grid.at(r, c);
            if (!cell.occupied) {
                // A cell's column is its index in the JSON array, and an empty cell writes
                // nothing, so the occupied cells of a row must run from column 0 without a gap.
                continue;
            }
            Value cube(rapidjson::kObjectType);
            cube.AddMember("cubeNum", cell.digit, alloc);
            cube.AddMember("cubeEnabled", cell.live, alloc);
            row.PushBack(cube, alloc);
            // The cube object has no kind. Star and box are kept as one position each, the last
            // one found in reading order, and a cell of another kind comes back as plain.
            if (cell.kind == kCubeStar) {
                star = IntVec2{r, c};
            } else if (cell.kind == kCubeBox) {
                box = IntVec2{r, c};
            }
        }
        // Empty rows are written too, as empty arrays, because the index in "cubeMap" is the row
        // number.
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

// Skips what it can't read instead of failing, so it also works on a document that damage has not
// seen. The grid always has the size asked for, and is empty when the document is no object.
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
                    // Skipping leaves c counting on, so the cells after a bad one keep their
                    // columns.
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
    // The cells must be in place first, since readPosition accepts only an occupied cell. The cell
    // is copied, changed and set again to keep its digit and live flag.
    if (readPosition(document, "starRowCol", grid, p)) {
        board::DigitGrid::Cell cell = grid.at(p);
        cell.kind = kCubeStar;
        grid.set(p, cell);
    }
    // Comes after the star, so the box wins if both name the same cell.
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
            // StringRef keeps only a pointer to the name, which holds because the table's names
            // are literals. AddMember does not look for an existing member of the same name, so
            // the document should be an object without these members.
            document.AddMember(Value(rapidjson::StringRef(field.name)), value, alloc);
        }
    }
}

void SavedGame::readModel(const Value& document, GameModel& model) {
    if (!document.IsObject()) {
        return;
    }
    // Sorts the rows into slots by read order, order 12 into slot 11. Slots that no row claims
    // stay null and are passed over below; two rows with the same order would leave only the later
    // one.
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
        // A member that is missing, of the wrong type or out of range leaves the model's value
        // untouched, so the model should already be set up as a new game.
        if (member != document.MemberEnd() && typeMatches(field->type, member->value) &&
            !outOfRange(*field, member->value)) {
            field->read(model, member->value);
        }
    }
}

std::string SavedGame::damage(const Value& document, int rows, int columns) {
    if (!document.IsObject()) {
        return "not a JSON object";
    }
    // The object test above must come first, because boardDamage looks up members at once.
    std::string board = boardDamage(document, rows, columns);
    if (!board.empty()) {
        return board;
    }
    for (const Field& field : kFields) {
        const auto member = document.FindMember(field.name);
        // Rows that are never read back can't spoil a game, so their values are not checked. A
        // missing member or one of another type passes too, as readModel simply leaves it out.
        if (field.readOrder > 0 && member != document.MemberEnd() && outOfRange(field, member->value)) {
            return fmt::format("\"{}\" is outside {} to {}", field.name, field.range.low, field.range.high);
        }
    }
    return std::string();
}

bool SavedGame::load(rapidjson::Document& document) {
    const std::string text = storedText();
    document.SetNull();
    // No stored text means no saved game: nothing is logged or removed.
    if (text.empty()) {
        return false;
    }
    std::string why;
    if (engine::Json::parse(document, text, &why)) {
        why = damage(document, GameModel::kRows, GameModel::kColumns);
        if (why.empty()) {
            return true;
        }
    }
    // The document may hold a parsed but damaged game at this point. It is emptied so that after
    // false the caller finds null and nothing to restore by mistake.
    document.SetNull();
    engine::Log::tagged(engine::LogLevel::Error, "SavedGame", "the saved game is damaged (%s): it is dropped",
                        why.c_str());
    remove();
    return false;
}

std::string SavedGame::toText(const Value& document) {
    rapidjson::StringBuffer buffer;
    SavedGameWriter writer(buffer);
    if (!document.Accept(writer)) {
        // An empty text can only mean failure, as even an empty object gives "{}". store relies on
        // this.
        return std::string();
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

void SavedGame::parse(const std::string& text, rapidjson::Document& document) {
    // Checks no more than that the text is a JSON object. Unlike load it runs no damage check and
    // leaves the store alone.
    if (text.empty() || !engine::Json::parse(document, text) || !document.IsObject()) {
        document.SetNull();
    }
}

void SavedGame::store(const Value& document) {
    // A null document leaves the game stored before as it is; use remove to drop it.
    if (document.IsNull()) {
        return;
    }
    const std::string text = toText(document);
    // Returns before the store is touched, so the previously saved game survives a failed write.
    if (text.empty()) {
        engine::Log::tagged(engine::LogLevel::Error, "SavedGame",
                            "the game is not saved: it holds a number that is not finite");
        return;
    }
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setString(kKey, text);
    const nimbo::Sta::Date today =
        nimbo::Sta::localDate(safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch()));
    // The day is the local one at the time of saving, and its numbers are not padded with zeros.
    store->setString(kDateKey, fmt::format("{}_{}_{}", today.year, today.month, today.day));
    (void)store->flush();
}

std::string SavedGame::storedText() {
    return engine::KeyValueStore::getInstance()->getString(kKey);
}

void SavedGame::remove() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // Only the game's text goes; the date under kDateKey stays.
    store->remove(kKey);
    (void)store->flush();
}
