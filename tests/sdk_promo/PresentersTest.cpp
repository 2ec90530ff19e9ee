// The presenters with the SDK loop stepped by hand: the banner's description rotation and its
// visibility rules, the start interstitial's delayed show, the should-show questions and the native
// presenter's base. Platform forms are stood in for by subclasses that record what they draw.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppScreenItem.h"
#include "sdk/core/Schedule.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/MoreShower.h"
#include "sdk/promo/NativeShower.h"
#include "sdk/promo/ScreenShower.h"

namespace {

using nimbo::AppBannerItem;
using nimbo::AppScreenItem;

// Moves the shared schedule on by hand, with no real time passing. A new timer uses its first
// update only to start and does not count the time in it, hence the tick(0.0f) before measured
// steps.
void tick(float seconds) {
    nimbo::Schedule::getInstance()->update(seconds);
}

// The lines it shows, and what it reports.
class RecordingBanner : public nimbo::BannerShower {
public:
    // The callbacks capture this, so the object must stay at its address while they are set; the
    // tests use it as a local and do not copy it.
    RecordingBanner() {
        setDidShowCallBack(
            [this](const AppBannerItem& item) { events.push_back("show " + item.getPackage()); });
        setDidHideCallBack(
            [this](const AppBannerItem& item) { events.push_back("hide " + item.getPackage()); });
    }
    void switchContent(const std::string& line) override { events.push_back(line); }

    // Lines and reports share one list, so a test can check their order against each other, not
    // just their number.
    std::vector<std::string> events;
};

AppBannerItem banner(const std::string& package, std::vector<std::string> lines, float interval) {
    AppBannerItem item;
    item.setPackage(package);
    item.setDescriptions(lines);
    item.setDescriptionInterval(interval);
    return item;
}

TEST(BannerShower, TheRotationTicksAtTheDescriptionIntervalRaisedToSixTenths) {
    // 0.3 is raised to 0.6, while zero, negative and NaN intervals mean no rotation instead of the
    // minimum. NaN compares false with every number, so raising it to a minimum and testing the
    // sign need care with the order of operands.
    const struct {
        float interval;
        float every;  // 0: no rotation at all
    } cases[] = {{0.3f, 0.6f}, {0.6f, 0.6f},  {5.0f, 5.0f},
                 {0.0f, 0.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        RecordingBanner shower;
        shower.setItem(banner("com.example.b", {"a", "b"}, c.interval));
        shower.show();
        // Drops what show() itself reported, so that only lines from the rotation are counted
        // below.
        shower.events.clear();
        tick(0.0f);  // starts the timer
        if (c.every == 0.0f) {
            tick(1000.0f);
            EXPECT_TRUE(shower.events.empty());
            continue;
        }
        // Stops 0.01 s short and then steps 0.02 s, so the check does not depend on float sums
        // hitting the interval exactly. For 0.6 the ticks end at 0.59, 0.61 and 1.21 s.
        tick(c.every - 0.01f);
        EXPECT_TRUE(shower.events.empty());
        tick(0.02f);
        EXPECT_EQ(shower.events, std::vector<std::string>{"b"});
        tick(c.every);
        EXPECT_EQ(shower.events, (std::vector<std::string>{"b", "a"}));
    }
}

TEST(BannerShower, LinesFollowOneTwoZeroAndANewItemStartsAgainAtOne) {
    // The rotation starts at index 1 and wraps round: three lines give 1, 2, 0, 1, a single line
    // repeats itself, and an empty list shows nothing.
    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> shown;  // after four ticks
    } cases[] = {
        {{"zero", "one", "two"}, {"one", "two", "zero", "one"}},
        {{"only"}, {"only", "only", "only", "only"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.size());
        RecordingBanner shower;
        shower.setItem(banner("com.example.b", c.lines, 2.0f));
        shower.show();
        shower.events.clear();
        tick(0.0f);
        for (int i = 0; i < 4; ++i) {
            tick(2.0f);
        }
        EXPECT_EQ(shower.events, c.shown);
    }

    RecordingBanner shower;
    shower.setItem(banner("com.example.b", {"zero", "one", "two"}, 2.0f));
    shower.show();
    tick(0.0f);
    tick(2.0f);
    tick(2.0f);
    shower.events.clear();
    // The two ticks before have shown "one" and "two", so "zero" would be next. A new item on a
    // visible banner is reported again and restarts both the index and the timer, which is why
    // tick(0.0f) is needed once more.
    shower.setItem(banner("com.example.c", {"zero", "one", "two"}, 2.0f));
    tick(0.0f);
    tick(2.0f);
    EXPECT_EQ(shower.events, (std::vector<std::string>{"show com.example.c", "one"}));
}

TEST(BannerShower, HidingKeepsOrDropsTheCallbacksAndAHiddenBannerOnlyStoresItsItem) {
    RecordingBanner shower;
    shower.setItem(banner("com.example.b", {"a", "b"}, 2.0f));
    EXPECT_TRUE(shower.events.empty()) << "hidden: the item is only stored";
    tick(0.0f);
    tick(10.0f);
    EXPECT_TRUE(shower.events.empty()) << "and no rotation runs";
    EXPECT_EQ(shower.getItem().getPackage(), "com.example.b");

    shower.show();
    // hide(false) keeps the callbacks, so the second show() is reported as well.
    shower.hide(false);
    shower.show();
    EXPECT_EQ(shower.events,
              (std::vector<std::string>{"show com.example.b", "hide com.example.b", "show com.example.b"}));
    EXPECT_TRUE(shower.isVisible());

    shower.events.clear();
    shower.hide(true);
    EXPECT_EQ(shower.events, std::vector<std::string>{"hide com.example.b"}) << "reported, then emptied";
    shower.events.clear();
    shower.show();
    // With the callbacks gone, show() adds nothing to the list, and the one event after the
    // interval comes from the rotation.
    tick(0.0f);
    tick(2.0f);
    EXPECT_EQ(shower.events, std::vector<std::string>{"b"}) << "no callbacks are left; the rotation runs";
    EXPECT_FALSE(shower.getDidShowCallBack());
    EXPECT_FALSE(shower.getDidClickCallBack());
    EXPECT_EQ(shower.getItem().getPackage(), "com.example.b") << "the item stays";

    // An item without a package is neither rotated nor reported.
    RecordingBanner empty;
    // The banner is made visible first, so it is the missing package and not the hidden state that
    // keeps the list empty.
    empty.show();
    empty.setItem(AppBannerItem());
    tick(0.0f);
    tick(10.0f);
    EXPECT_TRUE(empty.events.empty());
}

// What it shows, and when.
class RecordingScreen : public nimbo::ScreenShower {
public:
    // Reads the item at the moment of drawing, which lets a test see whether an item set after
    // show() is the one used.
    void doShow() override { shown.push_back(getAppScreenItem().getPackage()); }
    std::vector<std::string> shown;
};

AppScreenItem screen(const std::string& package, int frame, float delay) {
    AppScreenItem item;
    item.setPackage(package);
    item.setFrame(static_cast<nimbo::FrameType>(frame));
    item.setStartFullDelayTime(delay);
    return item;
}

TEST(ScreenShower, AStartFrameItemShowsOnceAfterItsDelayOnTheLoop) {
    // 0.0 selects small steps of 2.4 s and 0.1 s that end at the delay of 2.5 s. 10.0 selects one
    // long tick that passes the delay four times over and must still show once.
    for (float longTick : {0.0f, 10.0f}) {
        SCOPED_TRACE(longTick);
        RecordingScreen shower;
        shower.setAppScreenItem(screen("com.example.first", 4, 2.5f));
        shower.show();
        EXPECT_TRUE(shower.shown.empty());
        // The timer shows what is stored when it fires.
        shower.setAppScreenItem(screen("com.example.later", 4, 2.5f));
        tick(0.0f);
        if (longTick > 0.0f) {
            tick(longTick);
        } else {
            tick(2.4f);
            EXPECT_TRUE(shower.shown.empty());
            tick(0.1f);
        }
        EXPECT_EQ(shower.shown, std::vector<std::string>{"com.example.later"});
        tick(10.0f);
        EXPECT_EQ(shower.shown.size(), 1u) << "once";
    }

    // The delay needs both frame 4 and a delay above zero. Each of these items lacks one of the
    // two, so it is shown inside show(), with no tick.
    for (const AppScreenItem& now :
         {screen("com.example.nodelay", 4, 0.0f), screen("com.example.frame1", 1, 2.5f)}) {
        RecordingScreen shower;
        shower.setAppScreenItem(now);
        shower.show();
        EXPECT_EQ(shower.shown, std::vector<std::string>{now.getPackage()});
    }
}

TEST(ScreenShower, ASecondShowWithinTheDelayShowsOnceAtItsIntervalFromTheFirst) {
    RecordingScreen shower;
    shower.setAppScreenItem(screen("com.example.s", 4, 2.5f));
    shower.show();
    tick(0.0f);
    tick(1.0f);
    // The second show() changes the delay but not the start. The item is due 4.0 s after the first
    // show(): 1.0 + 2.9 is too early, and 0.1 more is enough. A restarted timer would wait until
    // 5.0 s, an unchanged one would fire at 2.5 s.
    shower.setAppScreenItem(screen("com.example.s", 4, 4.0f));
    shower.show();
    tick(2.9f);
    EXPECT_TRUE(shower.shown.empty()) << "3.9 s after the first show";
    tick(0.1f);
    EXPECT_EQ(shower.shown.size(), 1u);
    tick(10.0f);
    EXPECT_EQ(shower.shown.size(), 1u);
}

TEST(Presenters, AShouldShowQuestionWithoutACallbackAnswersFalse) {
    nimbo::ScreenShower* screenShower = nimbo::ScreenShower::getInstance();
    EXPECT_FALSE(screenShower->shouldShowApp(AppScreenItem()));
    screenShower->setShouldShowAppCallback(
        [](const AppScreenItem& item) { return item.getPackage() == "p"; });
    EXPECT_TRUE(screenShower->shouldShowApp(screen("p", 0, 0.0f)));
    EXPECT_FALSE(screenShower->shouldShowApp(screen("q", 0, 0.0f)));
    // The presenters are shared instances, so the callback is emptied again to keep it from
    // answering in later tests.
    screenShower->setShouldShowAppCallback({});

    nimbo::MoreShower* more = nimbo::MoreShower::getInstance();
    EXPECT_FALSE(more->shouldShowMore());
    more->setShouldShowMoreCallback([] { return true; });
    EXPECT_TRUE(more->shouldShowMore());
    more->setShouldShowMoreCallback({});
}

// The base's state, read as a platform form would.
class SeenNative : public nimbo::NativeShower {
public:
    // Reads the base's own members directly, because the test has to see the state that a derived
    // form would draw from.
    Frame frame() const { return frame_; }
    std::string package() const { return item_.getPackage(); }
};

TEST(NativeShower, TheBaseKeepsItsFrameAndDestroyEmptiesOnlyTheCallbacks) {
    // The base has no form of its own to create, so callers of build() must expect null.
    EXPECT_EQ(nimbo::NativeShower::build(), nullptr);
    SeenNative shower;
    EXPECT_EQ(shower.frame().x, 0.0f);
    EXPECT_EQ(shower.frame().y, 0.0f);
    EXPECT_EQ(shower.frame().width, 160.0f);
    EXPECT_EQ(shower.frame().height, 90.0f);
    nimbo::AppNativeItem item;
    item.setPackage("com.example.n");
    shower.setItem(item);
    shower.setToken("token");
    shower.setFrame(1.0f, 2.0f, 3.0f, 4.0f);
    // The callback does nothing but is not empty. Only because it is set can the checks after
    // destroy() show that it was removed.
    const auto callback = [](const nimbo::AppNativeItem&) {};
    shower.setDidShowCallBack(callback);
    shower.setDidHideCallBack(callback);
    shower.setDidClickCallBack(callback);
    shower.destroy();
    EXPECT_FALSE(shower.getDidShowCallBack());
    EXPECT_FALSE(shower.getDidHideCallBack());
    EXPECT_FALSE(shower.getDidClickCallBack());
    // Token, item and frame outlive destroy(), so code that uses the object again finds the old
    // values until it sets new ones.
    EXPECT_EQ(shower.getToken(), "token");
    EXPECT_EQ(shower.package(), "com.example.n");
    EXPECT_EQ(shower.frame().width, 3.0f);
}

}  // namespace
