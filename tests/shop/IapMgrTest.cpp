// The price table of the purchase manager across starts: the defaults of a fresh install, and a list
// from the store that replaces them for this start and the next.

#include "shop/IapMgr.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;
using Prices = std::map<std::string, std::string>;

class PriceTable : public GameFixture {};

TEST_F(PriceTable, AFreshInstallShowsTheEightDefaultPrices) {
    EXPECT_EQ(IapMgr::GetAllIapPrices(), (Prices{{"kolibo.coin1", "$1.99"},
                                                 {"kolibo.coin2", "$5.99"},
                                                 {"kolibo.coin3", "$9.99"},
                                                 {"kolibo.coin4", "$19.99"},
                                                 {"kolibo.coin5", "$39.99"},
                                                 {"kolibo.coin6", "$59.99"},
                                                 {"kolibo.funpack", "$2.99"},
                                                 {"kolibo.noad", "$4.99"}}));
    EXPECT_EQ(ZTUtilities::getIapPrice("kolibo.noad"), "$4.99");
    EXPECT_EQ(ZTUtilities::getIapPrice("kolibo.coin7"), "");
}

TEST_F(PriceTable, AOneProductListReplacesTheWholeTableAndIsThereAfterARestart) {
    IapMgr::GetAllIapPrices();
    IapMgr::onValidateProductDidSucceed(R"({"kolibo.coin1":"1,99 €"})");
    EXPECT_EQ(IapMgr::GetAllIapPrices(), (Prices{{"kolibo.coin1", "1,99 €"}}));

    // A kill, then the next start: the table is read again from the store.
    store()->reloadAfterKill();
    IapMgr::sAllIapPrices.clear();
    EXPECT_EQ(IapMgr::GetAllIapPrices(), (Prices{{"kolibo.coin1", "1,99 €"}}));
}

}  // namespace
