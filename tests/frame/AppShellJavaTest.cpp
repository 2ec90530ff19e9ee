// The application's start-up tells the store which products remove ads and which is not consumed,
// then asks for the prices; every purchase the store reports afterwards reaches the credit.

#include "frame/AppShell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using jvm::JavaArgs;
using jvm::JavaCall;
using testsupport::GameFixture;

class AppShellStore : public GameFixture {};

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

}  // namespace
