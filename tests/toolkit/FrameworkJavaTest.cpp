// What the framework's scenes, buttons and pop-ups, the shortcut prompt and the brand badge ask of the
// Java side, and the timed cross-promotion interstitials of the base scene.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/QXAD.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Input.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ImageMenuItem.h"
#include "services/GameSharedService.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZT9923wSprite.h"
#include "toolkit/ZTAddShortcut.h"
#include "toolkit/ZTIAPScene.h"
#include "toolkit/ZTKeyPadScence.h"
#include "toolkit/ZTScrollView.h"
#include "toolkit/ZTScrollViewDelegate.h"

namespace {

using engine::Vec2;
using testsupport::GameFixture;

// Each test acts on a toolkit scene, button or pop-up and then looks for a method name among the
// Java calls that the harness has recorded. Reading the record with jvm::take also empties it, so
// a check covers just what happened since the read before it, and tests take once before acting to
// drop earlier calls. Several cases share one scene within a test, so none may leave behind what
// the next could mistake for its own.
class FrameworkJava : public GameFixture {
protected:
    void TearDown() override {
        // The shortcut case gives the shared service a node of its own scene. It is taken back
        // before the base teardown, so the service does not keep the node of a finished test.
        GameSharedService::getGameInstance()->setNotificationRootNode(nullptr);
        GameFixture::TearDown();
    }
    // The QXJni methods called since the last take.
    static std::vector<std::string> bridgeCalls() {
        std::vector<std::string> methods;
        // Calls to other classes are dropped here and, being taken, cannot be read afterwards.
        for (const jvm::JavaCall& call : jvm::take()) {
            if (call.cls == "QXJni") {
                methods.push_back(call.method);
            }
        }
        return methods;
    }
    static bool called(const std::vector<std::string>& calls, const std::string& method) {
        return std::find(calls.begin(), calls.end(), method) != calls.end();
    }
};

TEST_F(FrameworkJava, EachButtonAndKeyReachesItsJavaMethod) {
    const struct {
        const char* what;
        const char* method;
        std::function<void()> act;
    } cases[] = {
        {"back key", "showExitConfirmDlg",
         [this] {
             scene()->addChild(testsupport::must(ZTKeyPadScence::create()));
             pressBack();
         }},
        {"battery", "showAmpwellAlert",
         [this] {
             ZTIAPScene* store = testsupport::must(ZTIAPScene::create());
             scene()->addChild(store);
             engine::Layer* layer = engine::Layer::create();
             layer->setPosition(Vec2(375, 600));
             store->addChild(layer);
             store->addBatteryButton(layer);
             step(0.5);
             tapPicture("ui_battery_icon.png");
         }},
        {"privacy", "showPrivacyPolicy",
         [this] {
             ZTIAPScene* store = testsupport::must(ZTIAPScene::create());
             scene()->addChild(store);
             engine::Node* holder = engine::Node::create();
             holder->setPosition(Vec2(375, 600));
             store->addChild(holder);
             store->addPrivacyPolicyButton(holder);
             tapPicture("UI/PRIVACY.png");
         }},
        {"shortcut done", "addToScreen",
         [this] {
             engine::Node* root = engine::Node::create();
             scene()->addChild(root, 500);
             GameSharedService::getGameInstance()->setNotificationRootNode(root);
             ZTAddShortcut::showDialog(true);
             step(0.3);
             tapPicture("shortcut/ui_btn_1.png");
         }},
        {"badge", "open9923wUrl",
         [this] {
             ZT9923wSprite* badge = testsupport::must(ZT9923wSprite::create());
             badge->setPosition(Vec2(375, 600));
             scene()->addChild(badge);
             step(1.5);
             tapPicture("9923w/ui_start.png");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        jvm::take();
        c.act();
        // Read once and kept, because a second read would come back empty and the failure message
        // prints the list too.
        const std::vector<std::string> calls = bridgeCalls();
        EXPECT_TRUE(called(calls, c.method)) << testing::PrintToString(calls);
        // The widgets go before the next case, so that its tap cannot find a picture left by this
        // one.
        scene()->removeAllChildren();
        step();
    }
}

TEST_F(FrameworkJava, TheTimedMomentsAskForTheInterstitialByTheirSwitchesAndRates) {
    const struct {
        // A rate of 1 is enough for the tip and display moments, while the start and map ones stay
        // silent with it; map shows once its own switch is true as well, and tip stops when its
        // switch is false even at rate 1.
        const char* settings;
        bool tip, start, display, map;
    } cases[] = {
        {"{}", false, false, false, false},
        {R"({"APPCONFIG_S3_CB_TIP_RATE": 1, "APPCONFIG_S3_CB_START_RATE": 1,
             "APPCONFIG_S3_CB_DISPLAY_RATE": 1, "APPCONFIG_S3_CB_MAP_RATE": 1})",
         true, false, true, false},
        {R"({"APPCONFIG_S3_CB_TIP_RATE": 1, "APPCONFIG_S3_CB_TIP_SHOULD_SHOW": false,
             "APPCONFIG_S3_CB_MAP_RATE": 1, "APPCONFIG_S3_CB_MAP_SHOULD_SHOW": true})",
         false, false, false, true},
    };
    ZTIAPScene* store = testsupport::must(ZTIAPScene::create());
    scene()->addChild(store);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // The scene exists before the settings change, so the values must be read when a moment is
        // scheduled or fires, not when the scene is created.
        setGameSettings(c.settings);
        const struct {
            void (ZTIAPScene::*schedule)();
            bool shows;
        } moments[] = {{&ZTIAPScene::scheduleTipLayerCB, c.tip},
                       {&ZTIAPScene::scheduleStartSceneCB, c.start},
                       {&ZTIAPScene::scheduleDisplaySceneCB, c.display},
                       {&ZTIAPScene::scheduleMapSceneCB, c.map}};
        for (const auto& moment : moments) {
            jvm::take();
            (store->*moment.schedule)();
            step(0.28);
            EXPECT_FALSE(called(bridgeCalls(), "loadChartBoost")) << "not before its 0.3 s";
            // 0.28 + 0.04 = 0.32 s passes the 0.3 s mark. The check above emptied the record, so a
            // call found now was made in these last 0.04 s.
            step(0.04);
            EXPECT_EQ(called(bridgeCalls(), "loadChartBoost"), moment.shows);
        }
    }
}

// A grid of a single cell, whose empty callback is enough because the test leaves by the cancel
// button.
struct OneCell : ZTScrollViewDelegate {
    int numberOfCells(ZTScrollView*) override { return 1; }
    int numberOfColumns(ZTScrollView*) override { return 1; }
    engine::Size cellSize(ZTScrollView*) override { return engine::Size(200, 300); }
    engine::MenuItem* cellAtIndex(ZTScrollView*, int) override {
        return engine::ImageMenuItem::create("ui_choose.png", "ui_choose.png", engine::MenuCallback());
    }
    bool scrollViewWillClose() override { return true; }
};

TEST_F(FrameworkJava, TheProductGridPausesTheBannerAndBringsItBack) {
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "ad removal owned" : "no ad removal");
        jvm::answer("UnityIap", "isIAPNoAD", noAds ? "true" : "false");
        // Puts a banner up for the grid to pause; the take after it drops the calls made on the
        // way, so a showAD seen later comes from the grid.
        QXAD::showBanner(true, "banner_0");
        jvm::take();
        OneCell grid;
        ZTScrollView::showPopupScrollViewWithDelegate(&grid);
        // The banner is hidden with showAD(false, …).
        EXPECT_EQ(called(bridgeCalls(), "showAD"), !noAds);
        step(0.3);
        ASSERT_TRUE(tapPicture("ui_cancel.png"));
        // Closing calls showAD in both rounds, although with ad removal owned the opening made no
        // such call.
        EXPECT_TRUE(called(bridgeCalls(), "showAD")) << "the banner is resumed";
        // Lets the closing fade end while grid, a local of this round that the pop-up refers to,
        // still exists.
        step(0.35);
    }
}

}  // namespace
