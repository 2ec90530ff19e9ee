// The local custom interstitial against the loopback server, with the device clock set by hand and
// the real Java store: loading, the cycles and their weights, installed apps, and the refresh with
// its tag, its retries and a write cut short.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/config/LocalCBItem.h"
#include "sdk/core/AtomicFile.h"
#include "sdk/core/Clock.h"
#include "sdk/promo/DownloadManager.h"
#include "sdk/promo/LocalCBManager.h"
#include "tests/sdk_promo_jvm/PromoTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using configtest::advance;
using configtest::pump;
using configtest::stored;
using nimbo::LocalCBItem;
using nimbo::LocalCBManager;
using promotest::imageUrl;

constexpr std::int64_t kStart = 1700000000;

// One entry of the list: package "com.example.<key>", image "/img/<key>.png".
std::string entry(int id, const std::string& key) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + key +
           R"(","description":"","weight":9,)"
           R"("bundleId":"com.example.)" +
           key + R"(","imageURL":")" + imageUrl(key) + R"(","storeURL":"https://store/)" + key + "\"}";
}

std::string list(const std::vector<std::string>& keys) {
    std::string text = "[";
    int id = 0;
    for (const std::string& key : keys) {
        if (id > 0) {
            text += ",";
        }
        text += entry(++id, key);
    }
    return text + "]";
}

class LocalList : public promotest::PromoTest {
protected:
    void SetUp() override {
        promotest::PromoTest::SetUp();
        nimbo::Clock::setDeviceSource([this] { return now_; });
    }
    void TearDown() override {
        promotest::PromoTest::TearDown();
        nimbo::Clock::setDeviceSource({});
    }

    LocalCBManager* manager() { return LocalCBManager::getInstance(); }

    // The list's images are in.
    void imagesReady(const std::vector<std::string>& keys) {
        ASSERT_TRUE(pump([&keys] {
            for (const std::string& key : keys) {
                LocalCBItem item;
                item.setPackage("com.example." + key);
                item.setImageURL(imageUrl(key));
                if (!nimbo::DownloadManager<LocalCBItem>::getInstance()->getAppIsDownloaded(item)) {
                    return false;
                }
            }
            return true;
        }));
    }

    // The entries offered in turn, each reported shown, until one comes again (a new cycle) or
    // none is left.
    std::vector<LocalCBItem> cycle() {
        std::vector<LocalCBItem> offered;
        for (LocalCBItem item = manager()->getLocalCBItem(); item.getTheId() != -1 && offered.size() < 10;
             item = manager()->getLocalCBItem()) {
            for (const LocalCBItem& earlier : offered) {
                if (earlier.getPackage() == item.getPackage()) {
                    return offered;
                }
            }
            offered.push_back(item);
            manager()->setLocalCBIsPresented(item);
        }
        return offered;
    }

    static std::vector<std::string> names(const std::vector<LocalCBItem>& items) {
        std::vector<std::string> out;
        for (const LocalCBItem& item : items) {
            out.push_back(item.getName() + ":" + std::to_string(item.getWeight()));
        }
        return out;
    }

    std::int64_t now_ = kStart;
};

TEST_F(LocalList, WithoutAnyListFileNothingIsOfferedAndTheDownloaderIsLeftAlone) {
    packageAssets({});
    const LocalCBItem item = manager()->getLocalCBItem();
    EXPECT_EQ(item.getTheId(), -1);
    manager()->setLocalCBIsPresented(item);
    EXPECT_FALSE(manager()->getLocalCBIsShowed(item));
    EXPECT_EQ(nimbo::DownloadManager<LocalCBItem>::getInstance()->getCache(), 0);
}

TEST_F(LocalList, APackagedListIsDealtAPermutationOfWeightsAndEveryImageIsAskedAtOnce) {
    packageAssets({{"Configs/JSON/ccbconfig.json", list({"a", "b", "c"})}});
    EXPECT_EQ(manager()->getLocalCBItem().getTheId(), -1) << "no image is in yet";
    nimbo::DownloadManager<LocalCBItem>* downloads = nimbo::DownloadManager<LocalCBItem>::getInstance();
    EXPECT_EQ(downloads->getCache(), 65535);
    imagesReady({"a", "b", "c"});
    EXPECT_EQ(server().requests().size(), 3u);
    const std::vector<LocalCBItem> offered = cycle();
    ASSERT_EQ(offered.size(), 3u);
    std::vector<int> weights;
    for (const LocalCBItem& item : offered) {
        weights.push_back(item.getWeight());
        EXPECT_GT(item.getTag(), kStart);
    }
    EXPECT_EQ(weights, (std::vector<int>{2, 1, 0})) << "offered highest weight first";
}

TEST_F(LocalList, TheWeightsFollowTheDrawsOfTheSecondAndACycleInTheSameSecondRepeatsThem) {
    // A second whose first draw r gives r mod 3 = 1 and r mod 2 = 1 (as 7 does): the pool (0, 1, 2)
    // gives the first entry 1, then (0, 2) gives the second 2, and the third gets 0.
    for (;; ++now_) {
        std::srand(static_cast<unsigned>(now_));
        if (std::rand() % 6 == 1) {
            break;
        }
    }
    configtest::writeWritableFile("ccbconfig.json", list({"a", "b", "c"}));
    manager()->getLocalCBItem();
    imagesReady({"a", "b", "c"});
    const std::vector<LocalCBItem> first = cycle();
    EXPECT_EQ(names(first), (std::vector<std::string>{"b:2", "a:1", "c:0"}));
    const std::vector<LocalCBItem> second = cycle();
    EXPECT_EQ(names(second), names(first));
    ASSERT_EQ(second.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(second[i].getTag(), first[i].getTag());
    }
}

TEST_F(LocalList, ASingleEntryHasWeightZeroAndComesBackWithTheNextCycle) {
    configtest::writeWritableFile("ccbconfig.json", list({"solo"}));
    manager()->getLocalCBItem();
    imagesReady({"solo"});
    const LocalCBItem item = manager()->getLocalCBItem();
    EXPECT_EQ(item.getWeight(), 0);
    manager()->setLocalCBIsPresented(item);
    EXPECT_TRUE(manager()->getLocalCBIsShowed(item));
    EXPECT_EQ(manager()->getLocalCBItem().getName(), "solo") << "a new cycle";
    EXPECT_FALSE(manager()->getLocalCBIsShowed(item));
}

TEST_F(LocalList, AnInstalledAppIsSkippedInEveryCycle) {
    configtest::writeWritableFile("ccbconfig.json", list({"a", "b", "c"}));
    manager()->getLocalCBItem();
    imagesReady({"a", "b", "c"});
    jvm::setInstalled("com.example.b", true);
    for (int round = 0; round < 3; ++round) {
        const std::vector<LocalCBItem> offered = cycle();
        EXPECT_EQ(offered.size(), 2u);
        for (const LocalCBItem& item : offered) {
            EXPECT_NE(item.getName(), "b");
        }
        now_ += 1;
    }
}

TEST_F(LocalList, ARefreshKeepsAllOn304AndANewListReplacesListFileAndCycle) {
    const std::string target = configtest::localListTarget("promo");
    loopback::Answer first = configtest::answer(200, list({"a", "b"}), "v1");
    server().script("GET", target, {first});
    manager()->startLocalCB("promo");
    ASSERT_TRUE(
        pump([] { return stored(configtest::bucketUrl(configtest::localListTarget("promo"))) == "v1"; }));
    EXPECT_EQ(configtest::writableFile("ccbconfig.json"), list({"a", "b"}));
    imagesReady({"a", "b"});
    const LocalCBItem shown = manager()->getLocalCBItem();
    manager()->setLocalCBIsPresented(shown);
    const LocalCBItem next = manager()->getLocalCBItem();

    manager()->startLocalCB("promo");
    ASSERT_TRUE(server().waitFor("GET", target, 2));
    EXPECT_EQ(server().last("GET", target)->status, 304);
    // The answer is taken in on the loop a moment after the server sent it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    pump([until] { return std::chrono::steady_clock::now() > until; });
    EXPECT_TRUE(manager()->getLocalCBIsShowed(shown)) << "the cycle goes on";
    EXPECT_EQ(manager()->getLocalCBItem().getName(), next.getName());

    server().script("GET", target, {configtest::answer(200, list({"c", "a"}), "v2")});
    manager()->startLocalCB("promo");
    ASSERT_TRUE(
        pump([] { return stored(configtest::bucketUrl(configtest::localListTarget("promo"))) == "v2"; }));
    EXPECT_EQ(configtest::writableFile("ccbconfig.json"), list({"c", "a"}));
    EXPECT_FALSE(manager()->getLocalCBIsShowed(shown)) << "a new cycle";
}

TEST_F(LocalList, AFailingRefreshIsAskedThreeTimesThirtySecondsApartThenWaitsForTheNextStart) {
    const std::string target = configtest::localListTarget("promo");
    server().script("GET", target, {configtest::answer(500, "")});
    manager()->startLocalCB("promo");
    for (size_t asked = 1; asked <= 3; ++asked) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(reported(1),
                  (std::vector<recordtest::Report>{{"NetworkError", "LocalCB Request", "us|Code: 500"}}));
        EXPECT_EQ(server().count("GET", target), asked);
        advance(29.0f);
        EXPECT_EQ(server().count("GET", target), asked);
        advance(1.0f);
        if (asked < 3) {
            ASSERT_TRUE(server().waitFor("GET", target, asked + 1));
        }
    }
    advance(30.0f);
    advance(30.0f);
    EXPECT_EQ(server().count("GET", target), 3u);
    manager()->startLocalCB("promo");
    EXPECT_TRUE(server().waitFor("GET", target, 4));
}

TEST_F(LocalList, AListFileWriteCutShortKeepsTheOldFileAndNoTagButTheNewListIsUsed) {
    configtest::writeWritableFile("ccbconfig.json", "[]");
    const std::string target = configtest::localListTarget("promo");
    server().script("GET", target, {configtest::answer(200, list({"fresh"}), "v9")});
    manager()->getLocalCBItem();
    nimbo::AtomicFile::failNextWriteAfter(5);
    manager()->startLocalCB("promo");
    imagesReady({"fresh"});
    EXPECT_EQ(configtest::writableFile("ccbconfig.json"), "[]");
    EXPECT_TRUE(nimbo::AtomicFile::temporariesOf(promotest::writablePath("ccbconfig.json")).empty());
    EXPECT_EQ(stored(configtest::bucketUrl(target)), "");
    EXPECT_EQ(manager()->getLocalCBItem().getName(), "fresh");
}

}  // namespace
