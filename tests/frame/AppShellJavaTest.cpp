// The application's start-up against the Java side: one trace of its Java calls and log lines finds
// its effects in their fixed order, and the remote requests it starts reach the loopback server; the
// store is told which products remove ads and which is not consumed, then asked for the prices, and
// every purchase the store reports afterwards reaches the credit; a back press from a Java thread
// toggles the exit layer.

#include "frame/AppShell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "hall/UI_ExitLayer.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using jvm::JavaArgs;
using jvm::JavaCall;
using testsupport::GameFixture;

class AppShellStore : public GameFixture {};

// The lines of the trace, in order: the stand-ins print every Java call as it is made and the engine's
// log echoes its lines, both to the standard error, so one capture interleaves them as they happened.
std::vector<std::string> traceOfLaunch(AppShell& app) {
    jvm::callStaticVoid("puzzle/harness/Calls", "setTrace", "(Z)V", {true});
    engine::Log::setEcho(true);
    testing::internal::CaptureStderr();
    const bool launched = app.applicationDidFinishLaunching();
    const std::string text = testing::internal::GetCapturedStderr();
    jvm::callStaticVoid("puzzle/harness/Calls", "setTrace", "(Z)V", {false});
    EXPECT_TRUE(launched);
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// The index of the first line at or after `from` that holds the text; the trace's size when none does.
size_t findFrom(const std::vector<std::string>& lines, size_t from, const std::string& text) {
    while (from < lines.size() && lines[from].find(text) == std::string::npos) {
        ++from;
    }
    return from;
}

TEST_F(AppShellStore, TheStartUpRunsInItsFixedOrderAndReachesTheServers) {
    loopback::Server& server = sdktest::server();
    server.installCannedDefaults();
    AppShell app;
    const std::vector<std::string> trace = traceOfLaunch(app);
    // Each effect after the one before it, with the start-up step that makes it.
    const std::vector<std::string> order = {
        "UnityIap.isIAPNoAD",                        // the interstitial pre-cache
        "UnityIap.setNoAd[\"kolibo.coin1\",false]",  // what the store must know of the products
        "UnityIap.setNoAd[\"kolibo.coin2\",true]",
        "UnityIap.setNoAd[\"kolibo.coin6\",true]",
        "UnityIap.setNoAd[\"kolibo.funpack\",true]",
        "UnityIap.setNoAd[\"kolibo.noad\",true]",
        "UnityIap.setNonConsumableSku[\"kolibo.noad\"]",
        "UnityIap.validate[",            // the price query
        "TA.setSuperProperties",         // the loading scene's launch count
        "QXJni.showAD[false",            // the loading scene hides the banner
        "QXJni.cancelNotificationNew",   // the local notifications start
        "UnityAdjust.adjustTrackEvent",  // the attribution's launch events
    };
    size_t at = 0;
    for (const std::string& effect : order) {
        const size_t found = findFrom(trace, at, effect);
        ASSERT_LT(found, trace.size()) << "no " << effect << " after line " << at << " of the trace:\n"
                                       << ::testing::PrintToString(trace);
        at = found + 1;
    }
    // The launch event waits 2.0 s.
    EXPECT_TRUE(
        engine::Director::getInstance()->getScheduler()->isScheduled("TA_APP_LAUNCH", TAData::getInstance()));
    // The configuration, the server time and the statistics reach their servers, from the SDK's loop.
    EXPECT_TRUE(sdktest::pumpUntil([&] {
        return server.count("GET", "/pellumres/projconfig2/com.pellum.number_puzzle/1.0.0.json") > 0;
    }));
    EXPECT_TRUE(sdktest::pumpUntil([&] {
        return server.count("GET", "/rest/api3.do") + server.count("GET", "//ajax/queryServerData.html") +
                   server.count("POST", "/config/get_time") >
               0;
    }));
    EXPECT_TRUE(sdktest::pumpUntil([&] { return server.count("POST", "/sta/batch2") > 0; }))
        << server.requests().size() << " requests";
}

TEST_F(AppShellStore, TheStartUpDeclaresTheProductsInOrderThenAsksForThePrices) {
    AppShell app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    std::vector<std::string> declared;
    for (const JavaCall& call : jvm::take()) {
        if (call.cls != "UnityIap") {
            continue;
        }
        std::string line = call.method;
        for (const jvm::JavaValue& arg : call.args) {
            line +=
                " " + (arg.kind() == jvm::JavaValue::Kind::Bool ? std::string(arg.asBool() ? "true" : "false")
                                                                : arg.text());
        }
        declared.push_back(line);
    }
    EXPECT_EQ(declared, (std::vector<std::string>{
                            // The interstitial pre-cache asks first whether ads are removed.
                            "isIAPNoAD",
                            "setNoAd kolibo.coin1 false",
                            "setNoAd kolibo.coin2 true",
                            "setNoAd kolibo.coin3 true",
                            "setNoAd kolibo.coin4 true",
                            "setNoAd kolibo.coin5 true",
                            "setNoAd kolibo.coin6 true",
                            "setNoAd kolibo.funpack true",
                            "setNoAd kolibo.noad true",
                            "setNonConsumableSku kolibo.noad",
                            "validate kolibo.coin1|kolibo.coin2|kolibo.coin3|kolibo.coin4|kolibo.coin5|"
                            "kolibo.coin6|kolibo.funpack|kolibo.noad",
                        }));

    jvm::fire("UnityMessenger", "onProductPurchaseSucceededN",
              {R"({"productId":"kolibo.coin2","purchaseTime":1707912000000})"});
    jvm::drainJava();
    step();
    EXPECT_EQ(data()->getCurrentCoins(), 6300);
}

TEST_F(AppShellStore, AJavaBackPressOpensTheExitLayerATenthOfASecondLater) {
    AppShell app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    step();
    jvm::fire("UnityMessenger", "onBackPressedN");
    jvm::drainJava();
    step(0.05);
    EXPECT_EQ(UI_ExitLayer::instance, nullptr);
    step(0.07);
    ASSERT_NE(UI_ExitLayer::instance, nullptr);
    EXPECT_EQ(UI_ExitLayer::instance->getLocalZOrder(), 594);
    jvm::fire("UnityMessenger", "onBackPressedN");
    jvm::drainJava();
    step(0.12);
    EXPECT_EQ(UI_ExitLayer::instance, nullptr);
}

}  // namespace
