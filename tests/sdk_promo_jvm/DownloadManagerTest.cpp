// The creative image downloader against the loopback server, with the SDK loop stepped by hand and
// the real Java store: batches, URL forms, entity tags, failures and their retries, a list replaced
// while a fetch runs, and a write cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppNativeItem.h"
#include "sdk/config/AppScreenItem.h"
#include "sdk/config/AppStickeeItem.h"
#include "sdk/core/AtomicFile.h"
#include "sdk/core/Console.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/DownloadManager.h"
#include "tests/sdk_promo_jvm/PromoTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using configtest::advance;
using configtest::pump;
using configtest::stored;
using loopback::Answer;
using nimbo::AppNativeItem;
using nimbo::AppScreenItem;
using nimbo::AppStickeeItem;
using nimbo::DownloadManager;
using promotest::entry;
using promotest::imageUrl;
using promotest::writablePath;
using recordtest::Report;

// Each entry type has a manager of its own, and it lives on after a case, so a case sets the
// callback, batch size and failure rule it depends on before it hands over a list.
template <class T>
DownloadManager<T>* downloads() {
    return DownloadManager<T>::getInstance();
}

// How often the downloader's chain found its queue empty.
template <class T>
std::shared_ptr<std::atomic<int>> countFinished() {
    // Shared, because the manager keeps the callback beyond the case that set it; a reference to a
    // local count would dangle.
    auto finished = std::make_shared<std::atomic<int>>(0);
    downloads<T>()->setAllDownloadedCallback([finished] { ++*finished; });
    return finished;
}

std::string image(const std::string& name) {
    return "/img/" + name + ".png";
}

// Headers are whole lines, so a case decides on the spelling, the letter case and even the line
// breaks of a tag itself.
Answer scripted(int status, const std::string& body, std::vector<std::string> headers = {}) {
    Answer answer = configtest::answer(status, body);
    answer.headers = std::move(headers);
    return answer;
}

class Downloads : public promotest::PromoTest {
protected:
    // Steps the loop on by the retry interval until the condition holds.
    bool retriedUntil(const std::function<bool()>& done) {
        // Every poll moves the loop on by 30 s, so the number of retries that pass is not fixed.
        // Callers therefore ask for at least two requests, not exactly two.
        return pump([&done] {
            advance(30.0f);
            return done();
        });
    }

    // One failing answer for one entry: whether it counted as done, what each attempt reported,
    // and, when it did not count, that the image was asked again 30 s later.
    template <class T>
    void expectFailure(const std::string& name, Answer answer, bool useCacheIfFails, bool oldFile,
                       const char* report, bool done) {
        SCOPED_TRACE(name);
        // The one scripted answer serves the retry as well, which is why the second attempt below
        // expects the same report.
        server().script("GET", image(name), {std::move(answer)});
        const auto item = entry<T>(1, "com.example." + name, imageUrl(name));
        // The local name is the package with dots turned to underscores, an underscore and the
        // last part of the URL: com.example.halfkept with its image gives
        // com_example_halfkept_halfkept.png.
        const std::string file = "com_example_" + name + "_" + name + ".png";
        if (oldFile) {
            configtest::writeWritableFile(file, "old");
        }
        auto finished = countFinished<T>();
        downloads<T>()->setUseCacheIfFails(useCacheIfFails);
        downloads<T>()->setCache(1);
        downloads<T>()->setApps({item});
        const Report expected{"NetworkError", "Image Download", report ? report : ""};
        if (done) {
            ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
            EXPECT_TRUE(downloads<T>()->getAppIsDownloaded(item));
            EXPECT_FALSE(downloads<T>()->getAppIsDownloading(item));
            if (report) {
                EXPECT_EQ(reported(1), std::vector<Report>{expected});
            }
        } else if (report) {
            // Each attempt is reported once its failure was taken in: one retry, 30 s later.
            EXPECT_EQ(reported(1), std::vector<Report>{expected});
            // The failure is known to be in, so the retry timer runs and one step of 30 s gives
            // exactly one more request.
            advance(30.0f);
            EXPECT_EQ(reported(1), std::vector<Report>{expected});
            EXPECT_EQ(server().count("GET", image(name)), 2u);
        } else {
            // This failure leaves no report to wait for, so there is no telling when the timer
            // starts; the loop is stepped until the second request shows up.
            ASSERT_TRUE(retriedUntil([this, &name] { return server().count("GET", image(name)) >= 2; }));
        }
        if (!done) {
            // An entry waiting for its retry stays in the queue, so the chain does not end.
            EXPECT_EQ(*finished, 0);
            EXPECT_FALSE(downloads<T>()->getAppIsDownloaded(item));
        }
        // A failed answer leaves the file as it was, and makes none where there was none.
        EXPECT_EQ(configtest::writableFile(file), oldFile ? "old" : "");
        // Taking the list away ends the retries of this entry, which would otherwise send requests
        // and reports into the next call.
        downloads<T>()->setApps({});
        if (!report) {
            EXPECT_EQ(reports.take(), std::vector<Report>{});
        }
    }
};

TEST_F(Downloads, TheBatchSizeBoundsWhatIsFetchedAhead) {
    for (int cache : {0, -1}) {
        SCOPED_TRACE(cache);
        server().reset();
        std::vector<AppNativeItem> list;
        for (std::uint32_t tag = 1; tag <= 5; ++tag) {
            const std::string name = (cache == 0 ? "none" : "all") + std::to_string(tag);
            list.push_back(entry<AppNativeItem>(tag, "com.example." + name, imageUrl(name)));
        }
        auto finished = countFinished<AppNativeItem>();
        downloads<AppNativeItem>()->setCache(cache);
        downloads<AppNativeItem>()->setApps(list);
        // With a batch of 0 nothing is queued, yet the callback still comes once, so it means an
        // empty queue and not that images are there.
        ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
        EXPECT_EQ(server().requests().size(), cache == 0 ? 0u : 5u);
        for (const AppNativeItem& item : list) {
            EXPECT_EQ(downloads<AppNativeItem>()->getAppIsDownloaded(item), cache != 0) << item.getPackage();
        }
    }
}

// With a batch of 2 the five entries go as b1 b2, then b3 b4, and b5 is left for later.
TEST_F(Downloads, TheNextBatchIsFetchedOnceEveryEntryOfTheCurrentOneWasPresented) {
    std::vector<AppNativeItem> list;
    for (std::uint32_t tag = 1; tag <= 5; ++tag) {
        list.push_back(entry<AppNativeItem>(tag, "com.example.b" + std::to_string(tag),
                                            imageUrl("b" + std::to_string(tag))));
    }
    DownloadManager<AppNativeItem>* manager = downloads<AppNativeItem>();
    auto finished = countFinished<AppNativeItem>();
    manager->setCache(2);
    manager->setApps(list);
    ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
    EXPECT_EQ(server().count("GET", image("b1")) + server().count("GET", image("b2")), 2u);
    EXPECT_EQ(server().requests().size(), 2u);

    // A tag of no entry, then one of the two: the batch is not used up.
    manager->onAppPresented(entry<AppNativeItem>(99, "com.example.other", imageUrl("other")));
    manager->onAppPresented(list[0]);
    EXPECT_FALSE(manager->getAppIsDownloading(list[2]));
    EXPECT_EQ(*finished, 1);
    manager->onAppPresented(list[1]);
    // The next batch is queued inside onAppPresented itself: no pump runs before this check. An
    // entry counts as downloading while it still waits in the queue.
    EXPECT_TRUE(manager->getAppIsDownloading(list[2]));
    EXPECT_TRUE(manager->getAppIsDownloading(list[3]));
    EXPECT_FALSE(manager->getAppIsDownloading(list[4]));
    ASSERT_TRUE(pump([&finished] { return *finished == 2; }));
    EXPECT_EQ(server().count("GET", image("b3")), 1u);
    EXPECT_EQ(server().count("GET", image("b4")), 1u);
    EXPECT_EQ(server().requests().size(), 4u);
    EXPECT_FALSE(manager->getAppIsDownloaded(list[4]));
}

// Both entries lead to the same local file, so the second is satisfied by the first one's fetch
// and both count as downloaded, although their tags differ.
TEST_F(Downloads, TwoEntriesOfOneImageAreFetchedOnce) {
    const auto first = entry<AppNativeItem>(1, "com.example.same", imageUrl("same"));
    const auto second = entry<AppNativeItem>(2, "com.example.same", imageUrl("same"));
    auto finished = countFinished<AppNativeItem>();
    downloads<AppNativeItem>()->setCache(-1);
    downloads<AppNativeItem>()->setApps({first, second});
    ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
    EXPECT_EQ(server().count("GET", image("same")), 1u);
    EXPECT_TRUE(downloads<AppNativeItem>()->getAppIsDownloaded(first));
    EXPECT_TRUE(downloads<AppNativeItem>()->getAppIsDownloaded(second));
}

TEST_F(Downloads, AnImageUrlWithoutASchemeIsAskedOverHttpsAndItsTagKeptUnderThatUrl) {
    // The port is that of the TLS listener, so the fetch can succeed only if https is put in
    // front.
    const std::string raw = "//127.0.0.1:" + std::to_string(server().tlsPort()) + image("a");
    const auto item = entry<AppStickeeItem>(1, "com.example.s", raw);
    auto finished = countFinished<AppStickeeItem>();
    downloads<AppStickeeItem>()->setCache(1);
    downloads<AppStickeeItem>()->setApps({item});
    ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
    ASSERT_EQ(server().count("GET", image("a")), 1u);
    EXPECT_EQ(server().last("GET", image("a"))->listener, loopback::Listener::Tls);
    // The server tags image a as img-a. The tag is kept by the completed URL, so nothing may sit
    // under the raw one.
    EXPECT_EQ(stored("https:" + raw), "img-a");
    EXPECT_EQ(stored(raw), "");
    EXPECT_EQ(item.getLocalImagePath(), writablePath("com_example_s_a.png"));
    EXPECT_EQ(configtest::writableFile("com_example_s_a.png"), loopback::promotedImage("a"));
}

TEST_F(Downloads, AnImageThatCanHaveNoLocalFileFailsAndIsRetriedEveryThirtySeconds) {
    // The answer is fine; the cache path of an image URL ending in "/" is not.
    server().script("GET", "/img/", {scripted(200, "bytes")});
    promotest::ConsoleLines lines;
    const struct {
        std::string url;
        const char* report;  // reported at every attempt, or nothing
    } cases[] = {
        {"x", "us|Code: 3"},
        {"file:///etc/hosts", "us|Code: 1"},
        {server().tlsUrl("/img/"), nullptr},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string package = "com.example.nofile" + std::to_string(++round);
        const auto item = entry<AppScreenItem>(1, package, c.url);
        // Set on purpose: the setting lets a failure count as done only together with a local
        // file, and these entries have none.
        downloads<AppScreenItem>()->setUseCacheIfFails(true);
        downloads<AppScreenItem>()->setCache(1);
        downloads<AppScreenItem>()->setApps({item});
        if (c.report) {
            const std::string begun = "AppScreenItem(" + package + ") image download begin";
            const Report expected{"NetworkError", "Image Download", c.report};
            // The report has to be in before time moves, since the retry timer starts with the
            // failure.
            EXPECT_EQ(reported(1), std::vector<Report>{expected});
            advance(29.0f);
            // 29 s is one second short of the retry, and the next step completes the 30.
            EXPECT_EQ(lines.count(begun), 1u);
            advance(1.0f);
            EXPECT_EQ(lines.count(begun), 2u);
            EXPECT_EQ(reported(1), std::vector<Report>{expected});
        } else {
            // A URL ending in a slash has no last part to name a file by. The answer arrives
            // whole, so nothing is reported and the requests are counted instead.
            ASSERT_TRUE(retriedUntil([this] { return server().count("GET", "/img/") >= 2; }));
        }
        EXPECT_EQ(item.getLocalImagePath(), "");
        EXPECT_FALSE(downloads<AppScreenItem>()->getAppIsDownloaded(item));
    }
    // The second round asks for a file URL; had it been read, its last part would have given this
    // name.
    EXPECT_FALSE(std::filesystem::exists(writablePath("com_example_nofile2_hosts"))) << "nothing was read";
}

// The first fetch stores v1 and the file; handing over the same list again sends the tag back, and
// a 304 makes the entry ready without a new body.
TEST_F(Downloads, AStoredTagRevalidatesTheImageOfTheNextList) {
    Answer tagged = scripted(200, loopback::promotedImage("e"));
    tagged.etag = "v1";
    server().script("GET", image("e"), {tagged});
    const auto item = entry<AppNativeItem>(1, "com.example.e", imageUrl("e"));
    auto finished = countFinished<AppNativeItem>();
    downloads<AppNativeItem>()->setCache(1);
    downloads<AppNativeItem>()->setApps({item});
    ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
    EXPECT_EQ(stored(imageUrl("e")), "v1");
    EXPECT_FALSE(server().last("GET", image("e"))->header("If-None-Match"));
    const std::string path = writablePath("com_example_e_e.png");
    // Kept to show that the 304 leaves the file untouched: the content alone would look the same
    // after a rewrite.
    const auto written = std::filesystem::last_write_time(path);

    downloads<AppNativeItem>()->setApps({item});
    EXPECT_FALSE(downloads<AppNativeItem>()->getAppIsDownloaded(item)) << "stale until revalidated";
    ASSERT_TRUE(pump([&finished] { return *finished == 2; }));
    EXPECT_EQ(server().last("GET", image("e"))->header("If-None-Match"), "\"v1\"");
    EXPECT_EQ(server().last("GET", image("e"))->status, 304);
    EXPECT_TRUE(downloads<AppNativeItem>()->getAppIsDownloaded(item));
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
    EXPECT_EQ(configtest::writableFile("com_example_e_e.png"), loopback::promotedImage("e"));
}

TEST_F(Downloads, TagsOfAnotherCaseWeakOrRunningOntoTheNextLineAreNotKept) {
    // The last one holds a line break inside the tag, so its closing quote belongs to the next
    // header line.
    const char* const refused[] = {"etag: \"lower\"", "ETag: W/\"weak\"", "ETag: \"abc\r\nX-Evil: 1\""};
    int round = 0;
    for (const char* header : refused) {
        // Run with nothing stored and with a tag stored, since a refused tag must neither be
        // written nor wipe out the earlier one. Three headers by two states use the names t1 to
        // t6.
        for (const char* old : {"", "old"}) {
            SCOPED_TRACE(std::string(header) + " over \"" + old + "\"");
            const std::string name = "t" + std::to_string(++round);
            server().script("GET", image(name), {scripted(200, loopback::promotedImage(name), {header})});
            const auto item = entry<AppNativeItem>(1, "com.example.t", imageUrl(name));
            nimbo::UserDefaultManager::getInstance()->setStringForKey(imageUrl(name).c_str(), old);
            auto finished = countFinished<AppNativeItem>();
            downloads<AppNativeItem>()->setCache(1);
            // The second list is there for its request: its If-None-Match shows which tag is in
            // use after the first answer.
            for (int list = 1; list <= 2; ++list) {
                downloads<AppNativeItem>()->setApps({item});
                ASSERT_TRUE(pump([&finished, list] { return *finished == list; }));
                EXPECT_EQ(stored(imageUrl(name)), old);
            }
            const auto sent = server().last("GET", image(name))->header("If-None-Match");
            EXPECT_EQ(sent.value_or(""), *old ? std::string("\"") + old + "\"" : "");
        }
    }
}

// The fetch ends at landed, but the tag of the redirect is stored, under the URL first asked. The
// file too is named after that URL and holds the bytes of landed.
TEST_F(Downloads, TheTagOfARedirectHopIsTheOneKept) {
    server().script("GET", image("hop"),
                    {scripted(302, "", {"Location: " + image("landed"), "ETag: \"hop\""})});
    const auto item = entry<AppNativeItem>(1, "com.example.h", imageUrl("hop"));
    auto finished = countFinished<AppNativeItem>();
    downloads<AppNativeItem>()->setCache(1);
    downloads<AppNativeItem>()->setApps({item});
    ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
    EXPECT_EQ(server().count("GET", image("landed")), 1u);
    EXPECT_EQ(stored(imageUrl("hop")), "hop");
    EXPECT_EQ(configtest::writableFile("com_example_h_hop.png"), loopback::promotedImage("landed"));
}

TEST_F(Downloads, APackagedImageWinsThePathWhileTheFetchStillRevalidatesAndFillsTheCache) {
    packageAssets({{"Configs/Images/pk.png", "packaged"}});
    // This tag differs from the server's img-pk, so the conditional request brings a full answer
    // and the cache file gets written.
    nimbo::UserDefaultManager::getInstance()->setStringForKey(imageUrl("pk").c_str(), "t");
    const auto item = entry<AppNativeItem>(1, "com.example.p", imageUrl("pk"));
    EXPECT_EQ(downloads<AppNativeItem>()->getLocalImagePathOfApp(item), "assets/Configs/Images/pk.png");
    auto finished = countFinished<AppNativeItem>();
    downloads<AppNativeItem>()->setCache(1);
    downloads<AppNativeItem>()->setApps({item});
    ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
    EXPECT_EQ(server().last("GET", image("pk"))->header("If-None-Match"), "\"t\"");
    EXPECT_EQ(configtest::writableFile("com_example_p_pk.png"), loopback::promotedImage("pk"));
    EXPECT_EQ(stored(imageUrl("pk")), "img-pk");
    // The cached copy now exists, and the packaged one still comes first.
    EXPECT_EQ(item.getLocalImagePath(), "assets/Configs/Images/pk.png");
}

TEST_F(Downloads, AFailedFetchCountsAsDoneOnlyWithUseCacheIfFailsAndAnOldFile) {
    Answer half = scripted(200, loopback::promotedImage("half"));
    half.close = Answer::Close::HalfAnswer;
    const struct {
        const char* what;
        Answer answer;
        const char* report;
    } answers[] = {
        {"missing", scripted(404, ""), "us|Code: 404"},
        {"half", half, "us|Code: 18"},
        {"empty", scripted(200, ""), nullptr},
    };
    for (const auto& a : answers) {
        // Three answers by three kinds give nine names, such as missingnative and halfkept, so no
        // call finds another's file or script.
        const std::string what = a.what;
        // Without use-cache-if-fails (floating icon, native), or without a local file: retried.
        expectFailure<AppNativeItem>(what + "native", a.answer, false, true, a.report, false);
        expectFailure<AppScreenItem>(what + "nofile", a.answer, true, false, a.report, false);
        // With it and the old file (interstitial, banner, more games): done, the file kept.
        expectFailure<nimbo::AppBannerItem>(what + "kept", a.answer, true, true, a.report, true);
    }
}

TEST_F(Downloads, AHostThatDoesNotResolveIsNotReportedWithoutANetwork) {
    promotest::ConsoleLines lines;
    // The invalid top-level domain is reserved and does not resolve, so the failure needs no setup
    // on the server.
    const std::string url = "https://nohost.invalid/img/a.png";
    const auto retriedTwice = [&](const std::string& begun) {
        // Name lookup takes real time, which stepping the loop does not shorten, hence the longer
        // limit.
        return pump(
            [&] {
                advance(30.0f);
                return lines.count(begun) >= 2;
            },
            std::chrono::seconds(60));
    };
    jvm::answer("NBHelper", "getNetworkIsAvailable", "false");
    downloads<AppStickeeItem>()->setCache(1);
    downloads<AppStickeeItem>()->setApps({entry<AppStickeeItem>(1, "com.example.down", url)});
    ASSERT_TRUE(retriedTwice("AppStickeeItem(com.example.down) image download begin"));
    EXPECT_EQ(reports.take(), std::vector<Report>{});
    // Emptied before the network is said to be back; a further retry of this entry could otherwise
    // be reported among those heard below.
    downloads<AppStickeeItem>()->setApps({});

    jvm::answer("NBHelper", "getNetworkIsAvailable", "true");
    downloads<AppNativeItem>()->setCache(1);
    downloads<AppNativeItem>()->setApps({entry<AppNativeItem>(1, "com.example.up", url)});
    ASSERT_TRUE(retriedTwice("AppNativeItem(com.example.up) image download begin"));
    const std::vector<Report> heard = reports.take();
    // How many attempts are reported depends on timing, so the first is compared and the rest left
    // open.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], (Report{"NetworkError", "Image Download", "us|Code: 6"}));
}

TEST_F(Downloads, AnImageIsReadyOnlyOnceFetchedOrRevalidatedForTheCurrentList) {
    Answer slow = scripted(200, loopback::promotedImage("st"));
    slow.etag = "img-st";
    // The delay holds the answer back long enough to look at the entry while its fetch is running.
    slow.delayBeforeStatus = std::chrono::milliseconds(300);
    server().script("GET", image("st"), {slow});
    const auto item = entry<nimbo::AppBannerItem>(1, "com.example.b", imageUrl("st"));
    DownloadManager<nimbo::AppBannerItem>* manager = downloads<nimbo::AppBannerItem>();
    const std::string path = writablePath("com_example_b_st.png");
    EXPECT_FALSE(manager->getAppIsDownloaded(item));
    configtest::writeWritableFile("com_example_b_st.png", "old");
    EXPECT_TRUE(manager->getAppIsDownloaded(item)) << "no list: nothing is stale";

    auto finished = countFinished<nimbo::AppBannerItem>();
    manager->setCache(1);
    manager->setApps({item});
    EXPECT_FALSE(manager->getAppIsDownloaded(item)) << "stale, although the file is there";
    EXPECT_TRUE(manager->getAppIsDownloading(item));
    // A stale image has no path either, so the old file is not handed out in the meantime.
    EXPECT_EQ(item.getLocalImagePath(), "");
    ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
    EXPECT_TRUE(manager->getAppIsDownloaded(item));
    EXPECT_FALSE(manager->getAppIsDownloading(item));
    EXPECT_EQ(item.getLocalImagePath(), path);

    // One lookup asks Java for the writable folder once.
    jvm::take();
    // The take just before empties the record of Java calls, so the count below covers this one
    // lookup alone.
    EXPECT_EQ(item.getLocalImagePath(), path);
    EXPECT_EQ(jvm::callsOf(jvm::take(), "NBHelper", "getWritablePath").size(), 1u);

    // Readiness is checked against the disk when it is asked for, so losing the file takes it back
    // although no new list came.
    std::filesystem::remove(path);
    EXPECT_FALSE(manager->getAppIsDownloaded(item)) << "fetched, but the file is gone";
    EXPECT_EQ(item.getLocalImagePath(), "");
}

// Two kinds whose fetches fail 5 s apart share one retry timer; when it fires, both fetch again.
TEST_F(Downloads, TwoKindsFailingApartBothFetchAgainWhenTheSharedTimerFires) {
    server().script("GET", image("s1"), {scripted(404, "")});
    server().script("GET", image("n1"), {scripted(404, "")});
    downloads<AppStickeeItem>()->setCache(1);
    downloads<AppStickeeItem>()->setApps({entry<AppStickeeItem>(1, "com.example.s1", imageUrl("s1"))});
    // Waits for the first failure, which starts the timer at 0 s; without it the 5 s below could
    // pass before the timer exists.
    EXPECT_EQ(reported(1).size(), 1u);
    advance(5.0f);
    downloads<AppNativeItem>()->setCache(1);
    downloads<AppNativeItem>()->setApps({entry<AppNativeItem>(1, "com.example.n1", imageUrl("n1"))});
    EXPECT_EQ(reported(1).size(), 1u);
    // This makes 30 s since the first failure and 25 s since the second, so the second kind
    // fetches 5 s early by its own count.
    advance(25.0f);
    EXPECT_TRUE(server().waitFor("GET", image("s1"), 2));
    EXPECT_TRUE(server().waitFor("GET", image("n1"), 2));
}

// List B arrives while A's fetch of tag 1 is delayed. B's chain starts at once; A's late completion
// keeps its file and tag, but neither takes B's tag-1 entry out of B's queue nor starts a fetch.
TEST_F(Downloads, ACompletionOfAnOlderListChangesNothingOfTheNewOne) {
    Answer slowA = scripted(200, loopback::promotedImage("a1"));
    slowA.etag = "img-a1";
    slowA.delayBeforeStatus = std::chrono::milliseconds(300);
    Answer slowerB = scripted(200, loopback::promotedImage("b2"));
    // At 900 ms against 300 ms, b2 is still being fetched when a1 arrives.
    slowerB.delayBeforeStatus = std::chrono::milliseconds(900);
    server().script("GET", image("a1"), {slowA});
    server().script("GET", image("b2"), {slowerB});
    DownloadManager<AppNativeItem>* manager = downloads<AppNativeItem>();
    auto finished = countFinished<AppNativeItem>();
    manager->setCache(-1);
    manager->setApps({entry<AppNativeItem>(1, "com.example.a", imageUrl("a1"))});
    // A's request has to be on its way before the list is replaced, or there would be no late
    // completion to look at.
    ASSERT_TRUE(pump([this] { return server().requests().size() == 1; }));

    const auto b1 = entry<AppNativeItem>(1, "com.example.b", imageUrl("b1"));
    const auto b2 = entry<AppNativeItem>(2, "com.example.b", imageUrl("b2"));
    // b2 goes first so that b1, which shares tag 1 with A's entry, is still in the queue when A's
    // fetch completes.
    manager->setApps({b2, b1});
    ASSERT_TRUE(pump([] { return stored(imageUrl("a1")) == "img-a1"; }));
    EXPECT_EQ(configtest::writableFile("com_example_a_a1.png"), loopback::promotedImage("a1"));
    EXPECT_TRUE(manager->getAppIsDownloading(b1)) << "still queued behind b2";

    // The count of 1 has to come from B's chain; had A's completion raised it, b1 would not be
    // ready in the checks that follow.
    ASSERT_TRUE(pump([&finished] { return *finished == 1; }));
    EXPECT_TRUE(manager->getAppIsDownloaded(b1));
    EXPECT_TRUE(manager->getAppIsDownloaded(b2));
    EXPECT_EQ(server().count("GET", image("b1")), 1u);
    // These are a1, b2 and b1: the late completion sent nothing of its own.
    EXPECT_EQ(server().requests().size(), 3u);
}

TEST_F(Downloads, AWriteCutShortKeepsTheOldImageAndNoTagAndIsRetried) {
    // The second answer waits, so that what the first left can be looked at.
    Answer later = scripted(200, loopback::promotedImage("w"));
    later.etag = "img-w";
    later.delayBeforeStatus = std::chrono::milliseconds(1000);
    Answer first = later;
    first.delayBeforeStatus = {};
    server().script("GET", image("w"), {first, later});
    const auto item = entry<AppScreenItem>(1, "com.example.w", imageUrl("w"));
    const std::string path = writablePath("com_example_w_w.png");
    configtest::writeWritableFile("com_example_w_w.png", "the old image, kept byte for byte");
    downloads<AppScreenItem>()->setUseCacheIfFails(true);
    downloads<AppScreenItem>()->setCache(1);
    // Breaks the next write after 10 bytes. Set after the old file is in place and right before
    // setApps, so that it hits the image.
    nimbo::AtomicFile::failNextWriteAfter(10);
    downloads<AppScreenItem>()->setApps({item});
    ASSERT_TRUE(retriedUntil([this] { return server().requests().size() >= 2; }))
        << "retried although use-cache-if-fails is set and the old file is there";
    // Looked at during the second answer's 1000 ms, before it can replace what the first attempt
    // left.
    EXPECT_EQ(configtest::writableFile("com_example_w_w.png"), "the old image, kept byte for byte");
    EXPECT_TRUE(nimbo::AtomicFile::temporariesOf(path).empty());
    // Had the tag been stored, the retry could have been answered with a 304 and the old bytes
    // taken for the new image.
    EXPECT_EQ(stored(imageUrl("w")), "");
    EXPECT_FALSE(downloads<AppScreenItem>()->getAppIsDownloaded(item));

    // The failure was set for one write, so the second attempt goes through and its tag is stored
    // with the new file.
    ASSERT_TRUE(pump([&item] { return downloads<AppScreenItem>()->getAppIsDownloaded(item); }));
    EXPECT_EQ(configtest::writableFile("com_example_w_w.png"), loopback::promotedImage("w"));
    EXPECT_EQ(stored(imageUrl("w")), "img-w");
}

}  // namespace
