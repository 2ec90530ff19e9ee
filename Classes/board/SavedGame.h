#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <string>

#include "app/DirectStoreKeys.h"
#include "board/DigitGrid.h"

class GameModel;

// The saved game: the running normal game as one flat JSON object under "GAME_DATA" in the engine's
// store, the board's members first ("cubeMap", "starRowCol", "boxRowCol"), then the model's 40 members
// in the order of one field table. The writer and the reader both walk that table, so a member cannot
// be written under one name or type and read under another.
//
// Reading treats the document as outside input: only an object root is a saved game, a member of
// another JSON type reads as missing (the model keeps the value the deal gave it), a boolean is true
// only when it is JSON true, and nothing on the board is written outside its grid. A stored game is
// continued only when it reads as a game the rules allow (`damage`): anything else is dropped, so that
// a damaged text can neither poison the player's bests nor lead to a board that never ends.
class SavedGame {
public:
    static constexpr const char* kKey = directkeys::kSavedGame.text;
    static constexpr const char* kDateKey = directkeys::kSavedGameTime.text;

    // The JSON type of a model member.
    enum class Type { Boolean, Number, Integer, Text };
    // The values a number or integer member may hold, both ends included.
    struct Range {
        double low;
        double high;
    };
    // One row of the model's members, in the order they are written; `readOrder` is the member's
    // place in the reader's order (from 1), 0 for a member that is written but never read.
    struct Field {
        const char* name;
        Type type;
        int readOrder;
        Range range;
        // Adds the member to the document; false when it has no value in this game (nothing added).
        bool (*write)(const GameModel& model, rapidjson::Value& value,
                      rapidjson::Document::AllocatorType& alloc);
        // Applies a value already known to be of the member's type.
        void (*read)(GameModel& model, const rapidjson::Value& value);
    };
    static const Field kFields[];
    static const size_t kFieldCount;

    // Whether the running game is saved at all: not once it has ended, never in the tutorial, a daily
    // challenge or an activity game other than the ranking match.
    static bool isSavable(const GameModel& model);
    // Whether an ended or abandoned game's "GAME_DATA" is deleted without force: not after a daily
    // challenge, nor after an activity game other than the ranking match.
    static bool isClearable(const GameModel& model);

    // The board's members: every row of the grid (empty rows too), the occupied cells of each in column
    // order, and the last star and the last box in reading order when there are such cells.
    static void writeBoard(const board::DigitGrid& grid, rapidjson::Value& document,
                           rapidjson::Document::AllocatorType& alloc);
    // The board of a saved document on a grid of the given size. Rows and cells past the grid are
    // ignored; a cell that is not an object with a "cubeNum" integer 1 to 9 leaves its column empty; a
    // cell is live only for "cubeEnabled" true; a star or box applies only to an occupied cell.
    static board::DigitGrid readBoard(const rapidjson::Value& document, int rows, int columns);

    // What keeps a parsed document from being a saved game the rules allow, or "" when nothing does:
    // the root is an object; "cubeMap" holds at most `rows` rows of at most `columns` cells, each an
    // object with a "cubeNum" digit 1 to 9 and a boolean "cubeEnabled", and at least one live cell; a
    // star or box names an occupied cell; and every number or integer member of the table lies in its
    // field's range (a member of another type reads as missing and is no damage).
    static std::string damage(const rapidjson::Value& document, int rows, int columns);
    // The stored saved game of a normal game's grid, parsed into `document`, when there is one to
    // continue. A stored text that is damaged (unparsable, or `damage` finds a fault) is deleted with
    // one log line naming the fault, and false is returned as for no saved game.
    static bool load(rapidjson::Document& document);

    // The model's members, in table order.
    static void writeModel(const GameModel& model, rapidjson::Value& document,
                           rapidjson::Document::AllocatorType& alloc);
    // The members present in the document, in the reader's order, and the rules of the best-score
    // period and the combo flags. A number outside its field's range reads as missing.
    static void readModel(const rapidjson::Value& document, GameModel& model);

    // The document as stored: compact, integers as integers, and every other number as the shortest
    // decimal that reads back to the same double, a whole value keeping ".0". A number that is not
    // finite has no JSON form: the text is then empty.
    static std::string toText(const rapidjson::Value& document);
    // Parses a stored text. The root is an object only for a saved game that can be restored; any other
    // text (empty, unparsable, another root) leaves a document that is not an object.
    static void parse(const std::string& text, rapidjson::Document& document);

    // Stores the document's text and the day's date, then flushes the store. A document without a
    // text (a number that is not finite) is not stored, with one log line: the last save stays.
    static void store(const rapidjson::Value& document);
    // The stored text, empty when none.
    static std::string storedText();
    static void remove();
};
