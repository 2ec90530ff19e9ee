// The plugin and spread façades against the Java stand-ins: the receivers of Java results, the
// notification calls, the A/B code and the answers the façade derives from Java's.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/QXPlugin.h"
#include "bridge/QXSpread.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using jvm::JavaArgs;

// Drives the plugin and spread façades and compares what they send to Java with lists of expected
// calls. Call keeps only the method and arguments of a recorded Java call, so its class, signature
// and thread take no part in a comparison. A test usually sets Java's answers first, then calls
// the façade and reads the record through javaCalls() or jvm::take(). Results coming from Java are
// imitated by calling the façade's receiving methods directly. The last two tests hand a View to
// the Director, because their answers depend on its scale and safe area.
struct Call {
    std::string method;
    JavaArgs args;
    bool operator==(const Call& o) const { return method == o.method && args == o.args; }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Call. A
// failed comparison then shows text such as vibrate(20, 3) instead of raw bytes.
void PrintTo(const Call& c, std::ostream* os) {
    *os << c.method << "(";
    for (size_t i = 0; i < c.args.size(); ++i) {
        *os << (i ? ", " : "") << c.args[i];
    }
    *os << ")";
}

// Taking the calls also empties the record, which lets each row of a table compare only the calls
// it made itself.
std::vector<Call> javaCalls() {
    std::vector<Call> out;
    for (const jvm::JavaCall& c : jvm::take()) {
        out.push_back(Call{c.method, c.args});
    }
    return out;
}

TEST(PluginFacade, NotificationAnswerReachesItsReceiverOnceAndAReceiverMayAskAgain) {
    std::vector<std::string> got;
    QXPlugin::queryNotificationSetting([&got](bool enabled) {
        got.push_back(enabled ? "first:on" : "first:off");
        // Asking again from inside the answer installs the next receiver.
        QXPlugin::queryNotificationSetting(
            [&got](bool on) { got.push_back(on ? "second:on" : "second:off"); });
    });
    // Three answers meet two receivers. The first runs "first:on", which installs the second
    // receiver; the next gives "second:off"; the last finds none and adds nothing. The slot has to
    // be emptied before its receiver runs, since emptying it afterwards would lose the one
    // installed from inside.
    QXPlugin::onQueryNotificatonSetting(true);
    QXPlugin::onQueryNotificatonSetting(false);
    QXPlugin::onQueryNotificatonSetting(true);
    EXPECT_EQ(got, (std::vector<std::string>{"first:on", "second:off"}));
    EXPECT_EQ(javaCalls(),
              (std::vector<Call>{{"queryNotificationSetting", {}}, {"queryNotificationSetting", {}}}));
}

TEST(PluginFacade, DataReceiverStaysUntilItsOwnerEmptiesItEvenFromInsideItself) {
    // With no receiver set, an update and a remote config result must pass without effect.
    QXPlugin::onDataDidUpdate("ignored", "no receiver");
    QXPlugin::onRemoteConfig(true);
    std::vector<std::string> got;
    std::string owner = "the analytics model";
    QXPlugin::sDataDidUpdateCallback = [&got, owner](const std::string& key, const std::string& value) {
        if (key == "attribution") {
            // Emptying the slot here would destroy the running closure if the façade called it in
            // place. The line below still reads owner, which lives inside the closure, so the
            // façade has to keep the closure alive until it returns.
            QXPlugin::sDataDidUpdateCallback = nullptr;
        }
        got.push_back(owner + ":" + key + "=" + value);
    };
    QXPlugin::onDataDidUpdate("a", "1");
    QXPlugin::onDataDidUpdate("attribution", "{}");
    // The slot is empty by now, so this update leaves no trace in got.
    QXPlugin::onDataDidUpdate("b", "2");
    EXPECT_EQ(got,
              (std::vector<std::string>{"the analytics model:a=1", "the analytics model:attribution={}"}));
}

TEST(PluginFacade, NotificationOperationsPassTheEmptyTextAndTheirIdsAsJavaExpects) {
    struct Case {
        const char* name;
        std::function<void()> operation;
        std::vector<Call> expected;
    };
    // The "never sent" text does not reach Java, which gets an empty text in its place. Setting a
    // local notification first cancels the same id, here 11010. The repeating start time
    // 1700000000000 needs 64 bits and must arrive whole. An empty expected list means that Java is
    // not called, as for vibrate(0).
    const std::vector<Case> cases = {
        {"a local notification replaces the pending one",
         [] { QXSpread::setLocalNotification("come back", 3600, "never sent", 11010); },
         {{"cancelNotificationNew", {11010}}, {"setNotificationNew", {"come back", "", 3600, 11010}}}},
        {"weekly",
         [] { QXSpread::setWeekNotification("weekend", "never sent", 7, 20, 30, 12001); },
         {{"setWeekNotification", {"weekend", "", 7, 20, 30, 12001}}}},
        {"repeating",
         [] { QXSpread::setRepeatingNotification("daily", "never sent", 86400, 1700000000000LL, 5); },
         {{"setRepeatingNotification", {"daily", "", 86400, 1700000000000LL, 5}}}},
        {"bonus ids in order",
         [] { QXSpread::cancelBonusNotification(); },
         {{"cancelNotificationNew", {1}}, {"cancelNotificationNew", {2}}, {"cancelNotificationNew", {3}}}},
        {"a null package is the app's own page",
         [] { QXPlugin::gotoAppStore(nullptr); },
         {{"gotoAppStore", {""}}}},
        {"a vibration shorter than a millisecond", [] { QXPlugin::vibrate(0); }, {}},
        {"a vibration drops its duration", [] { QXPlugin::vibrate(40); }, {{"vibrate", {}}}},
        {"patterned vibration", [] { QXPlugin::vibrate(20, 3); }, {{"vibrate", {20, 3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.operation();
        EXPECT_EQ(javaCalls(), c.expected);
    }
}

TEST(PluginFacade, AbCodeIsKeptForTheSameAppVersionAndResetForANewOne) {
    struct Case {
        const char* name;
        bool undefined;
        int appVersion;
        int storedVersion;
        JavaArgs update;
    };
    // The update column holds the code and version sent to updateCode. Version 12 against a stored
    // 12 keeps the code, giving {5, 12}; version 13 against 12 resets it and records the new
    // version, giving {0, 13}. An undefined test sends {0, 0} although the versions match.
    const std::vector<Case> cases = {
        {"undefined", true, 12, 12, {0, 0}},
        {"same version", false, 12, 12, {5, 12}},
        {"new version", false, 13, 12, {0, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers are given as JSON text, so a bool or number stands bare while a string carries
        // its own quotes, as in the store name test.
        jvm::answer("ABTest", "isUndefined", c.undefined ? "true" : "false");
        jvm::answer("QXJni", "getAppVersionCode", std::to_string(c.appVersion));
        jvm::answer("ABTest", "getVersionCode", std::to_string(c.storedVersion));
        jvm::answer("ABTest", "getCode", "5");
        EXPECT_EQ(QXPlugin::getAndSetABCode(), 5);
        std::vector<jvm::JavaCall> updates = jvm::callsOf(jvm::take(), "ABTest", "updateCode");
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_EQ(updates[0].args, c.update);
    }
}

TEST(PluginFacade, StoreNameIsAskedUntilJavaKnowsItThenKept) {
    // The one-time answer is used up first, and being empty it is not kept. isAmazon() therefore
    // asks again and gets "amazon"; the last question is answered from the kept name, which makes
    // two Java calls for three questions.
    jvm::answerOnce("QXJni", "getAppStoreName", "\"\"");
    jvm::answer("QXJni", "getAppStoreName", "\"amazon\"");
    EXPECT_EQ(QXPlugin::getAppStoreName(), "");
    EXPECT_TRUE(QXPlugin::isAmazon());
    EXPECT_EQ(QXPlugin::getAppStoreName(), "amazon");
    EXPECT_EQ(jvm::callsOf(jvm::take(), "QXJni", "getAppStoreName").size(), 2u);
}

TEST(PluginFacade, SafeAreaBottomIsDividedByTheViewScaleOnlyWhenThereIsOne) {
    engine::View* view = engine::View::create("test");
    view->setDesignResolutionSize(2160.0f, 3840.0f, engine::View::Policy::ShowAll);
    engine::Director::getInstance()->setView(view);
    jvm::answer("QXJni", "getSafeAreaBottom", "90");
    // Passing true divides by the view's scale: 90 / 0.5 = 180. Passing false returns Java's
    // number unchanged.
    EXPECT_EQ(QXPlugin::getSafeAreaBottom(true), 180.0f);
    EXPECT_EQ(QXPlugin::getSafeAreaBottom(false), 90.0f);
    jvm::answer("QXJni", "getSafeAreaBottom", "0");
    EXPECT_EQ(QXPlugin::getSafeAreaBottom(true), 0.0f);
}

TEST(PluginFacade, CutOutIsASafeAreaNarrowerOrLowerThanTheWindow) {
    engine::View* view = engine::View::create("test");
    view->setDesignResolutionSize(750.0f, 1334.0f, engine::View::Policy::ShowAll);
    engine::Director::getInstance()->setView(view);
    EXPECT_FALSE(QXPlugin::isIphoneX());
    // The area keeps the full width of 750 but starts at 40 and is 1254 high, leaving 1334 - 40 -
    // 1254 = 40 at the far edge. The height and origin alone must be enough to report a cut-out.
    view->setSafeAreaRect(engine::Rect(0.0f, 40.0f, 750.0f, 1254.0f));
    EXPECT_TRUE(QXPlugin::isIphoneX());
    // Passing true converts design units to pixels, each axis with its own scale.
    engine::Rect pixels = QXPlugin::getSafetyArea(true);
    EXPECT_FLOAT_EQ(pixels.origin.y, 40.0f * view->getScaleY());
    EXPECT_FLOAT_EQ(pixels.size.width, 750.0f * view->getScaleX());
}

}  // namespace
