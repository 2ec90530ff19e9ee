// The dialog at the end of a timed activity as the player sees it: a match's medals by total and by
// best score, a collection's completed postcards page by page, and what its opening and closing do.

#include "activities/UI_ActivityEndDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "tests/activity/ActivityTestSupport.h"
#include "toolkit/UIConstants.h"

namespace {

using activitytest::ActivityFixture;
using testsupport::must;

// Match 12 runs from 12 March 08:00 UTC to 15 March 00:00, with the match's picture set 99.
const char* const kMatchCalendar =
    R"({"12": {"startTime": "2024-03-12 00:00:00", "day": 3, "type": 1, "resId": 99},
        "13": {"startTime": "2024-03-20 00:00:00", "day": 7, "type": 0, "levels": [1, 2]}})";
// One hour after match 12 ends and five days before 13 starts, so 12 is the activity whose end is
// due to be told.
const double kMatchOver = 1710464400;  // 2024-03-15 01:00 UTC
// Stands in the place of a medal or postcard when there is none to show.
const char* const kHourglass = "UI/activity/end/shalou.png";
const char* const kTopTen = "You finished in the top 10!";
const char* const kBelow = "Keep playing to reach the top 10 next time!";

// The set-up helpers write the calendar, the stored values and the files and set the clock before
// they call initData(), and then check that the end of the activity is waiting to be told. A case
// opens the dialog after that.
class EndDialog : public ActivityFixture {
protected:
    // The match over, its table as given: the player's rows at the places by total (`totals`) and by
    // best score (`bests`) among 100 rows.
    void endedMatch(const std::string& file, const std::string& calendar = kMatchCalendar) {
        installCalendar(calendar);
        stored(12, true, false);
        // Marks the initial scores as drawn already, so the simulated rows keep the scores of the
        // file.
        store()->setBool("MATCH_GAME_CALC_INIT_SCORE_12", true);
        writeFile(matchPath(12), file);
        setClock(kMatchOver);
        manager()->initData();
        // A failed ASSERT leaves this helper but not the case that called it, so the case runs on
        // and fails again at its own checks.
        ASSERT_TRUE(manager()->getEndTips());
        ASSERT_EQ(manager()->getType(), 1);
    }
    // 100 rows in which the player (or players, for a broken file) stands at these places by total and
    // by best score.
    static std::string table(const std::vector<int>& totalPlaces, const std::vector<int>& bestPlaces) {
        std::string file = "{";
        for (int id = 0; id < 100; ++id) {
            // Row id k scores 1000 - 10k by default; an own row takes the score of its place.
            float total = 1000.0f - 10.0f * static_cast<float>(id) - 5.0f;
            float best = total;
            bool me = false;
            // Own rows take the lowest ids, one for each entry of totalPlaces. bestPlaces is read
            // at the same index and must be at least as long.
            for (size_t i = 0; i < totalPlaces.size(); ++i) {
                if (id == static_cast<int>(i)) {
                    me = true;
                    // Place p scores 1000 - 10(p - 1), while simulated row k scores 1004 - 10k. A
                    // single own row at place 7 has 940: ids 1 to 6 lie above it with 994 down to
                    // 944, id 7 below it with 934, so it comes out seventh.
                    total = 1000.0f - 10.0f * static_cast<float>(totalPlaces[i] - 1);
                    best = 1000.0f - 10.0f * static_cast<float>(bestPlaces[i] - 1);
                }
            }
            if (!me) {
                // The simulated rows keep their order by both scores around the player's.
                total = 1000.0f - 10.0f * static_cast<float>(id) + 4.0f;
                // Equal scores put the simulated rows in the same order by total and by best, so
                // the player's place can differ between the two while theirs stay in step.
                best = total;
            }
            // The own row has an empty nickname and is recognised by is_me; the others are called
            // P and their id.
            file += (id ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"time_cd\": 10, \"if_play\": 0, \"nick_name\": \"" +
                    (me ? "" : "P" + std::to_string(id)) + "\", \"totle_score\": " + std::to_string(total) +
                    ", \"best_score\": " + std::to_string(best) + ", \"is_me\": " + (me ? "true" : "false") +
                    "}";
        }
        return file + "}";
    }
    // Postcard collection 1 of the fortnight over, its levels won as given (none: no progress file).
    void endedCollection(const std::vector<int>* flags) {
        installCalendar(activitytest::fortnight());
        stored(1, true, false);
        // A null pointer means that no progress file is written, which is a different case from a
        // record whose flags are all 0.
        if (flags) {
            // The record is the activity's id, a comma and the flags joined by bars: flags 1, 0, 1
            // give "1,1|0|1".
            std::string text = "1,";
            for (size_t i = 0; i < flags->size(); ++i) {
                text += (i ? "|" : "") + std::to_string((*flags)[i]);
            }
            writeProgress(text);
        }
        setClock(utc(2024, 3, 12, 9));
        manager()->initData();
        ASSERT_TRUE(manager()->getEndTips());
    }
    // Form 0 is the collection's dialog and form 1 the match's, the same numbers as the types in
    // the calendar. The step gives the opening its time before a case touches the screen.
    UI_ActivityEndDialog* open(int form) {
        UI_ActivityEndDialog* dialog = must(show<UI_ActivityEndDialog>(form));
        step(0.35);
        return dialog;
    }
    void swipe(float distance) {
        // The drag starts in the middle of this picture, which lies over the pages. A negative
        // distance pulls leftwards, to the next page; the step afterwards lets the page come to
        // rest.
        const engine::Rect box =
            must(engine::ScreenText::findByPicture("UI/activity/guide/yuan.png"))->getWorldShownBox();
        const engine::Vec2 from(box.getMidX(), box.getMidY());
        drag(from, from + engine::Vec2(distance, 0.0f));
        step(0.25);
    }
    // Returns null both when no node has the picture and when the node found is hidden, so a null
    // check covers either. Pictures used several times at once need shownPictures().
    static const engine::Node* shownPicture(const std::string& name) {
        const engine::Node* node = engine::ScreenText::findByPicture(name);
        return node && node->isVisible() ? node : nullptr;
    }
    // The visible nodes showing the picture, in the tree's order.
    static std::vector<const engine::Node*> shownPictures(const std::string& name) {
        std::vector<const engine::Node*> found;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(const engine::Node*)> walk = [&](const engine::Node* node) {
            for (const engine::Node* child : node->getChildren()) {
                if (engine::ScreenText::textureOf(child) == name && child->isVisible()) {
                    found.push_back(child);
                }
                // Descends into hidden nodes as well: the visibility asked for is that of the node
                // itself, not of its parents.
                walk(child);
            }
        };
        walk(engine::Director::getInstance()->getRunningScene());
        return found;
    }
    // The x positions of the page dots from the frame's centre.
    static std::vector<float> dots() {
        std::vector<float> xs;
        for (const engine::Node* dot : shownPictures("UI/activity/postcard/yuan.png")) {
            // Takes half the parent's width off, so a centred row reads the same at any frame
            // width: -30 and 30 for two pages, -30, 0 and 30 for three.
            xs.push_back(dot->getPositionX() - dot->getParent()->getContentSize().width / 2.0f);
        }
        return xs;
    }
    // Levels count from 1 and flags from 0, so won(9) sets indices 0 to 8. A `through` beyond
    // `size` is cut off by the loop instead of writing past the end.
    static std::vector<int> won(int through, int size = 34) {
        std::vector<int> flags(static_cast<size_t>(size), 0);
        for (int level = 1; level <= through && level <= size; ++level) {
            flags[static_cast<size_t>(level - 1)] = 1;
        }
        return flags;
    }
};

TEST_F(EndDialog, AMatchShowsTheMedalOfEachPlaceAndItsTextPageByPage) {
    // First by total and seventh by best score. getPlace() gives the number of the medal, not the
    // place in the table: first place gives 1, and seventh gives 4, the number in the picture on
    // the second page.
    endedMatch(table({1}, {7}));
    UI_ActivityEndDialog* dialog = open(1);
    EXPECT_EQ(dialog->getPlace(0), 1);
    EXPECT_EQ(dialog->getPlace(1), 4);
    EXPECT_TRUE(screenShows("Event over"));
    EXPECT_TRUE(screenShows("Time's up"));
    EXPECT_TRUE(screenShows(kTopTen)) << screen();
    const engine::Node* medal = must(shownPicture("UI/activity/res/99/huizhang_1.png"));
    EXPECT_FLOAT_EQ(medal->getScale(), 1.6f);
    swipe(-200.0f);
    EXPECT_EQ(dialog->getPage(), 1);
    EXPECT_NE(shownPicture("UI/activity/res/99/huizhang_4.png"), nullptr) << screen();
    EXPECT_TRUE(screenShows(kTopTen));
}

TEST_F(EndDialog, BelowTheTopTenOrWithoutAPlaceTheHourglassShows) {
    // Place 11 is the first one outside the top ten. With two own rows the last one decides, so a
    // row near the top does not earn a medal when the other stands fifteenth.
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"11th by both", table({11}, {11})},
        {"two own rows, the last below the top ten", table({2, 15}, {2, 15})},
        {"an empty table", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file == "{}") {
            // Too few simulated players in the asset as well: the match has no table at all.
            writeScrambledAsset("jsons/robotrank.txt", "[]");
        }
        // Lets go of the table of the pass before, so that the file written next is the one read.
        match()->reset();
        endedMatch(c.file);
        UI_ActivityEndDialog* dialog = open(1);
        // 0 stands for no medal, whether the player is below the top ten or has no row at all.
        EXPECT_EQ(dialog->getPlace(0), 0);
        EXPECT_EQ(dialog->getPlace(1), 0);
        EXPECT_NE(shownPicture(kHourglass), nullptr);
        EXPECT_TRUE(screenShows(kBelow)) << screen();
        swipe(-200.0f);
        EXPECT_TRUE(screenShows(kBelow));
        // The old dialog has to be off the scene before the next pass, or the searches by picture
        // and text could find it instead of the new one.
        dialog->removeFromParent();
        step();
    }
}

TEST_F(EndDialog, TheOpeningClosesTheActivityBeforeItsFirstFrameAndAnEmptyTablePaysTheFirstTier) {
    writeScrambledAsset("jsons/robotrank.txt", "[]");
    endedMatch("{}");
    // Created and added by hand instead of through open(), so no frame runs before the checks
    // below. They show that building the dialog is enough to close match 12 and move the manager
    // on to 13.
    UI_ActivityEndDialog* dialog = must(UI_ActivityEndDialog::create(1));
    scene()->addChild(dialog, kDialogZ);
    EXPECT_FALSE(manager()->getEndTips()) << "closed while it was built";
    EXPECT_EQ(manager()->getID(), 13);
    const std::vector<ARewardData> rewards = manager()->getAllRewardData();
    // One reward for the place by total and one for the place by best score.
    ASSERT_EQ(rewards.size(), 2u);
    for (const ARewardData& reward : rewards) {
        EXPECT_EQ(reward.getLvl(), 1) << "an empty table gives first place to the rewards";
    }
    step(0.35);
    EXPECT_NE(shownPicture(kHourglass), nullptr) << "and the hourglass to the dialog";
}

TEST_F(EndDialog, ClosingTellsTheHallBothEventsInOrderByEitherButton) {
    for (bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "close" : "OK");
        endedCollection(nullptr);
        open(0);
        // The set-up and the opening may post notifications of their own, so the case looks at
        // what is added after this count.
        const size_t before = notificationsPosted().size();
        ASSERT_TRUE(byClose ? tapPicture(UI_RES_CLOSE) : tap("OK"));
        // Nothing is added at the tap itself; the two events come once the closing animation has
        // run, in the order checked below.
        EXPECT_EQ(notificationsPosted().size(), before) << "after the close animation";
        step(0.5);
        EXPECT_EQ(onRunningScene<UI_ActivityEndDialog>(), nullptr);
        const std::vector<std::string> posted = notificationsPosted();
        ASSERT_EQ(posted.size(), before + 2);
        EXPECT_EQ(posted[before], EVENT_ACTIVITY_TIPSCAHNGE);
        EXPECT_EQ(posted[before + 1], "EVENT_ACTIVITY_DIALOG_CLOSE");
    }
    // The counts cover both passes: one close button and one OK, each with its own sound.
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 0u) << "no dialog sound of its own";
}

TEST_F(EndDialog, ACollectionShowsItsCompletedPostcardsOnePageEach) {
    std::vector<int> gap = won(34);
    // One lost level leaves its postcard incomplete, so two of the three remain. They take pages 0
    // and 1 without a blank page between them.
    gap[19] = 0;  // level 20
    endedCollection(&gap);
    UI_ActivityEndDialog* dialog = open(0);
    EXPECT_EQ(dialog->getPages(), 2);
    EXPECT_TRUE(screenShows("Event over"));
    EXPECT_TRUE(screenShows("Time's up"));
    EXPECT_TRUE(screenShows("The event has ended. These are your postcards."));
    EXPECT_NE(shownPicture("UI/activity/postcard/bian1.png"), nullptr);
    EXPECT_NE(shownPicture("UI/activity/res/2/bg1.png"), nullptr);
    EXPECT_EQ(dots(), (std::vector<float>{-30.0f, 30.0f})) << "two dots 60 apart";
    swipe(-9.0f);
    EXPECT_EQ(dialog->getPage(), 0) << "a short drag springs back";
    swipe(-500.0f);
    EXPECT_EQ(dialog->getPage(), 1) << "a long one moves one page";
    EXPECT_NE(shownPicture("UI/activity/postcard/bian2.png"), nullptr);
    swipe(-500.0f);
    EXPECT_EQ(dialog->getPage(), 1) << "none past the last";
}

// The collection is whole when all 34 levels are won or when there is no progress record. Ten
// flags that are all 1 do not make it whole: they complete the first postcard, as nine do, and the
// levels past the record do not count as won.
TEST_F(EndDialog, AWholeCollectionShowsThreePagesWithoutTimesUpAndOneWonNoneShowsOnePage) {
    const struct {
        const char* what;
        bool record;
        std::vector<int> flags;
        const char* title;
        const char* text;
        int pages;
        // Empty for one page, which shows no dots.
        std::vector<float> dots;
    } cases[] = {
        {"all 34 won",
         true,
         won(34),
         "Collection complete!",
         "You collected every postcard!",
         3,
         {-30.0f, 0.0f, 30.0f}},
        {"no progress record",
         false,
         {},
         "Collection complete!",
         "You collected every postcard!",
         3,
         {-30.0f, 0.0f, 30.0f}},
        {"only the first",
         true,
         won(9),
         "Event over",
         "The event has ended. These are your postcards.",
         1,
         {}},
        {"none won", true, won(0), "Event over", "The event has ended. These are your postcards.", 1, {}},
        {"a record of ten flags, all won",
         true,
         won(10, 10),
         "Event over",
         "The event has ended. These are your postcards.",
         1,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        endedCollection(c.record ? &c.flags : nullptr);
        UI_ActivityEndDialog* dialog = open(0);
        EXPECT_TRUE(screenShows(c.title)) << screen();
        EXPECT_TRUE(screenShows(c.text));
        // The heading goes with an unfinished collection, which has fewer than three pages.
        EXPECT_EQ(screenShows("Time's up"), c.pages < 3);
        EXPECT_EQ(dialog->getPages(), c.pages);
        EXPECT_EQ(dots(), c.dots);
        // The case is recognised by its description, so rewording "none won" in the table would
        // change what is expected here.
        const bool none = std::string(c.what) == "none won";
        EXPECT_EQ(shownPicture(kHourglass) != nullptr, none);
        EXPECT_EQ(shownPicture("UI/activity/postcard/bian1.png") != nullptr, !none);
        swipe(-500.0f);
        // With several pages even 500 units move just one page on; a single page stays where it
        // is.
        EXPECT_EQ(dialog->getPage(), c.pages > 1 ? 1 : 0) << "one page does not drag";
        dialog->removeFromParent();
        step();
    }
}

TEST_F(EndDialog, AMedalOfAPictureSetWithoutItsFolderLeavesTheHourglass) {
    std::string calendar = kMatchCalendar;
    const std::string set = "\"resId\": 99";
    // Match 12 is the one entry with a picture set. If the calendar's wording changes and the text
    // is not found, replace() throws std::out_of_range and the case ends there.
    calendar.replace(calendar.find(set), set.size(), "\"resId\": 42");
    endedMatch(table({1}, {1}), calendar);
    // Taken before the opening, so that earlier log lines do not count towards the missing
    // picture.
    const size_t errors = warningOrErrorLines();
    UI_ActivityEndDialog* dialog = open(1);
    EXPECT_EQ(dialog->getPlace(0), 1);
    EXPECT_TRUE(screenShows(kTopTen));
    const engine::Node* picture = must(shownPicture(kHourglass));
    // A medal is shown at 1.6, so 1.0 means that the medal's scale was not put on the hourglass.
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f) << "the old picture as it was";
    EXPECT_EQ(engine::ScreenText::findByPicture("UI/activity/res/42/huizhang_1.png"), nullptr);
    EXPECT_GE(warningOrErrorLines(), errors + 1) << "the missing picture is told";
}

}  // namespace
