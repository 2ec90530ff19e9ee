#include "activity/MatchGameManager.h"

#include <gtest/gtest.h>

#include "activity/ActivityManager.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"

namespace {

class MatchTable : public testsupport::GameFixture {};

TEST_F(MatchTable, WithoutAMatchTheTableIsEmptyAndScoresGoNowhere) {
    MatchGameManager* match = MatchGameManager::getInstance();
    match->addSelfScore(1200.0f);
    EXPECT_TRUE(match->getPlayerDatas(kMatchSortTotal).empty());
    EXPECT_TRUE(match->getPlayerDatas(kMatchSortBest).empty());
    EXPECT_EQ(match->getSelfTotalScore(), 0.0f);
    EXPECT_EQ(match->getSelfBestScore(), 0.0f);
}

TEST_F(MatchTable, ThePlacesShownAreKeptPerActivityAndOrder) {
    MatchGameManager* match = MatchGameManager::getInstance();
    EXPECT_EQ(match->getSelfMatchGameOrder(kMatchSortTotal), 0);
    match->setSelfMatchGameOrder(4, kMatchSortTotal);
    match->setSelfMatchGameOrder(9, kMatchSortBest);
    const int id = ActivityManager::instance()->getID();
    EXPECT_EQ(store()->getInt(std::to_string(id) + "_1_MATCH_GAME_SELF_ORDER", -1), 4);
    EXPECT_EQ(store()->getInt(std::to_string(id) + "_0_MATCH_GAME_SELF_ORDER", -1), 9);
    EXPECT_EQ(match->getSelfMatchGameOrder(kMatchSortTotal), 4);
    EXPECT_EQ(match->getSelfMatchGameOrder(kMatchSortBest), 9);
}

}  // namespace
