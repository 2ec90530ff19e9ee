/*
 * Plays scores against stored bests for five periods and checks which best is chased, which break
 * is announced and what is stored afterwards. The tests that need bests store them before starting
 * a game, then feed points through score(), which adds them and lets the model update its bests.
 * The chased target moves on to a longer period after each announced break, while challenge and
 * postcard games leave the bests alone. The last test covers the separate choice among stored
 * round times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameModel.h"
#include "tests/support/GameFixture.h"

class BestScoreChase : public testsupport::GameFixture {
protected:
    // Stored bests of today, week, month, year and all time.
    void setBests(const std::vector<float>& bests) {
        // The index doubles as the period type, so `bests` must hold at least five values,
        // shortest period first.
        for (int t = 0; t < 5; ++t) {
            data()->setGameBestScoreByType(t, bests[static_cast<size_t>(t)]);
        }
    }
    std::vector<float> bests() const {
        std::vector<float> values;
        for (int t = 0; t < 5; ++t) {
            values.push_back(data()->getGameBestScoreByType(t));
        }
        return values;
    }
    // Adds points as the scene does after a pair; the announcement, or "" for none.
    std::string score(float points) {
        model()->addScore(points);
        // updateBestScore() has to run after the points are added and before the string is read.
        // The string is asked for only when a break is reported, so a string left from an earlier
        // break is not taken for a new one.
        return model()->updateBestScore() ? model()->getBreakBestShowString() : std::string();
    }
};

TEST_F(BestScoreChase, EachPeriodIsAnnouncedOnceAndInOrder) {
    setBests({100, 200, 300, 400, 500});
    startNormalGame();
    EXPECT_EQ(model()->getNowBestScoreType(), kBestScoreToday);
    EXPECT_EQ(model()->getNowBestShowString(), "score_besttoday");
    EXPECT_TRUE(model()->ShouldShowStageScore());
    const struct {
        float points;
        const char* announced;
        GameBestScoreType target;
    } steps[] = {
        {100, "", kBestScoreToday},
        {1, "new_besttoday", kBestScoreWeek},
        {99, "", kBestScoreWeek},
        {1, "new_bestweek", kBestScoreMonth},
        {100, "new_bestmonth", kBestScoreYear},
        {100, "new_bestyear", kBestScoreAllTime},
        {100, "new_bestall", kBestScoreAllTime},
        {100, "", kBestScoreAllTime},
    };
    std::vector<std::string> pictures;
    // Reaching a best is not breaking it: a score of 100 against 100 stays silent and 101
    // announces the day. The last step, from 501 to 601, has no longer period left to announce.
    for (const auto& s : steps) {
        EXPECT_EQ(score(s.points), s.announced) << "at " << model()->getScore();
        EXPECT_EQ(model()->getNowBestScoreType(), s.target) << "at " << model()->getScore();
        // Tests the first character, so steps with an empty announcement add no picture.
        if (*s.announced) {
            pictures.push_back(model()->getBreakBestImgPath());
        }
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"kolibo/bestScore/1.png", "kolibo/bestScore/2.png",
                                                  "kolibo/bestScore/3.png", "kolibo/bestScore/4.png",
                                                  "kolibo/bestScore/5.png"}));
    // Bests keep rising after their announcement: the final 601 came without one, yet all five
    // periods store it.
    EXPECT_EQ(bests(), (std::vector<float>{601, 601, 601, 601, 601}));
}

TEST_F(BestScoreChase, BreakingTheDaysAndTheAllTimeBestRaisesTheirNewBestFlags) {
    setBests({100, 200, 300, 400, 500});
    startNormalGame();
    const struct {
        float points;
        bool daily;
        bool history;
    } steps[] = {
        {100, false, false}, {1, true, false}, {300, true, false}, {100, true, true}, {100, true, true},
    };
    for (const auto& s : steps) {
        // The announcement is ignored here, but the call is still needed to add the points and
        // update the bests. The running scores are 100, 101, 401, 501 and 601: the daily flag
        // rises at 101, the all-time flag at 501, and both stay up.
        score(s.points);
        EXPECT_EQ(model()->getBreakDailyBest(), s.daily) << "at " << model()->getScore();
        EXPECT_EQ(model()->getBreakHistoryBest(), s.history) << "at " << model()->getScore();
    }
}

TEST_F(BestScoreChase, TheFirstGameOfAllRaisesNoNewBestFlag) {
    startNormalGame();
    for (int i = 0; i < 3; ++i) {
        score(100);
    }
    EXPECT_FALSE(model()->getBreakHistoryBest());
    EXPECT_FALSE(model()->getBreakDailyBest());
}

TEST_F(BestScoreChase, EqualBestsLetTheLongerPeriodLead) {
    setBests({200, 200, 300, 400, 500});
    startNormalGame();
    EXPECT_EQ(model()->getNowBestScoreType(), kBestScoreWeek);
    // 201 passes the day's 200 as well, but only the week is announced, and the chase goes on to
    // the month's 300.
    EXPECT_EQ(score(201), "new_bestweek");
    EXPECT_EQ(model()->getNowBestScoreType(), kBestScoreMonth);
}

TEST_F(BestScoreChase, APairPassingTwoPeriodsAnnouncesTheNextOneOnly) {
    setBests({100, 200, 300, 400, 500});
    startNormalGame();
    EXPECT_EQ(score(250), "new_besttoday");
    // 250 passes both 100 and 200. The week was passed silently, so the target skips to the month,
    // and 250 + 60 = 310 then breaks its 300.
    EXPECT_EQ(model()->getNowBestScoreType(), kBestScoreMonth);
    EXPECT_EQ(score(60), "new_bestmonth");
}

TEST_F(BestScoreChase, TheFirstGameRaisesTheBestsAndAnnouncesNothing) {
    startNormalGame();
    EXPECT_EQ(model()->getNowBestScoreType(), kBestScoreAllTime);
    EXPECT_EQ(model()->getStageLimBreakType(), -1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(score(40), "");
    }
    // Five silent steps of 40 still raise each period's best to 200.
    EXPECT_EQ(bests(), (std::vector<float>{200, 200, 200, 200, 200}));
    // No break yet: the first picture, and no key.
    EXPECT_EQ(model()->getBreakBestImgPath(), "kolibo/bestScore/1.png");
    EXPECT_EQ(model()->getBreakBestShowString(), "");
}

TEST_F(BestScoreChase, ChallengesAndPostcardGamesKeepTheStoredBests) {
    setBests({10, 20, 30, 40, 50});
    startChallenge(2024, 2, 2);
    EXPECT_EQ(score(500), "");
    // Shows that the points did count, so the silence is not due to a score of zero.
    EXPECT_EQ(model()->getScore(), 500);
    startCollectGame(4);
    EXPECT_EQ(score(500), "");
    EXPECT_EQ(bests(), (std::vector<float>{10, 20, 30, 40, 50}));
}

TEST_F(BestScoreChase, TheRoundTimeGetterPicksTheLongestPositiveTime) {
    startNormalGame();
    EXPECT_EQ(model()->getNowBestStageTimeType(), kBestScoreAllTime);
    data()->setStageBestTimeByType(kBestScoreAllTime, 40.0);
    data()->setStageBestTimeByType(kBestScoreMonth, 90.0);
    data()->setStageBestTimeByType(kBestScoreToday, 60.0);
    // The longest time wins whatever its period: 90 for the month beats 60 for today and 40 for
    // all time.
    EXPECT_EQ(model()->getNowBestStageTimeType(), kBestScoreMonth);
    EXPECT_EQ(model()->getNowBestStageTimeString(), "score_bestmonth");
}
