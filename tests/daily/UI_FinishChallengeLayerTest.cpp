// The challenge result layer as the player sees it over the game: the win, the loss and the trophy,
// and a new crown's flight into the month's calendar with its trophy pulse and its report.

#include "daily/UI_FinishChallengeLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Calendar.h"
#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "board/GameModel.h"
#include "daily/UI_FinishChallengeDelegate.h"
#include "engine/textview/ScreenText.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;
using testsupport::must;

// Keeps each reported tier in a list, so a test can tell no report, one report and a repeated one
// apart.
struct Scene : UI_FinishChallengeDelegate {
    virtual ~Scene() = default;
    void FinishChallengeCloseCall(int tier) override { tiers.push_back(tier); }
    std::vector<int> tiers;
};

class ResultLayer : public GameFixture {
protected:
    // The month's wins before the played day's, then the played day's, as the game records it.
    static void winMonth(int year, int month, int before, int day) {
        // Counts wins and days separately, because the played day is skipped and must not use up
        // one of the earlier wins. With 3 wins before and day 2 played, days 1, 3 and 4 are
        // recorded, then day 2. The month needs at least one more day than the wins asked for, or
        // the loop runs past its end.
        int won = 0;
        for (int d = 1; won < before; ++d) {
            if (d != day) {
                StatisticsMgr::getInstance()->setChallengeData(year, month, d, false);
                ++won;
            }
        }
        StatisticsMgr::getInstance()->setChallengeData(year, month, day, false);
    }
    static bool shows(const std::string& picture) { return ScreenText::findByPicture(picture) != nullptr; }
    // Whether the layer's black background shows.
    static bool dimmed(const engine::Node* layer) {
        // Hidden nodes are included so that a background that exists but is hidden can be told
        // from one that shows: its line in the dump then carries " hidden".
        ScreenText::Options all;
        all.includeHidden = true;
        const std::string tree = ScreenText::dumpTree(layer, all);
        const size_t at = tree.find("ColorLayer");
        // Only the line of the first ColorLayer is examined, so a hidden node further down does
        // not count. If that line is the last and has no line break, substr simply stops at the
        // end of the text.
        return at != std::string::npos &&
               tree.substr(at, tree.find('\n', at) - at).find(" hidden") == std::string::npos;
    }
};

TEST_F(ResultLayer, TheWinTheLossAndTheTrophyShowTheirTexts) {
    // The trophy pictures are numbered against the tiers: tier 1 shows djiangbei3 and tier 3 shows
    // djiangbei1. An empty picture skips the picture check.
    const struct {
        int mode;
        int tier;
        const char* text;  // "" for none
        const char* picture;
    } cases[] = {
        {1, 0, "Challenge complete!", "UI/common/daguang.png"},
        {4, 0, "Challenge failed", ""},
        {3, 1, "You won the Bronze trophy!", "UI/challenge/jiangbei/5/djiangbei3.png"},
        {3, 2, "You won the Silver trophy!", "UI/challenge/jiangbei/5/djiangbei2.png"},
        {3, 3, "You won the Gold trophy!", "UI/challenge/jiangbei/5/djiangbei1.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        UI_FinishChallengeLayer* layer =
            must(show<UI_FinishChallengeLayer>(2024, 5, 12, nullptr, c.mode, false, c.tier));
        step(1.8);
        EXPECT_TRUE(screenShows(c.text)) << screen();
        if (*c.picture) {
            EXPECT_TRUE(shows(c.picture));
        }
        // The win and the loss stand on the dimmed game; the trophy does not dim it.
        EXPECT_EQ(dimmed(layer), c.mode != 3);
        if (c.mode == 3) {
            engine::Node* trophy = must(ScreenText::findByPicture(c.picture));
            EXPECT_FLOAT_EQ(trophy->getScale(), 1.8f);
        }
        EXPECT_FALSE(screenShows("Daily Challenge")) << "no calendar";
        // The layer is still there after its 1.8 s, so the test takes it off itself. Otherwise the
        // next case could find this one's caption or picture.
        layer->removeFromParent();
        step();
    }
}

TEST_F(ResultLayer, ATierWithoutATrophyShowsNeitherTrophyNorCaption) {
    // Error lines are compared with the count taken here, so anything logged during setup does not
    // matter.
    const size_t before = errorLines();
    must(show<UI_FinishChallengeLayer>(2024, 5, 12, nullptr, 3, false, 4));
    step(1.0);
    EXPECT_FALSE(screenShows("trophy!"));
    EXPECT_EQ(errorLines(), before + 1) << "one line for the missing picture";
}

TEST_F(ResultLayer, ANewCrownFliesIntoItsDayAndTheBarAndReportsTheTrophyReached) {
    // A tier is reached exactly at 10 wins, at 20 and at the full month, whatever its length. The
    // 11th win passes no such mark, reports 0 and ends 0.6 s sooner.
    const struct {
        const char* name;
        int year;
        int month;
        int before;  // days won before this one
        const char* from;
        const char* to;
        int tier;
        double close;  // seconds after creation
    } cases[] = {
        {"the 10th", 2024, 5, 9, "9/31", "10/31", 1, 4.82},
        {"the 20th", 2024, 5, 19, "19/31", "20/31", 2, 4.82},
        {"the last of 31", 2024, 5, 30, "30/31", "31/31", 3, 4.82},
        {"the last of 28", 2023, 2, 27, "27/28", "28/28", 3, 4.82},
        {"the last of 30", 2024, 4, 29, "29/30", "30/30", 3, 4.82},
        {"the 11th", 2024, 5, 10, "10/31", "11/31", 0, 4.22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases share May 2024, so wins left from one would raise the next one's count.
        // The cup flag is put back for the same reason: it is read at the end of each case.
        StatisticsMgr::getInstance()->cleanData();
        data()->setIsGetOneCup(false);
        // Playing the month's last day leaves room for every earlier win: with 30 before it, days
        // 1 to 30 are filled and the 31st completes the month.
        const int day = calendar::getMonthAllDay(c.year, c.month);
        setClock(utc(c.year, c.month, day));
        winMonth(c.year, c.month, c.before, day);
        Scene scene;
        UI_FinishChallengeLayer* layer =
            must(show<UI_FinishChallengeLayer>(c.year, c.month, day, &scene, 2, true, 0));
        step(1.5);
        EXPECT_FALSE(screenShows("Daily Challenge")) << "the crown alone first";
        EXPECT_TRUE(shows("UI/challenge/hglogo1.png")) << "won today";
        step(0.05);
        EXPECT_TRUE(screenShows("Daily Challenge")) << "the calendar at 1.52 s";
        // The played day is already recorded at this point, yet the bar still starts from the
        // count before it and moves on during the flight.
        EXPECT_TRUE(screenShows(c.from));
        // Taps change nothing while it runs.
        tap(engine::Vec2(375, 667));
        tap("Daily Challenge");
        // Stops 0.05 s before the expected close: for 4.82 the step is 3.22 s and ends at 4.77 s.
        // The 0.1 s step further down then crosses the close.
        step(c.close - 1.55 - 0.05);
        EXPECT_TRUE(scene.tiers.empty()) << "not before its time";
        EXPECT_TRUE(screenShows(c.to)) << screen();
        if (c.tier > 0) {
            // The search is limited to the layer, and the file number is 4 minus the tier, so the
            // 20th win in May looks for djiangbei2 in folder 5.
            const engine::Node* milestone =
                must(ScreenText::findByPicture("UI/challenge/jiangbei/" + std::to_string(c.month) +
                                                   "/djiangbei" + std::to_string(4 - c.tier) + ".png",
                                               layer));
            EXPECT_EQ(milestone->getTag(), 99 + c.tier);
            EXPECT_FLOAT_EQ(milestone->getScale(), 0.85f) << "it pulsed";
        }
        step(0.1);
        // Comparing the whole list also proves that the report came once, in spite of the taps
        // made during the flight.
        EXPECT_EQ(scene.tiers, std::vector<int>{c.tier});
        EXPECT_EQ(data()->getIsGetOneCup(), c.tier > 0);
        EXPECT_FALSE(onRunningScene<UI_FinishChallengeLayer>()) << "it removed itself";
    }
}

TEST_F(ResultLayer, WithoutADelegateTheFlightStillEndsAndADayOfAnotherMonthGetsTheLaterCrown) {
    // The clock stands in May while the day played is in April, which is what selects hglogo2
    // instead of the crown for a day won today.
    setClock(utc(2024, 5, 3));
    winMonth(2024, 4, 4, 20);
    must(show<UI_FinishChallengeLayer>(2024, 4, 20, nullptr, 2, true, 0));
    step(0.5);
    EXPECT_TRUE(shows("UI/challenge/hglogo2.png"));
    step(1.1);
    EXPECT_TRUE(screenShows("April"));
    EXPECT_TRUE(screenShows("4/30"));
    // This brings the total to 4.6 s. Five wins in April reach no trophy, so the shorter run of
    // 4.22 s applies and is over by now.
    step(3.0);
    EXPECT_FALSE(onRunningScene<UI_FinishChallengeLayer>());
}

TEST_F(ResultLayer, AReplayedDaysCrownShowsAloneAndWaitsForItsCreator) {
    setClock(utc(2024, 5, 12));
    winMonth(2024, 5, 3, 12);
    Scene scene;
    must(show<UI_FinishChallengeLayer>(2024, 5, 12, &scene, 2, false, 0));
    // Longer than the longest flight above, 4.82 s, so a layer that was going to remove itself or
    // report would have done so.
    step(6.0);
    EXPECT_TRUE(onRunningScene<UI_FinishChallengeLayer>());
    EXPECT_FALSE(screenShows("Daily Challenge"));
    EXPECT_TRUE(scene.tiers.empty());
}

}  // namespace
