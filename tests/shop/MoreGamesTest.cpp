// The more-games cache of the shared helper, without a JVM: the host's refresh reports, when the list
// may be fetched and when its daily coin bonus may be offered; and the cross-promotion interstitial's
// close callback.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "remote/VoGameConfig.h"
#include "shop/OcbMgr.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

class MoreGames : public GameFixture {};

// The two counts decide in two steps. 3 and 0 differ, so nothing is finished; 0 and 0 are equal
// and finish the cache, but there is nothing to announce; 3 and 3 finish it and post one
// notification.
TEST_F(MoreGames, OnlyARefreshWithEqualCountsFinishesTheCacheAndOnlyANonEmptyOnePostsIt) {
    ZTUtilities* utilities = ZTUtilities::getInstance();
    utilities->cacheMoreItems();
    // An assertion that ends the test, because the loop below calls this callback directly.
    ASSERT_TRUE(OcbMgr::sMoreRefreshCallback) << "caching listens for the refresh";
    const struct {
        std::uint64_t first;
        std::uint64_t second;
        bool finished;
        size_t posted;
    } reports[] = {{3, 0, false, 0}, {0, 0, true, 0}, {3, 3, true, 1}};
    for (const auto& r : reports) {
        // Reset for each report, so that a finished flag can only come from the report under test.
        // Notifications are compared as a difference because their count runs on across the
        // reports.
        utilities->setCachMoreFinish(false);
        const size_t before = notificationCount(ZTUtilities::kMoreLoadFinish);
        OcbMgr::sMoreRefreshCallback(r.first, r.second);
        EXPECT_EQ(utilities->getCachMoreFinish(), r.finished) << r.first << " " << r.second;
        EXPECT_EQ(notificationCount(ZTUtilities::kMoreLoadFinish) - before, r.posted)
            << r.first << " " << r.second;
    }
    // The SDK holds no campaign yet: the refresh found an empty list, which leaves the cache alone.
    EXPECT_TRUE(utilities->getMore().empty());
}

// An empty list is taken as "nothing received" and ignored, so the two entries survive it. A list
// with entries replaces the old one and is not merged: after {second} only one entry is left.
TEST_F(MoreGames, AnEmptyListLeavesTheCacheAndAFullOneReplacesIt) {
    ZTUtilities* utilities = ZTUtilities::getInstance();
    nimbo::AppMoreItem first;
    first.setPackage("com.example.one");
    nimbo::AppMoreItem second;
    second.setPackage("com.example.two");
    utilities->setMore({first, second});
    utilities->setMore({});
    ASSERT_EQ(utilities->getMore().size(), 2u);
    utilities->setMore({second});
    ASSERT_EQ(utilities->getMore().size(), 1u);
    EXPECT_EQ(utilities->getMore()[0].getPackage(), "com.example.two");
}

TEST_F(MoreGames, TheListIsFetchedFromItsStartLevelOnEveryStartOrOnANewDay) {
    // An hour earlier is still the same day, so a new day cannot explain a fetch here. What
    // decides is the number of games: 4 is below the start level and 5 reaches it.
    data()->setLastLoadGameTime(kValentine - 3600.0);
    const struct {
        int games;
        bool fetched;
    } cases[] = {{4, false}, {5, true}, {50, true}};
    for (const auto& c : cases) {
        data()->setPlayTimes(c.games);
        EXPECT_EQ(ZTUtilities::bShouldCacheMore(), c.fetched) << c.games;
    }
}

// Never having taken the bonus is not enough: without a known server time the answer is no. The
// next test has the same untouched state but a usable clock, and there the offer is made.
TEST_F(MoreGames, NoCoinBonusWhileTheServerTimeIsUnknownEvenOnAFreshInstall) {
    EXPECT_FALSE(ZTUtilities::bShouldDisplayMoreCoin());
}

TEST_F(MoreGames, TheCoinBonusWaitsForAnEarlierDateOfItsLastTaking) {
    // The local clock stands in for the server's.
    writeAsset("test.json", R"({"ServerTimeUseLoacalTime": true})");
    // Asked before the loop, which stores a time of taking and so ends the "never taken" state.
    EXPECT_TRUE(ZTUtilities::bShouldDisplayMoreCoin()) << "never taken";
    // The rows make sure that whole dates are compared. The day of the month alone would refuse 20
    // January, since 20 is after 14, and 14 December, since the days are equal. One second past
    // midnight still counts as today.
    const struct {
        double taken;
        bool offered;
    } cases[] = {
        {kValentine - 3600.0, false},        // earlier today
        {kValentine - 86400.0, true},        // yesterday
        {utc(2024, 1, 20), true},            // a later day of an earlier month
        {utc(2023, 12, 14), true},           // the same day of an earlier year
        {utc(2024, 2, 14, 0, 0, 1), false},  // today
    };
    for (const auto& c : cases) {
        data()->setGameMoreGetCoinsTime(c.taken);
        EXPECT_EQ(ZTUtilities::bShouldDisplayMoreCoin(), c.offered) << static_cast<long>(c.taken);
    }
}

// A second show replaces the stored callback, and the first close uses it up, so the second close
// finds nothing to run.
TEST_F(MoreGames, OnlyTheLastCloseCallbackOfTheCrossPromotionInterstitialRunsAndOnce) {
    std::vector<std::string> ran;
    OcbMgr::showInterstitial([&ran] { ran.push_back("first"); });
    OcbMgr::showInterstitial([&ran] { ran.push_back("second"); });
    OcbMgr::onInterstitalDidClose();
    OcbMgr::onInterstitalDidClose();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

// Level 0 switches the fetch off instead of meaning "from the first game". A plain comparison of
// games played with the level would let all three counts through, 0 included.
TEST_F(MoreGames, AStartLevelOf0NeverFetchesTheList) {
    setGameSettings(R"({"06_MoreStartLevel": 0})");
    // Confirms that the setting has arrived before the loop relies on it.
    ASSERT_EQ(VoGameConfig::GetMoreStartLevel(), 0);
    for (int games : {0, 5, 1000}) {
        data()->setPlayTimes(games);
        EXPECT_FALSE(ZTUtilities::bShouldCacheMore()) << games;
    }
}

TEST_F(MoreGames, AStartDayOtherThan1FetchesOnlyOnTheFirstStartOfADay) {
    setGameSettings(R"({"06_MoreStartDay": 2})");
    // Ten games lie above the start level of 5, so only the day of the last start can decide. An
    // hour ago is the same day and gives no fetch; a full day ago does.
    data()->setPlayTimes(10);
    data()->setLastLoadGameTime(kValentine - 3600.0);
    EXPECT_FALSE(ZTUtilities::bShouldCacheMore());
    data()->setLastLoadGameTime(kValentine - 86400.0);
    EXPECT_TRUE(ZTUtilities::bShouldCacheMore());
}

}  // namespace
