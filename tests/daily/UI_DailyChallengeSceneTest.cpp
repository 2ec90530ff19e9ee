// The daily-challenge calendar as a player meets it: the month's grid, the month it opens on, the
// trophy panel, starting and replaying a day, closing it, and the guide that comes by itself once.

#include "daily/UI_DailyChallengeScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "app/Calendar.h"
#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "daily/UI_ChallengeGuideDialog.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameScene.h"
#include "hall/UI_HallScene.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;
using testsupport::must;

// Records wins, sets the clock and opens the calendar, then reads the grid, trophy panel, buttons
// and sent events as a player would see them. The calendar picks its month and day from the
// statistics and the clock when it is built, so both are set before open(). Helpers find a day's
// button by its tag and its crown by the picture inside the button. Statistics, event counters and
// some static flags outlast a single calendar, so looped cases wipe them, reset them or compare
// with an earlier value.
class Calendar : public GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        // The guide has been seen: it stays away unless a test asks for it.
        data()->setIsFirstChallenge(true);
        data()->SetGuided(true);
        sendAnalytics();
    }
    // Days won, each recorded on the day itself unless told otherwise.
    static void win(int year, int month, int first, int last, bool sameDay = true) {
        // The clock is moved to each won day, because the crown depends on when the win was
        // recorded; it is put back below so the caller's today still holds.
        const double now = nimbo::Sta::getTimeSinceEpoch();
        for (int day = first; day <= last; ++day) {
            if (sameDay) {
                // Skipped for a late win, which is then recorded at the caller's current time.
                setClock(utc(year, month, day));
            }
            StatisticsMgr::getInstance()->setChallengeData(year, month, day, false);
        }
        setClock(now);
    }
    UI_DailyChallengeScene* open() {
        UI_DailyChallengeScene* calendar = must(show<UI_DailyChallengeScene>());
        step(0.35);
        return calendar;
    }
    // Looks a day up by tag, so it does not depend on the order of the buttons. Empty entries are
    // passed over, and a day without a button fails the test in must().
    static engine::ControlButton* dayButton(UI_DailyChallengeScene* calendar, int day) {
        engine::ControlButton* found = nullptr;
        for (size_t i = 0; i < calendar->getDayButtons().size(); ++i) {
            engine::ControlButton* button = calendar->getDayButtons().at(i);
            found = button && button->getTag() == day ? button : found;
        }
        return must(found);
    }
    // The crown a day shows: "hglogo1.png", "hglogo2.png", or "" when it shows its number.
    static std::string crownOf(UI_DailyChallengeScene* calendar, int day) {
        engine::ControlButton* button = dayButton(calendar, day);
        for (const char* crown : {"hglogo1.png", "hglogo2.png"}) {
            // The search is limited to this button, or the crown of another day would be found.
            if (ScreenText::findByPicture(crown, button)) {
                return crown;
            }
        }
        return "";
    }
    static std::string trophyPicture(UI_DailyChallengeScene* calendar) {
        const engine::Sprite* trophy = calendar->getCupPanel().trophy;
        // Without a trophy the empty string makes the comparison fail with a readable message in
        // place of a crash.
        return trophy ? ScreenText::textureOf(trophy) : std::string();
    }
    // The counter's value in the last "button" event sent; -1 when none was.
    static int clicks(const char* counter) {
        const auto sent = sentEvents("button");
        // The quotes and the colon keep a counter from matching a longer name that contains it,
        // and the number starts right behind them.
        const std::string key = std::string("\"") + counter + "\":";
        const size_t at = sent.empty() ? std::string::npos : sent.back().find(key);
        return at == std::string::npos ? -1 : std::atoi(sent.back().c_str() + at + key.size());
    }
};

TEST_F(Calendar, TheGridLaysTheMonthOutByItsWeekdaysAndShowsWhatCanBePlayed) {
    const struct {
        const char* name;
        double today;
        bool back;  // the left arrow
        const char* title;
        size_t days;
        // Blank cells before day 1 count: March 2025 begins on a Saturday, so 6 + 31 = 37 cells
        // need six rows, while September 2024 begins on a Sunday and fits its 30 days into five.
        size_t rows;
        // Follows from the weekday of the 1st: February 2100 begins on a Monday, so its first
        // Sunday is the 7th. It is no leap year, hence 28 days.
        int firstSunday;  // in the first column
    } cases[] = {
        {"September 2024 begins on a Sunday", utc(2024, 9, 14), false, "September", 30, 5, 1},
        {"March 2025 needs six rows", utc(2025, 3, 20), false, "March", 31, 6, 2},
        {"a leap February", utc(2024, 2, 10), false, "February", 29, 5, 4},
        {"February 2100", utc(2100, 2, 10), false, "February", 28, 5, 7},
        {"January goes back to December", utc(2024, 1, 10), true, "December", 31, 6, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setClock(c.today);
        UI_DailyChallengeScene* calendar = open();
        if (c.back) {
            ASSERT_TRUE(tapPicture("UI/challenge/left.png"));
            step();
            EXPECT_EQ(calendar->getChosenYear(), 2023);
        }
        EXPECT_TRUE(screenShows(c.title)) << screen();
        ASSERT_EQ(calendar->getDayButtons().size(), c.days);
        // Buttons of one row share their y position, so the number of different values is the
        // number of rows.
        std::set<float> rows;
        float left = 1e9f;
        for (size_t i = 0; i < calendar->getDayButtons().size(); ++i) {
            rows.insert(must(calendar->getDayButtons().at(i))->getPositionY());
            left = std::min(left, must(calendar->getDayButtons().at(i))->getPositionX());
        }
        EXPECT_EQ(rows.size(), c.rows);
        // Day 1 sits on the top row; the first Sunday in the first column.
        EXPECT_EQ(dayButton(calendar, 1)->getPositionY(), *rows.rbegin());
        // Taken together with the row count, this fixes the weekday on which the month begins.
        EXPECT_EQ(dayButton(calendar, c.firstSunday)->getPositionX(), left);
        for (const char* letter : {"Su", "M", "Tu", "W", "Th", "F", "S"}) {
            EXPECT_TRUE(ScreenText::findByText(letter)) << letter;
        }
        calendar->removeFromParent();
        step();
    }
}

TEST_F(Calendar, FutureDaysAreGreyAndInertWonDaysShowTheirCrown) {
    setClock(utc(2024, 9, 14));
    win(2024, 9, 5, 5);         // won on the day
    // The clock stands at the 14th here, so this win for the 6th counts as a late one.
    win(2024, 9, 6, 6, false);  // won later
    UI_DailyChallengeScene* calendar = open();
    EXPECT_TRUE(dayButton(calendar, 14)->isEnabled());
    EXPECT_EQ(ScreenText::textureOf(dayButton(calendar, 14)), "UI/challenge/rilik1.png");
    EXPECT_FALSE(dayButton(calendar, 15)->isEnabled());
    EXPECT_EQ(ScreenText::textureOf(dayButton(calendar, 15)), "UI/challenge/rilik.png");
    EXPECT_EQ(crownOf(calendar, 5), "hglogo1.png");
    EXPECT_EQ(crownOf(calendar, 6), "hglogo2.png");
    EXPECT_EQ(crownOf(calendar, 7), "");
    // The text has to match as a whole; the 15 and the 25 are still on the grid.
    EXPECT_FALSE(ScreenText::findByText("5")) << "a won day shows its crown in place of its number";
    // A future day takes no tap: the chosen day stays.
    ASSERT_TRUE(tap("20"));
    step();
    EXPECT_EQ(calendar->getChosenDay(), 14);
    ASSERT_TRUE(tap("7"));
    step();
    EXPECT_EQ(calendar->getChosenDay(), 7);
    EXPECT_TRUE(screenShows("September 7"));
    // One sound for two taps: the 7 answered and the grey 20 stayed silent.
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

TEST_F(Calendar, ItOpensOnTheDayLeftToPlay) {
    const struct {
        const char* name;
        int thisMonthUpTo;  // May 1 … n won
        int lastMonthUpTo;  // April 1 … n won
        double today;
        // This month comes first, then the one before. With May won up to the 12th and April up to
        // the 20th, it opens on April 30, the latest open day and not the 21st. With nothing left
        // to play it returns to today and offers a replay.
        const char* date;
        const char* button;
        const char* crown;
        bool rightArrow;
    } cases[] = {
        {"the 1st, nothing won", 0, 0, utc(2024, 5, 1), "May 1", "Go", "hglogo3.png", false},
        {"up to today won, April not", 12, 20, utc(2024, 5, 12), "April 30", "Go", "hglogo3.png", true},
        {"everything won", 12, 30, utc(2024, 5, 12), "May 12", "Replay", "hglogo1.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wins of the row before would otherwise change which day is left.
        StatisticsMgr::getInstance()->cleanData();
        win(2024, 5, 1, c.thisMonthUpTo);
        win(2024, 4, 1, c.lastMonthUpTo);
        setClock(c.today);
        UI_DailyChallengeScene* calendar = open();
        EXPECT_TRUE(screenShows(c.date)) << screen();
        EXPECT_TRUE(ScreenText::findByText(c.button));
        EXPECT_TRUE(ScreenText::findByPicture(c.crown)) << c.crown;
        // The calendar spans two months: on the earlier one an arrow leads right, on the current
        // one an arrow leads left, and the two are not shown together.
        EXPECT_EQ(calendar->isShowingPreviousMonth(), c.rightArrow);
        EXPECT_EQ(ScreenText::findByPicture("UI/challenge/right.png") != nullptr, c.rightArrow);
        EXPECT_EQ(ScreenText::findByPicture("UI/challenge/left.png") != nullptr, !c.rightArrow);
        // The first row's today is the 1st, so the rest of May is still to come.
        if (c.thisMonthUpTo == 0) {
            size_t playable = 0;
            for (size_t i = 0; i < calendar->getDayButtons().size(); ++i) {
                playable += must(calendar->getDayButtons().at(i))->isEnabled() ? 1 : 0;
            }
            EXPECT_EQ(playable, 1u) << "day 1 alone";
        }
        calendar->removeFromParent();
        step();
    }
}

TEST_F(Calendar, TheTrophyPanelFollowsTheDaysWon) {
    const struct {
        int year;
        int month;
        int won;
        const char* count;
        // 9 wins give 4, 10 give 3 and 20 give 2. Picture 1 takes the full month, whatever its
        // length: 30 of 31 is still 2, while 28 of 28 in February 2023 is 1.
        int picture;
    } cases[] = {
        {2024, 5, 9, "9/31", 4},   {2024, 5, 10, "10/31", 3}, {2024, 5, 19, "19/31", 3},
        {2024, 5, 20, "20/31", 2}, {2024, 5, 30, "30/31", 2}, {2024, 5, 31, "31/31", 1},
        {2023, 2, 28, "28/28", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        StatisticsMgr::getInstance()->cleanData();
        win(c.year, c.month, 1, c.won);
        // The month before all won: the calendar stays on this one.
        const int year = c.month == 1 ? c.year - 1 : c.year;
        const int month = c.month == 1 ? 12 : c.month - 1;
        // Needed where the whole month is won, as with 31/31: an open day in April would make the
        // calendar open there and show April's trophy.
        win(year, month, 1, calendar::getMonthAllDay(year, month));
        // The last day of the month, so that no won day lies in the future; February here is that
        // of 2023, with 28 days.
        setClock(utc(c.year, c.month, c.month == 2 ? 28 : 31));
        UI_DailyChallengeScene* calendar = open();
        EXPECT_TRUE(screenShows(c.count)) << screen();
        EXPECT_EQ(trophyPicture(calendar), "UI/challenge/jiangbei/" + std::to_string(c.month) + "/djiangbei" +
                                               std::to_string(c.picture) + ".png");
        calendar->removeFromParent();
        step();
    }
}

TEST_F(Calendar, GoStartsTheChosenDaysBoard) {
    const struct {
        double today;
        const char* day;
        const char* date;
        // The score the board asks for, read both from the screen and from the model.
        const char* target;
        bool stored;  // "CHALLENGE_MONTH"/"_DAY" name the date
    } cases[] = {
        {utc(2024, 1, 14), "7", "January 7", "550", false},
        {utc(2024, 1, 14), "1", "January 1", "550", true},
        {utc(2024, 1, 14), "5", "January 5", "700", false},
        {utc(2024, 2, 14), "2", "February 2", "650", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        setClock(c.today);
        // The stored date is either January 1 or 0/0, so the second row alone picks the day it
        // names.
        data()->setChallengeMonth(c.stored ? 1 : 0);
        data()->setChallengeDay(c.stored ? 1 : 0);
        // A static flag: the second row sets it to true, and the third would start with that
        // value.
        GameDelegate::isChallengeGuide = false;
        // The row before ended in a running game, so the calendar gets an empty scene again.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        step();
        ASSERT_TRUE(ZTUtilities::addToRunningScene(UI_DailyChallengeScene::create()));
        step(0.35);
        ASSERT_TRUE(tap(c.day));
        EXPECT_TRUE(screenShows(c.date));
        const int starts = clicks("button_challenge_paly");
        ASSERT_TRUE(tap("Go"));
        EXPECT_EQ(GameDelegate::isChallengeGuide, c.stored);
        // clicks() gives -1 before the first event, which the maximum lifts to 0, so the first
        // start expects 1, the next 2 and so on.
        EXPECT_EQ(clicks("button_challenge_paly"), std::max(starts, 0) + 1) << "each start counts";
        // No interstitial is ready here: none shows, and none is counted as shown.
        EXPECT_FALSE(ZTUtilities::showInterAd);
        step(0.5);
        ASSERT_TRUE(dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene())) << screen();
        EXPECT_TRUE(screenShows(c.target)) << screen();
        // The model has to agree with the label, so the board itself was built for the chosen
        // date.
        EXPECT_EQ(model()->getChallengeTarget(), std::stoi(c.target));
    }
}

TEST_F(Calendar, ReplayStartsTheSameDate) {
    setClock(utc(2024, 5, 12));
    win(2024, 5, 1, 12);
    // April has to be won too, or the calendar would open on its last open day with Go.
    win(2024, 4, 1, 30);
    open();
    EXPECT_FALSE(ScreenText::findByText("Go"));
    ASSERT_TRUE(tap("Replay"));
    step(0.5);
    // The date is today's, the day the calendar falls back to when nothing is left to play.
    EXPECT_EQ(model()->getChallengeYear(), 2024);
    EXPECT_EQ(model()->getChallengeMonth(), 5);
    EXPECT_EQ(model()->getChallengeDay(), 12);
}

TEST_F(Calendar, CloseClosesItOrGoesToTheHallAfterAChallengeGame) {
    // Both closes run in one test, so sounds and click counts add up over the two rounds.
    for (const bool finishPop : {false, true}) {
        SCOPED_TRACE(finishPop ? "after a challenge game" : "from the hall");
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        step();
        UI_DailyChallengeScene* calendar = must(UI_DailyChallengeScene::create());
        // Set before the calendar joins the scene, as the game's own path would have it ready by
        // the time of a close.
        calendar->setIsFinshPop(finishPop);
        ZTUtilities::addToRunningScene(calendar);
        step(0.35);
        const size_t closes = sounds("sound/close_button.mp3");
        ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
        // The second tap meets a calendar that is already closing; its sound and its click must
        // not be counted.
        tapPicture(UI_RES_CLOSE);
        EXPECT_EQ(sounds("sound/close_button.mp3"), closes + 1) << "one tap only";
        EXPECT_EQ(clicks("button_challenge_close"), finishPop ? 2 : 1);
        step(0.5);
        EXPECT_FALSE(onRunningScene<UI_DailyChallengeScene>());
        // The hall may be the running scene itself or a node inside it, so either form counts.
        // After a plain close neither may be there.
        EXPECT_EQ(
            dynamic_cast<UI_HallScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr ||
                screen().find("UI_HallScene") != std::string::npos,
            finishPop)
            << screen();
    }
}

TEST_F(Calendar, TheGuideComesByItselfOnceAt0_6SecondsButNotAfterAnEarlyClose) {
    data()->setIsFirstChallenge(false);
    open();
    // open() has already used 0.35 s, so this reaches 0.55 s and the next 0.1 s goes past the 0.6
    // s mark.
    step(0.2);
    EXPECT_FALSE(onRunningScene<UI_ChallengeGuideDialog>()) << "not before 0.6 s";
    step(0.1);
    EXPECT_TRUE(onRunningScene<UI_ChallengeGuideDialog>());
    EXPECT_TRUE(data()->getIsFirstChallenge());
    EXPECT_TRUE(screenShows("How to Play"));

    // Closed before its guide came: it never comes.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step();
    data()->setIsFirstChallenge(false);
    ZTUtilities::addToRunningScene(UI_DailyChallengeScene::create());
    // Half way to the guide's time, so the close below comes first.
    step(0.3);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    // Long enough to pass 0.6 s by far: a timer that outlived the calendar would have opened the
    // guide by now.
    step(1.0);
    EXPECT_FALSE(onRunningScene<UI_ChallengeGuideDialog>());
    EXPECT_FALSE(onRunningScene<UI_DailyChallengeScene>());
    // The guide was not shown, so it stays marked as unseen.
    EXPECT_FALSE(data()->getIsFirstChallenge());
}

TEST_F(Calendar, BuildingItMarksTodaysChallengeVisitedAndItsHelpButtonOpensTheGuide) {
    data()->setIsTodayChallenge(false);
    open();
    // Opening is enough; no day has to be started or won.
    EXPECT_TRUE(data()->getIsTodayChallenge());
    ASSERT_TRUE(tapPicture("UI/activity/postcard/bangzhu.png"));
    step(0.35);
    // By now 0.7 s have passed, when the guide could also come by itself. The fixture has marked
    // it as seen, so it is the help button that opened it.
    EXPECT_TRUE(onRunningScene<UI_ChallengeGuideDialog>());
}

}  // namespace
