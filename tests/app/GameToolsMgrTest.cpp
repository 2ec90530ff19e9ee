/*
 * Drives the game's tool manager through its shared instance and checks where each reward lands.
 * Prop 1 goes to the coin balance of the data service, prop 3 to a count in the key-value store,
 * and prop 2 is timed and keeps end times. The fixture supplies the clock and the recorded
 * notifications, events and store writes the tests read back.
 */
#include <gtest/gtest.h>

#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"

namespace apptest {

using testsupport::GameFixture;
namespace {

using RewardProps = GameFixture;

GameToolsMgr* tools() {
    return GameToolsMgr::getGameInstance();
}

TEST_F(RewardProps, CoinsGoToTheBalanceWithTheirOwnMoneyFlowReason) {
    sendAnalytics();
    tools()->SaveLocalRewardProp(BrProp{1, 50}, false, true);
    EXPECT_EQ(data()->getCurrentCoins(), 50);
    EXPECT_EQ(tools()->getCountByPropId(1), 50);
    EXPECT_FALSE(store()->typeOf("KeyReWardProp1_Count").has_value());
    EXPECT_EQ(sentEvents("money_flow"), std::vector<std::string>({R"({"level":1,"coin_type":1,"action":0,)"
                                                                  R"("change_num":50,"after_num":50,)"
                                                                  R"("reason":99,"sub_reason":99})"}));
    EXPECT_EQ(notificationCount("NOTIFICATION_COINS_NUM_CHANGE"), 1u);
    EXPECT_EQ(notificationCount("NOTIFICATION_TOOL_NUM_CHANGE"), 0u);
}

TEST_F(RewardProps, OtherPropsAddUpInTheStoreAndAnnounceEachChange) {
    tools()->SaveLocalRewardProp(BrProp{3, 2}, false, true);
    tools()->SaveLocalRewardProp(BrProp{3, 2}, true, true);
    // The last argument decides whether a notification is posted, not whether the prop is saved:
    // the count reaches 2 + 2 + 1 = 5 with two notifications.
    tools()->SaveLocalRewardProp(BrProp{3, 1}, false, false);
    EXPECT_EQ(store()->getInt("KeyReWardProp3_Count"), 5);
    EXPECT_EQ(notificationCount("NOTIFICATION_TOOL_NUM_CHANGE"), 2u);
    store()->reloadAfterKill();
    EXPECT_EQ(tools()->getCountByPropId(3), 5);
}

TEST_F(RewardProps, ANegativeCountChangesNothing) {
    // The announce flag is true in both calls, so the empty list shows that a negative count is
    // dropped before the notification as well as before the write.
    tools()->SetCountByPropId(4, -1, true);
    tools()->SetCountByPropId(1, -1, true);
    EXPECT_TRUE(store()->writes().empty());
    EXPECT_TRUE(notificationsPosted().empty());
}

TEST_F(RewardProps, DeletingTakesOneWhileThePlayerHoldsAny) {
    data()->setCurrentCoins(10, false, 0, 0);
    tools()->DeleteOneRewardProp(1);
    EXPECT_EQ(data()->getCurrentCoins(), 9);
    EXPECT_EQ(notificationCount("NOTIFICATION_COINS_NUM_CHANGE"), 1u);

    tools()->SetCountByPropId(3, 1, false);
    tools()->DeleteOneRewardProp(3);
    // The second delete finds a count of 0 and leaves it there instead of going to -1.
    tools()->DeleteOneRewardProp(3);
    EXPECT_EQ(tools()->getCountByPropId(3), 0);
}

TEST_F(RewardProps, TimedPropsLastTheirCountInUnitsOfSixtyThousandSeconds) {
    EXPECT_EQ(tools()->getInfinityToolLastTime(2), 0);
    tools()->SetEndTimeByPropId(BrProp{2, 1}, false);
    // The flag selects a separate end time: 1 x 60000 without it and 2 x 60000 under the activity
    // key, neither overwriting the other.
    tools()->SetEndTimeByPropId(BrProp{2, 2}, true);
    EXPECT_EQ(tools()->GetEndTimeByPropId(2, false), kValentine + 60000);
    EXPECT_EQ(store()->getDouble("KeyReWardPropActivity2_EndTime"), kValentine + 120000);
    EXPECT_EQ(tools()->GetEndTimeByPropId(2), kValentine + 120000);
    EXPECT_EQ(tools()->getInfinityToolLastTime(2), 120000);
    // One past the later end, so the time left would be -1 if it were not held at 0.
    advanceClock(120001);
    EXPECT_EQ(tools()->getInfinityToolLastTime(2), 0);
    EXPECT_FALSE(tools()->bHaveProp(2));
    EXPECT_FALSE(tools()->IsInfinity(2));
}

}  // namespace
}  // namespace apptest
