/*
 * Checks which digits a new board is dealt: the model settles on a library, draws a table from it,
 * and falls back to random digits when no tables can be read. Random draws are seeded or scripted
 * so that a pick is repeatable, and the shipped digits to compare with come from the loader in the
 * board code. A game start comes first, then getInitTables makes the draw, and the table id is
 * read after it. Other tests cover the dealing function itself, the offsets that ended games leave
 * for later library choices, and the fixed preset boards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "board/BoardDeal.h"
#include "board/GameModel.h"
#include "board/MapTables.h"
#include "engine/base/Random.h"
#include "sdk/core/StringUtil.h"
#include "tests/support/GameFixture.h"

namespace {

// The shipped tables of a library.
std::vector<InitMapTableData> library(int lib) {
    // The vector is returned by value and a missing library throws, so callers keep the result in
    // a local before they take pointers into it.
    return board::loadMapTables().at(lib);
}

// Keeps the order and the repeats of the list, since a table picked twice has to appear twice in
// the joined digits.
std::vector<int32_t> concatenated(const std::vector<const InitMapTableData*>& tables) {
    std::vector<int32_t> digits;
    for (const InitMapTableData* table : tables) {
        digits.insert(digits.end(), table->digits.begin(), table->digits.end());
    }
    return digits;
}

// The pointer goes into the caller's vector, which therefore must outlive it. A miss gives null,
// which the tests assert against before they read the table.
const InitMapTableData* findTable(const std::vector<InitMapTableData>& tables, int32_t id) {
    for (const InitMapTableData& table : tables) {
        if (table.tableId == id) {
            return &table;
        }
    }
    return nullptr;
}

bool allDigits(const std::vector<int32_t>& digits) {
    for (int32_t digit : digits) {
        if (digit < 1 || digit > 9) {
            return false;
        }
    }
    return true;
}

}  // namespace

class GameModelDeal : public testsupport::GameFixture {};

TEST_F(GameModelDeal, TheFirstGameStartsOnOneOfTheFirstFiveTablesOfLibraryOne) {
    const std::vector<InitMapTableData> first = library(1);
    std::set<int32_t> seen;
    // The seed makes each start repeatable, and forty of them are enough for the set below to end
    // up with all five tables.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::getInstance()->seed(seed);
        startNormalGame();
        ASSERT_EQ(model()->getMapLibId(), 1);
        const std::vector<int32_t> digits = model()->getInitTables();
        const InitMapTableData* table = findTable(first, model()->getInitTableId());
        ASSERT_NE(table, nullptr) << model()->getInitTableId();
        // The pointer difference is the table's index within the library, so below 5 means one of
        // the first five.
        EXPECT_LT(table - first.data(), 5);
        EXPECT_EQ(digits, table->digits);
        EXPECT_EQ(model()->getInitMapLibId(), 1);
        seen.insert(table->tableId);
    }
    EXPECT_EQ(seen.size(), 5u);

    // Its second round draws with the weights of round 2: library 4 lies beyond round 1's reach.
    model()->setStageLevel(2);
    // Scripted before updateMapLib so that the choice of library does not depend on the seed left
    // by the loop. The table itself is not pinned: it only has to belong to library 4.
    engine::Random::getInstance()->script({99});
    model()->updateMapLib();
    EXPECT_EQ(model()->getMapLibId(), 4);
    const std::vector<int32_t> digits = model()->getInitTables();
    const std::vector<InitMapTableData> fourth = library(4);
    const InitMapTableData* drawn = findTable(fourth, model()->getInitTableId());
    ASSERT_NE(drawn, nullptr) << model()->getInitTableId();
    EXPECT_EQ(digits, drawn->digits);
}

TEST_F(GameModelDeal, ALeafBoardJoinsThreeTablesOfTheCollectLibrary) {
    startCollectGame(1);
    ASSERT_EQ(model()->getCollectType(), kCollectLeaves);
    const std::vector<InitMapTableData> tables = library(4);
    // Three independent picks, the same table allowed twice.
    engine::Random::getInstance()->script({3, 0, 3});
    const std::vector<int32_t> digits = model()->getInitTables();
    // The scripted draws serve as indexes into the library, so 3, 0, 3 becomes tables[3],
    // tables[0], tables[3] in that order.
    EXPECT_EQ(digits, concatenated({&tables[3], &tables[0], &tables[3]}));
    // The first and third pick are the same table here, and its id is the one reported, not that
    // of the middle pick.
    EXPECT_EQ(model()->getInitTableId(), tables[3].tableId);
    EXPECT_EQ(model()->getMapLibId(), 4);
    EXPECT_EQ(model()->getInitMapLibId(), 4);

    // A target-score challenge deals one table.
    startChallenge(2024, 1, 5);
    ASSERT_EQ(model()->getCollectType(), kCollectTargetScore);
    // 27 digits fill three rows of nine columns.
    EXPECT_EQ(model()->getInitTables().size(), 27u);
}

TEST_F(GameModelDeal, EveryCellDrawsADigitAndATableEntryTakesItsPlace) {
    engine::Random* random = engine::Random::getInstance();
    board::DealSpec deal;
    deal.rows = 96;
    deal.columns = 9;
    deal.dealtRows = 3;
    // Entries are matched to cells along the first row: (0, 0) takes 0, (0, 1) takes 5, (0, 2)
    // takes 12 and (0, 3) takes 7. The other 23 dealt cells keep their random digit.
    deal.digits = {0, 5, 12, 7};
    // Row and column pairs. (0, 0) is emptied by its table entry and (5, 5) lies below the three
    // dealt rows, so neither may produce a cube; (0, 1) and (2, 8) become collect items.
    deal.items = {{0, 1}, {0, 0}, {2, 8}, {5, 5}};
    const uint64_t before = random->outputsDrawn();
    const board::DigitGrid grid = board::dealBoard(deal, *random);
    // Three rows of nine cells draw 27 times, including the four cells whose digit the table then
    // replaces, so a table entry does not save a draw.
    EXPECT_EQ(random->outputsDrawn() - before, 27u);
    EXPECT_FALSE(grid.at(0, 0).occupied);  // 0 leaves its cell empty, and so does 12
    EXPECT_FALSE(grid.at(0, 2).occupied);
    EXPECT_EQ(grid.at(0, 1).digit, 5);
    EXPECT_EQ(grid.at(0, 1).kind, kCubeCollectItem);
    EXPECT_EQ(grid.at(0, 3).digit, 7);
    EXPECT_EQ(grid.at(0, 3).kind, kCubePlain);
    EXPECT_EQ(grid.at(2, 8).kind, kCubeCollectItem);
    int dealt = 0;
    for (size_t i = 0; i < grid.size(); ++i) {
        const board::DigitGrid::Cell& cell = grid.cells()[i];
        if (cell.occupied) {
            ++dealt;
            EXPECT_TRUE(cell.live && cell.digit >= 1 && cell.digit <= 9);
            EXPECT_LT(grid.positionOf(i).row, 3);
        }
    }
    // 27 dealt cells less the two left empty by 0 and 12.
    EXPECT_EQ(dealt, 25);
}

TEST_F(GameModelDeal, TablesThatCannotBeReadDealAtRandomAndAreTriedAgainAtTheNextGame) {
    // These tables have three digits where a random deal has 27, so the length alone tells which
    // way a board was made.
    const std::string good = R"([{"table_id": 901, "lib_id": 1, "tables": [1, 2, 3]},
                                 {"table_id": 902, "lib_id": 2, "tables": [4, 5, 6]}])";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"scrambled with another key", nimbo::StringUtil::xorstr(good, "another-key-123")},
        {"not scrambled at all", good},
        {"an object", nimbo::StringUtil::xorstr("{}", buildsettings::kS3EncryptedResKey)},
        {"an array of a number", nimbo::StringUtil::xorstr("[1]", buildsettings::kS3EncryptedResKey)},
        {"a record with a text library",
         nimbo::StringUtil::xorstr(R"([{"table_id": 901, "lib_id": "1", "tables": [1, 2, 3]}])",
                                   buildsettings::kS3EncryptedResKey)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAsset(board::kMapTablesAsset, c.bytes);
        // Forgets tables loaded by an earlier case; otherwise the start could go on using them and
        // not look at the bytes just written.
        model()->dropMapTables();
        startNormalGame();
        const std::vector<int32_t> digits = model()->getInitTables();
        EXPECT_EQ(digits.size(), 27u);
        EXPECT_TRUE(allDigits(digits));
        // Id 0 marks a board that has no table behind it.
        EXPECT_EQ(model()->getInitTableId(), 0);

        // There is no dropMapTables before this start on purpose: a failed read must not count as
        // loaded, so the start has to pick up the readable file by itself.
        writeScrambledAsset(board::kMapTablesAsset, good);
        startNormalGame();
        EXPECT_EQ(model()->getInitTables(), (std::vector<int32_t>{1, 2, 3}));
        EXPECT_EQ(model()->getInitTableId(), 901);
    }
}

class GameModelDealWithoutAssets : public testsupport::GameFixture {
protected:
    // With this false the test begins without a tables file, so it reaches the random deal first
    // and can write the file itself later.
    bool generatedAssets() const override { return false; }
};

TEST_F(GameModelDealWithoutAssets, AMissingTablesFileDealsAtRandom) {
    startNormalGame();
    std::vector<int32_t> digits = model()->getInitTables();
    EXPECT_EQ(digits.size(), 27u);
    EXPECT_TRUE(allDigits(digits));
    EXPECT_EQ(model()->getInitTableId(), 0);
    // A bubble board without tables: nine random rows.
    startCollectGame(31);
    ASSERT_EQ(model()->getCollectType(), kCollectBubbles);
    digits = model()->getInitTables();
    EXPECT_EQ(digits.size(), 81u);
    EXPECT_TRUE(allDigits(digits));
    // The file is looked for again at the next game start.
    writeScrambledAsset(board::kMapTablesAsset, R"([{"table_id": 901, "lib_id": 1, "tables": [4, 5, 6]}])");
    startNormalGame();
    EXPECT_EQ(model()->getInitTables(), (std::vector<int32_t>{4, 5, 6}));
}

TEST_F(GameModelDeal, EndedGamesMoveTheLibraryOffsets) {
    // Ending in round 3 takes the offset from 0 to -1, round 9 takes it to 1 and round 6 leaves
    // it. At -9 and 9 even rounds 1 and 11 move it no further, so these are its limits.
    const struct {
        int before;
        int round;
        int after;
    } normal[] = {{0, 3, -1}, {0, 9, 1}, {0, 6, 0}, {-9, 1, -9}, {9, 11, 9}};
    for (const auto& c : normal) {
        data()->setGameNormalMapLibOffset(c.before);
        startNormalGame();
        model()->setStageLevel(c.round);
        // Both updates are called for either kind of game, and each must leave the other kind's
        // offset alone; here the special one has to stay 0.
        model()->updateSpecialLibOffset();
        model()->updateMapLibOffset();
        EXPECT_EQ(data()->getGameNormalMapLibOffset(), c.after) << c.before << " in round " << c.round;
        EXPECT_EQ(data()->getSpecialGameMapLibOffset(), 0);
    }

    // Collect games keep the normal offset and move their own.
    data()->setGameNormalMapLibOffset(2);
    // Four unwon collect games add up in the special offset. It is checked by its effect: the next
    // collect game draws from library 1.
    for (int lost = 0; lost < 4; ++lost) {
        startCollectGame(5);
        model()->setStageLevel(12);
        model()->updateMapLibOffset();
        model()->updateSpecialLibOffset();
    }
    EXPECT_EQ(data()->getGameNormalMapLibOffset(), 2);
    startCollectGame(40);
    model()->getInitTables();
    EXPECT_EQ(model()->getMapLibId(), 1);
    // Set before the update so that this game ends as a win. The next start then reads library 4
    // where this one read 1.
    model()->setIsGameWin(true);
    model()->updateSpecialLibOffset();
    startChallenge(2024, 3, 3);
    model()->getInitTables();
    EXPECT_EQ(model()->getMapLibId(), 4);
}

TEST(PresetBoards, TargetGamesWouldStartOnFixedBoards) {
    // The cases sit at the edges: round targets have boards up to round 2 for index 0 and up to
    // round 4 for index 1, and index 2 has no board for either kind of target.
    const struct {
        bool scoreTarget;
        int scoreIndex;
        bool roundTarget;
        int roundIndex;
        int round;
        int firstDigits;  // the first three digits of the board; 0 for none
    } cases[] = {
        {true, 0, false, 0, 1, 244}, {true, 1, false, 0, 1, 337}, {true, 1, false, 0, 2, 0},
        {true, 2, false, 0, 1, 0},   {false, 0, true, 0, 1, 441}, {false, 0, true, 0, 2, 667},
        {false, 0, true, 0, 3, 0},   {false, 0, true, 1, 1, 928}, {false, 0, true, 1, 4, 826},
        {false, 0, true, 1, 5, 0},   {false, 0, true, 2, 1, 0},   {false, 0, false, 0, 1, 0},
    };
    for (const auto& c : cases) {
        const std::vector<int32_t>* board =
            board::presetBoard(c.scoreTarget, c.scoreIndex, c.roundTarget, c.roundIndex, c.round);
        // Packs the opening digits into one number, so a board that begins 2, 4, 4 gives 244, and
        // a null board gives 0.
        const int first = board ? (*board)[0] * 100 + (*board)[1] * 10 + (*board)[2] : 0;
        EXPECT_EQ(first, c.firstDigits)
            << c.scoreTarget << c.scoreIndex << c.roundTarget << c.roundIndex << " round " << c.round;
        EXPECT_TRUE(!board || board->size() == 27u);
    }
}
