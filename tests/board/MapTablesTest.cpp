#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/ZTUtils.h"
#include "board/MapTables.h"
#include "board/PairRules.h"
#include "tests/support/GameFixture.h"

using board::MapTables;

namespace {

rapidjson::Document parsed(const std::string& text) {
    return ZTUtils::GetJsonDataFromStr(text, false);
}

// "lib:id:digits;…" of every table, in library order.
std::string summary(const MapTables& tables) {
    std::string text;
    for (const auto& [lib, list] : tables) {
        for (const InitMapTableData& table : list) {
            text += std::to_string(lib) + ":" + std::to_string(table.tableId) + ":";
            for (int32_t digit : table.digits) {
                text += std::to_string(digit);
            }
            text += ";";
        }
    }
    return text;
}

}  // namespace

TEST(MapTables, RecordsOfAnyOtherShapeAreSkipped) {
    const struct {
        const char* document;
        const char* tables;
    } cases[] = {
        {R"([{"table_id": 7, "lib_id": 2, "tables": [1, 2, 0, 12]}, {"table_id": 3, "lib_id": 1, "tables": []},
             {"table_id": 8, "lib_id": 2, "tables": [9]}])",
         "1:3:;2:7:12012;2:8:9;"},
        {"{}", ""},
        {"[1]", ""},
        {"null", ""},
        {R"({"table_id": 1, "lib_id": 1, "tables": [1]})", ""},
        {R"([{"table_id": 1, "lib_id": "1", "tables": [1]}])", ""},
        {R"([{"table_id": 1.5, "lib_id": 1, "tables": [1]}])", ""},
        {R"([{"table_id": 1, "lib_id": 1, "tables": [1, "2"]}])", ""},
        {R"([{"table_id": 1, "lib_id": 1, "tables": [1, 2.0]}])", ""},
        {R"([{"table_id": 1, "lib_id": 1, "tables": {"0": 1}}])", ""},
        {R"([{"table_id": 1, "lib_id": 1}, {"lib_id": 1, "tables": [1]}, {"table_id": 1, "tables": [1]}])",
         ""},
        {R"([[1, 2], "x", {"table_id": 4, "lib_id": 10, "tables": [5]}])", "10:4:5;"},
        {R"([{"table_id": 1, "lib_id": 1, "tables": [4294967296]}])", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(summary(board::readMapTables(parsed(c.document))), c.tables) << c.document;
    }
}

// The shipped tables, as the game reads them.
class ShippedMapTables : public testsupport::GameFixture {};

namespace {

// Whether a table of three rows can be played by pairs alone down to a single 5 in its last row.
// Three such tables dealt one under the other then leave every cell of a leaf board's first eight
// rows collectable: each table is played down to its 5, and the first two 5s pair across the
// cleared rows between them. A depth-first search over the sets of live cells, each set tried once.
class TableSolver {
public:
    explicit TableSolver(const std::vector<int32_t>& digits) : digits_(digits) {}

    bool solve() { return search((uint32_t{1} << digits_.size()) - 1); }

private:
    static constexpr int kColumns = 9;

    // The board for a set of live cells: rows without a live cell are gone, the rest close up.
    board::DigitGrid boardOf(uint32_t live, std::vector<int>& cellOf) const {
        const int rows = static_cast<int>(digits_.size()) / kColumns;
        board::DigitGrid grid(rows, kColumns);
        cellOf.assign(grid.size(), -1);
        int row = 0;
        for (int r = 0; r < rows; ++r) {
            const uint32_t rowBits = ((uint32_t{1} << kColumns) - 1) << (r * kColumns);
            if ((live & rowBits) == 0) {
                continue;
            }
            for (int c = 0; c < kColumns; ++c) {
                const int index = r * kColumns + c;
                grid.place(IntVec2{row, c}, digits_[static_cast<size_t>(index)]);
                if ((live & (uint32_t{1} << index)) == 0) {
                    grid.kill(IntVec2{row, c});
                }
                cellOf[grid.indexOf(IntVec2{row, c})] = index;
            }
            ++row;
        }
        return grid;
    }

    bool search(uint32_t live) {
        if ((live & (live - 1)) == 0) {
            const int index = __builtin_ctz(live);
            return digits_[static_cast<size_t>(index)] == 5 && index / kColumns == 2;
        }
        if (!tried_.insert(live).second) {
            return false;
        }
        std::vector<int> cellOf;
        const board::DigitGrid grid = boardOf(live, cellOf);
        for (size_t i = 0; i < grid.size(); ++i) {
            for (size_t j = i + 1; j < grid.size(); ++j) {
                const IntVec2 a = grid.positionOf(i);
                const IntVec2 b = grid.positionOf(j);
                if (grid.isLive(a) && grid.isLive(b) && board::isPair(grid, a, b) &&
                    search(live & ~(uint32_t{1} << cellOf[i]) & ~(uint32_t{1} << cellOf[j]))) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<int32_t> digits_;
    std::unordered_set<uint32_t> tried_;
};

}  // namespace

TEST_F(ShippedMapTables, TenLibrariesOfTablesThatTheDealCanUse) {
    const MapTables tables = board::loadMapTables();
    ASSERT_EQ(tables.size(), 10u);
    EXPECT_EQ(tables.begin()->first, 1);
    EXPECT_EQ(tables.rbegin()->first, 10);
    std::set<int32_t> ids;
    for (const auto& [lib, list] : tables) {
        SCOPED_TRACE("library " + std::to_string(lib));
        EXPECT_GE(list.size(), 10u);
        for (const InitMapTableData& table : list) {
            EXPECT_TRUE(ids.insert(table.tableId).second) << "table " << table.tableId << " twice";
            ASSERT_EQ(table.digits.size(), 27u) << "table " << table.tableId;
            for (int32_t digit : table.digits) {
                EXPECT_TRUE(digit >= 1 && digit <= 9) << "table " << table.tableId << " holds " << digit;
            }
            // A pair to start with in its first rows.
            board::DigitGrid grid(3, 9);
            for (size_t i = 0; i < table.digits.size(); ++i) {
                grid.place(grid.positionOf(i), table.digits[i]);
            }
            const auto first = board::firstOpenPair(grid);
            EXPECT_TRUE(first && first->first.row <= 1) << "table " << table.tableId;
        }
    }
    // Collect games deal from libraries 1 to 4 and allow no additions.
    for (int lib = 1; lib <= 4; ++lib) {
        for (const InitMapTableData& table : tables.at(lib)) {
            EXPECT_TRUE(TableSolver(table.digits).solve())
                << "table " << table.tableId << " of library " << lib;
        }
    }
}
