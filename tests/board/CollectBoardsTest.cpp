/*
 * Checks the fixed table of collect boards and the ways into it. The first test walks the whole
 * table and holds each mask and target to the rules of its type, which follows from the entry's
 * position. Later tests cover how any number is clamped to an entry, how a challenge date picks an
 * entry and so a target score, and how a mask turns into a list of item cells. Changing the order
 * of the table therefore affects both the type ranges and the dates.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/CollectBoards.h"
#include "board/GameCollectType.h"

using board::CollectBoardConfig;

namespace {

constexpr int kWidth = CollectBoardConfig::kMaskWidth;

int maskAt(const CollectBoardConfig& config, int row, int column) {
    // The mask is stored row by row. Nothing is checked here, so callers must keep both row and
    // column within 0 to kWidth - 1.
    return config.mask[static_cast<size_t>(row * kWidth + column)];
}

std::string cellsText(const std::vector<CollectItemData>& items) {
    std::string text;
    // Keeps the order of the list, so comparing the text also checks the order of the items.
    for (const CollectItemData& item : items) {
        text += "(" + std::to_string(item.row) + "," + std::to_string(item.column) + ")";
    }
    return text;
}

}  // namespace

TEST(CollectBoards, EveryEntryKeepsTheRulesOfItsType) {
    const auto& configs = board::collectBoardConfigs();
    for (int e = 0; e < board::kCollectBoardCount; ++e) {
        SCOPED_TRACE("entry " + std::to_string(e));
        const CollectBoardConfig& config = configs[static_cast<size_t>(e)];
        // The position fixes the type: 0 to 29 leaves, 30 to 59 bubbles, 60 to 64 flowers, and
        // target scores from 65 on.
        const int expectedType = e < 30   ? kCollectLeaves
                                 : e < 60 ? kCollectBubbles
                                 : e < 65 ? kCollectFlowers
                                          : kCollectTargetScore;
        ASSERT_EQ(config.type, expectedType);
        int items = 0;
        for (int r = 0; r < kWidth; ++r) {
            for (int c = 0; c < kWidth; ++c) {
                const int value = maskAt(config, r, c);
                if (expectedType == kCollectLeaves || expectedType == kCollectBubbles) {
                    ASSERT_TRUE(value == -1 || value == 1) << r << "," << c;
                    // An item is marked -1 in the mask; the comparison adds 1 for each.
                    items += value == -1;
                    // Symmetric shapes inside rows 1 to 7.
                    EXPECT_EQ(value, maskAt(config, r, kWidth - 1 - c)) << r << "," << c;
                    if (r == 0 || r == kWidth - 1) {
                        EXPECT_EQ(value, 1) << r << "," << c;
                    }
                } else if (expectedType == kCollectFlowers) {
                    EXPECT_EQ(value, 1) << r << "," << c;
                } else {
                    // Target score boards have 1 in the top three rows and 0 below, with no item
                    // cells.
                    EXPECT_EQ(value, r < 3 ? 1 : 0) << r << "," << c;
                }
            }
        }
        if (expectedType == kCollectLeaves || expectedType == kCollectBubbles) {
            // For leaves and bubbles the target is the number of items on the board, so a mask and
            // its target must change together.
            EXPECT_EQ(items, config.target);
        }
        // A bubble hops to a neighbour that holds no item; each has a few to choose from.
        for (int i = 0; expectedType == kCollectBubbles && i < CollectBoardConfig::kMaskCells; ++i) {
            if (config.mask[static_cast<size_t>(i)] != -1) {
                continue;
            }
            int free = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = i / kWidth + dr;
                    const int c = i % kWidth + dc;
                    // Leaves out the bubble's own cell. The range checks come before maskAt, so a
                    // neighbour beyond the edge is not read and does not count as free.
                    free += (dr || dc) && r >= 0 && r < kWidth && c >= 0 && c < kWidth &&
                            maskAt(config, r, c) != -1;
                }
            }
            EXPECT_GE(free, 3) << "bubble at " << i / kWidth << "," << i % kWidth;
        }
    }
    std::vector<int> targets;
    for (const CollectBoardConfig& config : configs) {
        targets.push_back(config.target);
    }
    // Listed in entry order, 30 + 30 + 15 values, so the position in this list is the entry
    // number: entry 70 has 550, 71 has 650 and 72 has 700.
    EXPECT_EQ(targets,
              (std::vector<int>{// leaves
                                18, 24, 22, 17, 20, 20, 25, 17, 17, 19, 17, 20, 18, 20, 22, 19, 17, 24, 17,
                                18, 20, 18, 24, 21, 21, 22, 21, 23, 22, 24,
                                // bubbles
                                21, 18, 20, 16, 20, 21, 21, 17, 21, 21, 20, 17, 20, 20, 21, 20, 21, 18, 19,
                                20, 18, 17, 21, 20, 23, 20, 21, 20, 22, 20,
                                // flowers, then target scores
                                80, 85, 90, 95, 100, 80, 100, 150, 300, 450, 550, 650, 700, 800, 1000}));
}

TEST(CollectBoards, AnyValueNamesAnEntryWithinTheTable) {
    const struct {
        int value;
        int entry;
    } cases[] = {{-3, 0}, {0, 0}, {1, 1}, {74, 74}, {80, 74}, {INT32_MIN, 0}, {INT32_MAX, 74}};
    for (const auto& c : cases) {
        EXPECT_EQ(board::clampCollectEntry(c.value), c.entry) << c.value;
        // Compares addresses: the lookup must return the table's own element, not an equal copy.
        EXPECT_EQ(&board::collectBoardConfig(c.value),
                  &board::collectBoardConfigs()[static_cast<size_t>(c.entry)]);
    }
}

TEST(CollectBoards, EveryChallengeDatePlaysATargetScoreOf550650Or700) {
    std::set<int> targets;
    for (int month = 1; month <= 12; ++month) {
        // Each month runs to day 31, so dates such as 31 February must also give a valid entry.
        for (int day = 1; day <= 31; ++day) {
            const CollectBoardConfig& config = board::collectBoardConfig(board::challengeEntry(month, day));
            EXPECT_EQ(config.type, kCollectTargetScore) << month << "-" << day;
            targets.insert(config.target);
        }
    }
    EXPECT_EQ(targets, (std::set<int>{550, 650, 700}));
    const struct {
        int month;
        int day;
        int target;
    } cases[] = {{1, 1, 550},
                 {4, 1, 550},
                 {1, 5, 700},
                 {2, 2, 650},
                 {12, 31, 650},
                 // Dates outside the calendar are held to it.
                 {0, 0, 550},
                 {13, 40, 650}};
    // Month 4 plays the same as month 1, as the months repeat in threes. (0, 0) is held to 1
    // January and (13, 40) to 31 December.
    for (const auto& c : cases) {
        EXPECT_EQ(board::collectBoardConfig(board::challengeEntry(c.month, c.day)).target, c.target)
            << c.month << "-" << c.day;
    }
}

TEST(CollectBoards, EveryChallengeDatePlaysTheEntryOfTheDateTable) {
    // The table's values for days 1 to 31, one row for each third month, and the target each plays.
    const std::string rows[3] = {
        "70 70 71 71 72 70 70 71 71 72 70 70 71 71 72 70 70 71 71 72 70 70 71 71 72 70 70 71 71 72 70",
        "72 71 71 71 70 72 71 71 72 70 70 70 70 71 71 70 71 72 71 70 70 70 71 70 72 71 70 70 70 71 72",
        "70 71 70 72 71 70 70 71 71 71 70 70 71 72 71 71 72 70 70 71 70 70 70 72 70 71 70 72 72 71 71",
    };
    for (int month = 1; month <= 12; ++month) {
        // Months 1, 4, 7 and 10 share the first row. A new stream for each month starts again at
        // day 1.
        std::istringstream row(rows[(month - 1) % 3]);
        for (int day = 1; day <= 31; ++day) {
            int value = 0;
            // Stops the test if a row has fewer than 31 values, rather than comparing against a
            // failed read.
            ASSERT_TRUE(row >> value);
            const int target = value == 70 ? 550 : value == 71 ? 650 : 700;
            EXPECT_EQ(board::challengeEntry(month, day), value) << month << "-" << day;
            EXPECT_EQ(board::collectBoardConfig(board::challengeEntry(month, day)).target, target)
                << month << "-" << day;
        }
    }
}

TEST(CollectBoards, TheLeafBoardOfEntryOneListsItsTwentyFourCells) {
    const std::vector<CollectItemData> items = board::collectItemsOf(board::collectBoardConfig(1), kWidth);
    EXPECT_EQ(cellsText(items),
              "(1,1)(1,2)(1,3)(1,5)(1,6)(1,7)(2,1)(2,3)(2,5)(2,7)(3,1)(3,2)(3,3)(3,5)(3,6)(3,7)"
              "(5,3)(5,4)(5,5)(6,3)(6,5)(7,3)(7,4)(7,5)");
    // Entry 30 is the first bubble board; its 21 cells match its target of 21.
    EXPECT_EQ(
        cellsText(board::collectItemsOf(board::collectBoardConfig(30), kWidth)),
        "(1,1)(1,2)(1,6)(1,7)(2,1)(2,2)(2,6)(2,7)(3,4)(4,3)(4,4)(4,5)(5,4)(6,1)(6,2)(6,6)(6,7)(7,1)(7,2)"
        "(7,6)(7,7)");
    // A target score mask holds no -1, so the list is empty.
    EXPECT_TRUE(board::collectItemsOf(board::collectBoardConfig(70), kWidth).empty());
}
