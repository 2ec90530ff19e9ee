/*
 * Checks the date comparison, the count of unlocked blocks and the developer switches that
 * ZTUtilities offers. The block and switch tests first put their state into the player data or
 * test.json, then query it.
 */
#include "toolkit/ZTUtilities.h"

#include <gtest/gtest.h>

#include "PlayerDataFixture.h"

namespace apptest {
namespace {

using ZTUtilitiesRules = PlayerDataTest;

// A later calendar date, compared as (year, month, day) together, so a clock set back never reads
// as a new day.
TEST_F(ZTUtilitiesRules, PastDaysComparesWholeDates) {
    struct Case {
        double first, second;
        bool later;
    };
    // Day or month alone would mislead: 15 December 2025 to 10 January 2026 is later although both
    // numbers fall. Two times on one date are not a day apart, and a first time of -1 lies before
    // any date used here.
    for (const Case& c : std::vector<Case>{
             {utc(2025, 1, 31), utc(2025, 2, 1), true},
             {utc(2025, 2, 1, 0, 0, 1), utc(2025, 2, 1, 23, 59, 59), false},
             {utc(2025, 12, 15), utc(2026, 1, 10), true},
             {utc(2025, 3, 10), utc(2025, 2, 20), false},
             {utc(2026, 1, 1), utc(2025, 12, 31), false},
             {-1.0, utc(2024, 2, 14), true},
         }) {
        EXPECT_EQ(ZTUtilities::bPastDays(c.first, c.second), c.later) << c.first << " → " << c.second;
    }
}

TEST_F(ZTUtilitiesRules, MaterialZeroCountsAsComplete) {
    EXPECT_EQ(ZTUtilities::getMaterUnlockBlocksNum(0), 15);
    EXPECT_EQ(ZTUtilities::getMaterUnlockBlocksNum(4), 0);
    data()->setMaterialBlocksIdUnlock(4, 0, true);
    data()->setMaterialBlocksIdUnlock(4, 14, true);
    // Id 15 lies past the last block, 14, so it adds nothing and the count stays at 2. Ids 0 and
    // 14 are both counted, with the gap between them ignored.
    data()->setMaterialBlocksIdUnlock(4, 15, true);
    EXPECT_EQ(ZTUtilities::getMaterUnlockBlocksNum(4), 2);
}

TEST_F(ZTUtilitiesRules, AnUnreadableSwitchFileIsReadAgainLater) {
    writeAsset("test.json", R"({"GameTest": tru)");
    EXPECT_FALSE(ZTUtilities::IsTestMode("GameTest"));
    writeAsset("test.json", R"({"GameTest": true})");
    EXPECT_TRUE(ZTUtilities::IsTestMode("GameTest"));
    EXPECT_FALSE(ZTUtilities::IsTestMode("SpecialVideo"));
}

}  // namespace
}  // namespace apptest
