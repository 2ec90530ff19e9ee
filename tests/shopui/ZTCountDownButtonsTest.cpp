// The shop's side buttons: the free-video button's offer and its rest after a video on the game clock,
// refreshed every second; the flip button's badge and its slides and pops in and out.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "sdk/stats/Sta.h"
#include "shopui/ZTCountDownFlip.h"
#include "shopui/ZTCountDownFreeVideo.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UI_Creator.h"

namespace {

using testsupport::GameFixture;

// Puts the shop's side buttons into the running scene and reads their look back from their texts
// and from the tree dump. For the free-video button the game clock decides whether it rests, but
// the display changes only at its next refresh, so a test moves the clock and then steps a little
// over a second. The flip button is tested for its badge and for its moves, which are over after
// 0.45 and ignore a new order while one is running.
class FreeVideoButton : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setClock(kValentine);
    }
    ZTCountDownFreeVideo* make(bool inPropBar = true) {
        // The callback counts taps in this fixture, which therefore has to outlive the button. The
        // last argument chooses between the button of the bar and that of the hall.
        auto* button = static_cast<ZTCountDownFreeVideo*>(UI_Creator::createCountDownFreeVideo(
            nullptr, [this](engine::Ref*, engine::ControlEvent) { ++taps_; },
            engine::ControlEvent::TouchUpInside, inPropBar));
        button->setPosition(engine::Vec2(300.0f, 600.0f));
        scene()->addChild(button);
        step();
        return button;
    }
    // What it shows: the offer, or the time left.
    static std::string shows(ZTCountDownFreeVideo* button) {
        if (engine::ScreenText::findByText("+100", button)) {
            return "+100";
        }
        if (engine::Node* time =
                engine::ScreenText::findByText(":", button, engine::ScreenText::Match::Contains)) {
            return time->describeText();
        }
        // Returning the whole tree makes a failed comparison print what the button really holds.
        return "nothing:\n" + engine::ScreenText::dumpTree(button);
    }
    static std::string iconAnimation(ZTCountDownFreeVideo* button) {
        const std::string tree = engine::ScreenText::dumpTree(button);
        const size_t at = tree.find("track0=\"");
        // Skips the 8 characters of track0=" and takes everything up to the closing quote, so
        // track0="shipin1" gives shipin1. Without a track the result is empty.
        return at == std::string::npos ? std::string() : tree.substr(at + 8, tree.find('"', at + 8) - at - 8);
    }
    int taps_ = 0;
};

TEST_F(FreeVideoButton, APastOrUnsetNextTimeOffersTheVideoAtOnce) {
    // The third value is the boundary: a next time equal to the clock already counts as reached.
    for (double next : {0.0, kValentine - 1.0, kValentine}) {
        SCOPED_TRACE(next);
        data()->setFreePlayVideoNextTime(next);
        ZTCountDownFreeVideo* button = make();
        EXPECT_EQ(shows(button), "+100");
        EXPECT_TRUE(button->isButtonEnable());
        EXPECT_FALSE(button->isCountingDown());
        button->removeFromParent();
    }
}

TEST_F(FreeVideoButton, AWatchedVideoRestsTheButtonForTheConfiguredTime) {
    const struct {
        const char* settings;
        const char* shown;
        // In seconds. The first case has no setting and shows the default of 120.
        double rest;
    } cases[] = {{"", "02:00", 120},
                 {R"({"08_VideoCountDownTime":300})", "05:00", 300},
                 {R"({"08_VideoCountDownTime":3600})", "01:00:00", 3600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        setGameSettings(c.settings);
        // Clears the time stored by the case before, so that the new button starts with the offer.
        data()->setFreePlayVideoNextTime(0);
        ZTCountDownFreeVideo* button = make();
        button->playVideoFinsh();
        EXPECT_EQ(shows(button), c.shown);
        EXPECT_FALSE(button->isButtonEnable());
        EXPECT_TRUE(button->isCountingDown());
        EXPECT_EQ(data()->getFreePlayVideoNextTime(), nimbo::Sta::getTimeSinceEpoch() + c.rest);
        // The middle of the button, turned into world coordinates because taps are given in those.
        tap(button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f)));
        EXPECT_EQ(taps_, 0) << "resting, it takes no tap";
        // The display follows the clock within a second, and the offer is back within a second of the end.
        advanceClock(c.rest - 1.0);
        // In the 120 second case the clock has moved by 119, which leaves 1. The step is slightly
        // longer than a second so that a refresh is sure to fall into it.
        step(1.05);
        EXPECT_EQ(shows(button), "00:01");
        advanceClock(1.0);
        step(1.05);
        EXPECT_EQ(shows(button), "+100");
        EXPECT_TRUE(button->isButtonEnable());
        button->removeFromParent();
    }
}

TEST_F(FreeVideoButton, NoRestConfiguredEndsTheRestAtOnce) {
    // With a rest of 0 the next time is the present moment, which already counts as reached, so
    // the offer is back without any step.
    setGameSettings(R"({"08_VideoCountDownTime":0})");
    ZTCountDownFreeVideo* button = make();
    button->playVideoFinsh();
    EXPECT_EQ(shows(button), "+100");
    EXPECT_TRUE(button->isButtonEnable());
}

TEST_F(FreeVideoButton, TheBarsIconPlaysOnlyOnAChangeAndTheHallsReplaysNowAndThen) {
    ZTCountDownFreeVideo* bar = make(true);
    ZTCountDownFreeVideo* hall = make(false);
    EXPECT_EQ(iconAnimation(bar), "shipin1");
    // Long enough for the hall's icon to replay its action at least once, while the bar's icon
    // must keep the animation it had.
    step(12.0);
    EXPECT_EQ(iconAnimation(bar), "shipin1") << "a stopped icon stays still";
    EXPECT_EQ(iconAnimation(hall), "shipin2") << "the hall's icon replays its action";
    // Both buttons now rest and change to the same animation. The hall's icon must then stop its
    // replays as well.
    bar->playVideoFinsh();
    hall->playVideoFinsh();
    EXPECT_EQ(iconAnimation(bar), "shipin3");
    step(12.0);
    EXPECT_EQ(iconAnimation(hall), "shipin3") << "resting, the icon stays still";
}

class FlipButton : public GameFixture {
protected:
    static std::string badge(ZTCountDownFlip* button) {
        const std::string tree = engine::ScreenText::dumpTree(button);
        const size_t at = tree.find("tex=\"UI/common/hong");
        // Skips the 5 characters of tex=" and returns the picture's path up to the closing quote,
        // or an empty string when there is no badge picture.
        return at == std::string::npos ? std::string() : tree.substr(at + 5, tree.find('"', at + 5) - at - 5);
    }
    // The position is set before the button joins the scene. For a side bar it is the place from
    // which the first move starts.
    ZTCountDownFlip* add(engine::Node* made, const engine::Vec2& at) {
        auto* button = static_cast<ZTCountDownFlip*>(made);
        button->setPosition(at);
        scene()->addChild(button);
        return button;
    }
    static engine::Node* fromLeft(bool sideBar) {
        return UI_Creator::createZTCountDownFlip(nullptr, nullptr, engine::ControlEvent::TouchUpInside,
                                                 sideBar);
    }
};

TEST_F(FlipButton, TheBadgeShowsTheFlipsLeftAndKeepsItsPictureForACountWithout) {
    ZTCountDownFlip* button = add(fromLeft(true), engine::Vec2(0.0f, 400.0f));
    EXPECT_EQ(badge(button), "UI/common/hong3.png") << "three a day unless set";
    // The order matters: 1 has a picture of its own, and 0, 99 and -4 have none and must leave
    // that one standing.
    for (int left : {1, 0, 99, -4}) {
        SCOPED_TRACE(left);
        data()->setFlipInterTodayLastTimes(left);
        button->playInterFinsh();
        EXPECT_EQ(badge(button), "UI/common/hong1.png");
    }
}

TEST_F(FlipButton, ASideBarSlidesInFromItsEdgeAndAMoveUnderWayIgnoresTheNext) {
    const float window = engine::Director::getInstance()->getWinSize().width;
    const struct {
        const char* what;
        bool left;
        float outside;
        float edge;
    } cases[] = {{"left", true, -50.0f, 0.0f}, {"right", false, window + 50.0f, window}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The helper gives the left-hand button, so the right-hand one is created directly.
        ZTCountDownFlip* button = add(
            c.left
                ? fromLeft(true)
                : ZTCountDownFlip::create(nullptr, nullptr, engine::ControlEvent::TouchUpInside, false, true),
            engine::Vec2(c.outside, 400.0f));
        const float width = button->getContentSize().width;
        button->moveInOut(true);
        // The move begins by placing the button 1.2 widths beyond its edge, wherever it was
        // before. With a width of 100 and a window of 750 that is -120 on the left and 870 on the
        // right.
        EXPECT_FLOAT_EQ(button->getPosition().x, c.left ? -1.2f * width : window + 1.2f * width);
        step(0.2);
        button->moveInOut(false);  // under way: ignored
        // Makes 0.45 in all since the move in began. Had the order to move out been taken, the
        // button would not be resting at its edge now.
        step(0.25);
        EXPECT_FLOAT_EQ(button->getPosition().x, c.edge);
        EXPECT_FALSE(button->isMoving());
        // Already in: nothing moves, and it is ready for the next move.
        button->moveInOut(true);
        EXPECT_FALSE(button->isMoving());
        button->moveInOut(false);
        step(0.45);
        EXPECT_FLOAT_EQ(button->getPosition().x, c.left ? -1.2f * width : window + 1.2f * width);
        button->removeFromParent();
    }
}

TEST_F(FlipButton, WithoutASideBarItPopsInAndIsHiddenOnceOut) {
    ZTCountDownFlip* button = add(fromLeft(false), engine::Vec2(300.0f, 400.0f));
    button->moveInOut(true);
    // The move sets the scale to 0 at once, so the button does not flash at full size before it
    // grows.
    EXPECT_FLOAT_EQ(button->getScale(), 0.0f);
    step(0.45);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_TRUE(button->isVisible());
    button->moveInOut(false);
    step(0.2);
    // It has to stay visible while it shrinks. Only the end of the move hides it, as the next step
    // shows.
    EXPECT_TRUE(button->isVisible());
    step(0.25);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isMoving());
}

}  // namespace
