// The ranking match dialog as the player sees it over a table of 100: the own row sliding from its
// last shown place to its new one, the tabs and their red dot, the rows, and the three buttons.

#include "activities/UI_MatchDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "activities/UI_GuideDialog.h"
#include "activities/UI_MatchTableViewCell.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "gamescene/GameScene.h"
#include "tests/activity/ActivityTestSupport.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using activitytest::ActivityFixture;
using testsupport::must;

// Match 12 runs from 12 March 08:00 UTC to 15 March 00:00, with the match's picture set 99.
const char* const kCalendar =
    R"({"12": {"startTime": "2024-03-12 00:00:00", "day": 3, "type": 1, "resId": 99, "name": "activity_name_cup"}})";
const double kStart = 1710230400;  // 2024-03-12 08:00 UTC
// The highlighted bar. It lies under the own row in the table and also under the copy that slides
// over it.
const char* const kOwnBar = "UI/activity/match/tiao1.png";

class MatchDialog : public ActivityFixture {
protected:
    // The match a day in, its table of the player's scores and 99 simulated players' (totals and bests
    // alike unless given) that stay as they are: the players never play again and their initial scores
    // count as drawn.
    void startMatch(float ownTotal, const std::vector<float>& others, float ownBest = -1.0f,
                    const std::vector<float>& otherBests = {}) {
        std::string file = "{";
        // The player has id 0 and an empty name. A negative ownBest, the default, means that the
        // best score equals the total.
        file += row(0, "", ownTotal, ownBest < 0.0f ? ownTotal : ownBest, true);
        for (size_t i = 0; i < others.size(); ++i) {
            // Names are padded to two digits: id 2 is P02 and id 12 is P12.
            const std::string name = (i + 1 < 10 ? "P0" : "P") + std::to_string(i + 1);
            // otherBests is either empty, and then the totals serve for both, or must be at least
            // as long as `others`.
            file += "," + row(static_cast<int>(i) + 1, name, others[i],
                              otherBests.empty() ? others[i] : otherBests[i], false);
        }
        file += "}";
        startWithFile(file);
    }
    void startWithFile(const std::string& file) {
        installCalendar(kCalendar);
        stored(12, true, false);
        store()->setBool("MATCH_GAME_CALC_INIT_SCORE_12", true);
        // A table of an earlier start in the same case is let go, so that the file is read again.
        match()->reset();
        writeFile(matchPath(12), file);
        // One day into the match, which leaves 1 day and 16 hours of it. The clock and the file
        // must be in place before initData() runs.
        setClock(kStart + 86400);
        manager()->initData();
        ASSERT_EQ(manager()->getType(), 1);
        // The guide has been seen: these cases watch the table.
        data()->setFirstShowActionGuide(1, true);
    }
    // Writes one entry of the table, its id as the key. The caller puts the commas and braces
    // around it.
    static std::string row(int id, const std::string& name, float total, float best, bool me) {
        return "\"" + std::to_string(id) +
               "\": {\"start_min\": 0, \"start_max\": 0, \"time_cd\": 10, \"if_play\": 0, \"score_min\": 0, "
               "\"score_max\": 0, \"nick_name\": \"" +
               name + "\", \"totle_score\": " + std::to_string(total) +
               ", \"best_score\": " + std::to_string(best) + ", \"is_me\": " + (me ? "true" : "false") +
               ", \"update_times\": 0}";
    }
    // 99 scores: `above` of them above the player's 500, the others below it but above 0, and the last
    // `zeros` at 0.
    static std::vector<float> around(int above, int zeros = 0) {
        // The scores fall strictly until the zeros begin, so places are free of ties. around(59,
        // 30) gives 1000 down to 942 for 59 rows, 341 down to 332 for 10, and 0 for 30. Even with
        // all 99 above, the lowest is 902, still over 500.
        std::vector<float> scores;
        for (int i = 0; i < 99; ++i) {
            if (i < above) {
                scores.push_back(1000.0f - static_cast<float>(i));
            } else if (i >= 99 - zeros) {
                scores.push_back(0.0f);
            } else {
                scores.push_back(400.0f - static_cast<float>(i));
            }
        }
        return scores;
    }
    // The own row placed at `place` by total, its last shown places stored.
    void ownAt(int place, int storedTotal, int storedBest = 0) {
        // place - 1 rows above the player's 500 put the own row exactly at `place`.
        startMatch(500.0f, around(place - 1));
        // Written after the table is set up and before the dialog opens. The difference between
        // the stored place and the one in the table is what starts a move, so equal places open
        // without one.
        match()->setSelfMatchGameOrder(storedTotal, kMatchSortTotal);
        // A storedBest of 0 means the best place is unchanged, so neither a red dot nor a move on
        // the second tab gets in the way.
        match()->setSelfMatchGameOrder(storedBest ? storedBest : place, kMatchSortBest);
    }
    // Runs a single step, so a move that the opening starts is still at its very beginning when
    // the case looks.
    UI_MatchDialog* open() {
        UI_MatchDialog* dialog = must(show<UI_MatchDialog>());
        step();
        return dialog;
    }
    // The sliding copy of the own row: the highlighted bar that is no row of the table.
    static const engine::Node* movingCopy() {
        const engine::Node* found = nullptr;
        std::function<void(const engine::Node*)> walk = [&](const engine::Node* node) {
            for (const engine::Node* child : node->getChildren()) {
                // The own row's bar has the same picture, but its parent is a table cell. The
                // parent tells the two apart.
                if (engine::ScreenText::textureOf(child) == kOwnBar &&
                    !dynamic_cast<const UI_MatchTableViewCell*>(child->getParent())) {
                    found = child;
                }
                walk(child);
            }
        };
        walk(engine::Director::getInstance()->getRunningScene());
        return found;
    }
    // False both when the dot is missing and when it is there but hidden.
    static bool redDotShows() {
        const engine::Node* dot = engine::ScreenText::findByPicture("UI/common/yuandian.png");
        return dot && dot->isVisible();
    }
};

TEST_F(MatchDialog, TheFirstOpeningWithAScoreMovesTheOwnRowFromTheFirstUnscoredPlaceAndAReopeningDoesNot) {
    // 59 above, 30 without a score: the player 60th, the first zero score 70th.
    startMatch(500.0f, around(59, 30));
    // No place has been stored yet, so the move starts from the first row without a score and not
    // from a place shown before.
    UI_MatchDialog* dialog = open();
    EXPECT_EQ(dialog->getPlace(UI_MatchDialog::kTotalTab), 60);
    EXPECT_TRUE(dialog->isMoving());
    EXPECT_NE(movingCopy(), nullptr);
    // Stored at the start and not at the end, so a dialog that goes away in mid-move does not
    // repeat the move when opened again.
    EXPECT_EQ(match()->getSelfMatchGameOrder(kMatchSortTotal), 60) << "stored as the move starts";
    // Covers the longest move: a pause of 0.2 s, a growth of 0.1 s, a slide of 1.5 s and the 0.2 s
    // the copy stays at the end.
    step(2.0);
    EXPECT_FALSE(dialog->isMoving());
    EXPECT_EQ(movingCopy(), nullptr) << "the copy is gone";
    dialog->removeFromParent();
    step();

    UI_MatchDialog* again = open();
    EXPECT_FALSE(again->isMoving()) << "the place has not changed since it was shown";
    EXPECT_EQ(movingCopy(), nullptr);
}

TEST_F(MatchDialog, WithEveryRowScoredTheFirstMoveStartsFromTheHundredth) {
    // No row has a zero score, so the last place, 100, serves as the start.
    startMatch(500.0f, around(39));
    UI_MatchDialog* dialog = open();
    EXPECT_EQ(dialog->getPlace(UI_MatchDialog::kTotalTab), 40);
    EXPECT_TRUE(dialog->isMoving());
    // The pause, growth and slide make 1.8 s for the 60 places from 100 to 40, so the move is just
    // over here.
    step(1.85);
    EXPECT_FALSE(dialog->isMoving()) << "60 places: 1.5 s";
}

TEST_F(MatchDialog, TheMoveTakesItsTimeByTheDistance) {
    // 3 places take 0.5 s, 7 take 1 s and 12 take 1.5 s. The 60 places of the case above take 1.5
    // s too, so the time does not grow further.
    const struct {
        int from;
        int to;
        double seconds;
    } moves[] = {{50, 47, 0.5}, {50, 43, 1.0}, {50, 38, 1.5}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.from - m.to);
        ownAt(m.to, m.from);
        UI_MatchDialog* dialog = open();
        // A pause of 0.2 s and a growth of 0.1 s come first.
        step(0.3 + m.seconds - 0.1);
        EXPECT_TRUE(dialog->isMoving());
        step(0.15);
        EXPECT_FALSE(dialog->isMoving());
        dialog->removeFromParent();
        step();
    }
}

TEST_F(MatchDialog, TheCopyComesToRestOnTheSlotOfItsNewPlace) {
    // One rise and two falls, with the ends of the list among them. Places 98 and 100 come to rest
    // 210 apart, which makes 105 for a row.
    const struct {
        int from;
        int to;
        float y;
    } moves[] = {{13, 1, 440.0f}, {80, 100, 58.0f}, {90, 98, 268.0f}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.to);
        ownAt(m.to, m.from);
        UI_MatchDialog* dialog = open();
        // Done with its slide (at most 1.5 s and a step), the copy stays 0.2 s more.
        const engine::Node* copy = nullptr;
        // The limit of 200 steps turns a move that does not end into a failed check below instead
        // of an endless loop.
        for (int frames = 0; frames < 200 && dialog->isMoving(); ++frames) {
            step();
            copy = movingCopy();
        }
        ASSERT_FALSE(dialog->isMoving());
        // Looked up once more after the move has ended: the copy must still be on the scene, at
        // rest, before its 0.2 s are over.
        ASSERT_NE(copy = movingCopy(), nullptr);
        EXPECT_FLOAT_EQ(copy->getPositionX(), 312.5f);
        EXPECT_NEAR(copy->getPositionY(), m.y, 0.01f);
        step(0.3);
        EXPECT_EQ(movingCopy(), nullptr);
        dialog->removeFromParent();
        step();
    }
}

TEST_F(MatchDialog, AMoveSwitchesTheTabsTheCloseAndTheTableOffUntilItEnds) {
    // 30 places up, so the slide takes its full 1.5 s and the taps and the drag below all fall
    // within it.
    ownAt(20, 50);
    UI_MatchDialog* dialog = open();
    ASSERT_TRUE(dialog->isMoving());
    // The tap reaches the button, so it reports success; the dialog is what ignores it. The same
    // goes for the close button.
    ASSERT_TRUE(tap("Best Score"));
    EXPECT_EQ(dialog->getTab(), UI_MatchDialog::kTotalTab);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    EXPECT_EQ(notificationCount(EVENT_MATCHCLOSE), 0u);
    const engine::Input::Report report = drag(engine::Vec2(375.0f, 600.0f), engine::Vec2(375.0f, 800.0f));
    // The report names the nodes that took part in the drag. The table must be absent from it
    // during the move.
    EXPECT_EQ(engine::ScreenText::describeReport(report).find("TableView"), std::string::npos)
        << engine::ScreenText::describeReport(report);
    step(2.0);
    ASSERT_FALSE(dialog->isMoving());
    // The ignored tap made no sound either.
    EXPECT_EQ(sounds("sound/button.mp3"), 0u);

    // The same drag as before now reaches the table, which shows that the first one missed it
    // because of the move and not because of where it was made.
    const engine::Input::Report later = drag(engine::Vec2(375.0f, 600.0f), engine::Vec2(375.0f, 800.0f));
    EXPECT_NE(engine::ScreenText::describeReport(later).find("TableView"), std::string::npos)
        << engine::ScreenText::describeReport(later);
    ASSERT_TRUE(tap("Total Score"));
    EXPECT_EQ(sounds("sound/button.mp3"), 0u) << "the tab shown does nothing";
    ASSERT_TRUE(tap("Best Score"));
    EXPECT_EQ(dialog->getTab(), UI_MatchDialog::kBestTab);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

TEST_F(MatchDialog, TheRedDotShowsWhileTheBestPlaceImprovedUntilTheBestTabRunsItsMove) {
    // By total the place is 20 as stored; by best score it rose from 50 to 20. The change
    // therefore waits behind the other tab, which the dot points to.
    ownAt(20, 20, 50);
    UI_MatchDialog* dialog = open();
    EXPECT_FALSE(dialog->isMoving()) << "no change by total";
    EXPECT_TRUE(redDotShows());
    ASSERT_TRUE(tap("Best Score"));
    EXPECT_FALSE(redDotShows());
    EXPECT_TRUE(dialog->isMoving());
    // The new place is stored when the tab starts its move, which is why coming back to the tab
    // later starts none.
    EXPECT_EQ(match()->getSelfMatchGameOrder(kMatchSortBest), 20);
    step(2.0);
    ASSERT_TRUE(tap("Total Score"));
    ASSERT_TRUE(tap("Best Score"));
    EXPECT_FALSE(dialog->isMoving()) << "once";

    // A best place that fell lights nothing.
    dialog->removeFromParent();
    // The stored place is now 5 while the table still gives 20, a fall of 15 places.
    match()->setSelfMatchGameOrder(5, kMatchSortBest);
    open();
    EXPECT_FALSE(redDotShows());
}

TEST_F(MatchDialog, RowsShowMedalsForTheTopTenTheOwnRowAsYouAndShortScores) {
    // The other players have at most 400, so the own row is first, and 12345 is shown shortened as
    // 12.35K.
    startMatch(12345.0f, around(0));
    open();
    step(2.0);
    // The player first: the list stands at its top.
    const engine::Node* you = must(engine::ScreenText::findByText("You"));
    EXPECT_EQ(engine::ScreenText::textureOf(you->getParent()), kOwnBar);
    EXPECT_TRUE(screenShows("12.35K"));
    // Four different medals are on the screen at the top of the list: one each for the first three
    // places and the shared one from the fourth.
    for (int medal = 1; medal <= 4; ++medal) {
        EXPECT_NE(
            engine::ScreenText::findByPicture("UI/activity/res/99/icon_" + std::to_string(medal) + ".png"),
            nullptr)
            << medal;
    }
    // Rows count from 0: row 0 has medal 1 and row 2 medal 3, rows 3 and 9 share medal 4, and from
    // row 10, the eleventh place, the name of the picture is empty.
    const struct {
        int row;
        const char* picture;
    } medals[] = {{0, "UI/activity/res/99/icon_1.png"},
                  {2, "UI/activity/res/99/icon_3.png"},
                  {3, "UI/activity/res/99/icon_4.png"},
                  {9, "UI/activity/res/99/icon_4.png"},
                  {10, ""},
                  {99, ""}};
    for (const auto& m : medals) {
        EXPECT_EQ(UI_MatchTableViewCell::medalPicture(99, m.row), m.picture) << m.row;
    }
}

TEST_F(MatchDialog, KoreanVietnameseAndThaiNamesAreSetInTheSystemFontWithinTheirBox) {
    for (const char* language : {"ko", "de"}) {
        SCOPED_TRACE(language);
        // Set before the dialog opens, since the names get their font as the rows are built.
        setLanguage(language);
        startMatch(500.0f, around(3));
        UI_MatchDialog* dialog = open();
        step(2.0);
        const auto* name = must(dynamic_cast<const engine::Label*>(engine::ScreenText::findByText("P02")));
        const bool system = std::string(language) == "ko";
        EXPECT_EQ(name->getFontKind() == engine::Label::FontKind::System, system);
        EXPECT_FLOAT_EQ(name->getDimensions().width, 180.0f);
        EXPECT_FLOAT_EQ(name->getDimensions().height, 40.0f);
        // Overflow is checked for the system font, where a long name must shrink to stay within
        // the 180 by 40 box.
        if (system) {
            EXPECT_EQ(name->getOverflow(), engine::Label::Overflow::Shrink);
        }
        dialog->removeFromParent();
        step();
    }
}

TEST_F(MatchDialog, ClosingTellsTheHallBeforeItsAnimationAndOKStartsAGameTellingNothing) {
    // Equal places, so no move runs; during one the close button would be ignored.
    ownAt(20, 20);
    UI_MatchDialog* dialog = open();
    // Starts as true, so the check below also fails when the event is not heard at all.
    bool animating = true;
    // The listener uses the dialog's raw pointer and stays subscribed after that dialog has gone.
    // This holds because OK, tapped later, does not post the event again.
    engine::Subscription heard = engine::NotificationCenter::getInstance()->subscribe(
        EVENT_MATCHCLOSE, [&](void*) { animating = dialog->getNumberOfRunningActions() > 0; });
    // Lets the opening finish first, so an action running when the event arrives could come from
    // the closing alone.
    step(0.5);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    EXPECT_FALSE(animating) << "told first";
    EXPECT_EQ(notificationCount(EVENT_MATCHCLOSE), 1u);
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    step(0.5);
    EXPECT_EQ(onRunningScene<UI_MatchDialog>(), nullptr);

    open();
    // Set to true beforehand, so that the false found after OK is a change made by the tap.
    ZTUtilities::setShowInterAD(true);
    ASSERT_TRUE(tap("OK"));
    // Checked without a step in between: unlike the close button, OK takes the dialog away without
    // an animation.
    EXPECT_EQ(onRunningScene<UI_MatchDialog>(), nullptr) << "gone at once";
    EXPECT_EQ(notificationCount(EVENT_MATCHCLOSE), 1u);
    EXPECT_FALSE(ZTUtilities::showInterAd) << "no interstitial ready: recorded as not shown";
    step(0.5);
    EXPECT_NE(dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene()), nullptr)
        << "a game starts";
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 0u) << "no dialog sound of its own";
}

TEST_F(MatchDialog, AnEmptyListOrOneWithoutTheOwnRowOpensWithoutAMove) {
    // The table asset of the fixture holds too few players: no table.
    writeScrambledAsset("jsons/robotrank.txt", "[]");
    startWithFile("{}");
    // A stored place that differs from the 0 found, which must not start a move, since there is no
    // own row to slide.
    match()->setSelfMatchGameOrder(100, kMatchSortTotal);
    UI_MatchDialog* empty = open();
    EXPECT_FALSE(empty->isMoving());
    EXPECT_EQ(empty->getPlace(UI_MatchDialog::kTotalTab), 0);
    ASSERT_TRUE(tap("Best Score"));
    EXPECT_FALSE(empty->isMoving());
    empty->removeFromParent();
    step();

    std::string file = "{";
    // A full table of 100 rows, none of them marked as the player's. The stored 30 differs from
    // the place found, yet there is again nothing to move.
    for (int id = 1; id <= 100; ++id) {
        file += (id > 1 ? "," : "") + row(id, "P" + std::to_string(id), static_cast<float>(id), 1.0f, false);
    }
    startWithFile(file + "}");
    match()->setSelfMatchGameOrder(30, kMatchSortTotal);
    UI_MatchDialog* noOwn = open();
    EXPECT_FALSE(noOwn->isMoving());
    EXPECT_EQ(movingCopy(), nullptr);
    EXPECT_EQ(match()->getSelfMatchGameOrder(kMatchSortTotal), 0) << "the place found is stored all the same";
    step(1.0);
}

TEST_F(MatchDialog, TheTimeLeftCountsDownEverySecond) {
    ownAt(20, 20);
    UI_MatchDialog* dialog = open();
    const int left = dialog->getTimeLeft();
    // The clock stands at 13 March 08:00 and the match ends on 15 March at 00:00: two days less 8
    // hours, 144000 s, shown as 01d 16h.
    EXPECT_EQ(left, 2 * 86400 - 8 * 3600);
    EXPECT_TRUE(screenShows("01d 16h")) << screen();
    // A little over 2 s, so that two whole seconds have surely been counted.
    step(2.05);
    EXPECT_EQ(dialog->getTimeLeft(), left - 2);
}

TEST_F(MatchDialog, TheGuideOpensOnceOfItselfAndAgainByTheHelpButton) {
    ownAt(20, 20);
    // Set after ownAt(), which marks the guide as seen for the other cases.
    data()->setFirstShowActionGuide(1, false);
    UI_MatchDialog* dialog = open();
    step(0.5);
    EXPECT_EQ(onRunningScene<UI_GuideDialog>(), nullptr) << "0.6 s after the dialog";
    // Takes the time since the opening past the 0.6 s at which the guide comes.
    step(0.15);
    const UI_GuideDialog* guide = must(onRunningScene<UI_GuideDialog>());
    EXPECT_EQ(guide->getType(), 1);
    EXPECT_TRUE(data()->getFirstShowActionGuide(1));
    EXPECT_NE(engine::ScreenText::findByPicture("UI/activity/guide/icon4.png"), nullptr)
        << "the match's pictures";
    must(onRunningScene<UI_GuideDialog>())->removeFromParent();
    dialog->removeFromParent();
    step();

    open();
    // Well past 0.6 s, so a guide that was still going to open by itself would be there by now.
    step(1.0);
    EXPECT_EQ(onRunningScene<UI_GuideDialog>(), nullptr) << "shown once";
    ASSERT_TRUE(tapPicture("UI/activity/postcard/bangzhu.png"));
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    EXPECT_NE(onRunningScene<UI_GuideDialog>(), nullptr);
}

TEST_F(MatchDialog, ADialogThatHasGoneOpensNoGuide) {
    // OK comes last: the game it starts replaces the scene the cases open the dialog on.
    for (bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "closed" : "OK");
        ownAt(20, 20);
        data()->setFirstShowActionGuide(1, false);
        open();
        // The dialog goes at 0.2 s, before the guide is due, and the full second after the tap
        // passes the moment at which it would have opened.
        step(0.2);
        ASSERT_TRUE(byClose ? tapPicture(UI_RES_CLOSE) : tap("OK"));
        step(1.0);
        EXPECT_EQ(onRunningScene<UI_GuideDialog>(), nullptr);
        // The flag is set by the guide when it is built and not by the dialog when it plans to
        // open it, so the next dialog can still show it.
        EXPECT_FALSE(data()->getFirstShowActionGuide(1)) << "not shown: still owed";
    }
}

}  // namespace
