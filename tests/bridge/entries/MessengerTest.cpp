// The messenger natives called from Java threads: every one reaches its handler with its arguments
// converted, only at the next frame, on the engine thread, in the order Java called them.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bridge/QXAD.h"
#include "bridge/QXFacebook.h"
#include "bridge/QXPlugin.h"
#include "bridge/QXShare.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "shop/AdMgr.h"
#include "shop/IapMgr.h"
#include "shop/OcbMgr.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using jvm::JavaArgs;

// Fires the messenger natives from Java threads, steps the engine one frame and compares what the
// handlers did with the expected lines. A native only queues its work; the Director's step() then
// runs the handlers in call order on the stepping thread. Recorder listens to the shop, Facebook,
// share and plugin events and turns each into one line of text. jvm::drainJava() has to come
// before step(), so that the natives have all been called when the frame runs. This id is taken
// during static initialisation, on the thread that later runs the tests.
const std::thread::id kEngineThread = std::this_thread::get_id();

// Every handler's result, in the order the handlers ran; each must run on the engine thread.
class Recorder {
public:
    // Events gain one more listener here, while the single callback slots are overwritten. The
    // lambdas capture this, so the Recorder must stay at its address for as long as handlers can
    // run.
    Recorder() {
        listen(AdMgr::sEventAdDidLoad, "load");
        listen(AdMgr::sEventAdDidShow, "show");
        listen(AdMgr::sEventAdDidClick, "click");
        listen(AdMgr::sEventAdDidClose, "close");
        listen(AdMgr::sEventAdDidReward, "reward");
        // A null error marks a success and is written as "null", because a null pointer cannot be
        // appended to a string.
        IapMgr::sEventPurchase.add([this](OVPurchase p, const char* error) {
            note("purchase " + p.productId + " " + std::to_string(p.purchaseTime) + " " +
                 (error != nullptr ? error : "null"));
        });
        IapMgr::sEventRequestPrice.add(
            [this](bool replaced) { note(replaced ? "prices true" : "prices false"); });
        QXFacebook::sEventLogin.add(
            [this](QXFacebook::Token t) { note("login " + t.userID + " " + t.tokenString + " " + t.err); });
        QXFacebook::sEventShare.add([this](std::string answer) { note("fb share " + answer); });
        QXFacebook::sEventGraphRequest.add(
            [this](std::string a, std::string b) { note("graph " + a + " " + b); });
        QXShare::sEventShare.add([this](bool done) { note(done ? "share true" : "share false"); });
        QXPlugin::sQueryNotificatonSettingCallback = [this](bool on) {
            note(on ? "notify true" : "notify false");
        };
        QXPlugin::sDataDidUpdateCallback = [this](const std::string& k, const std::string& v) {
            note("data " + k + "=" + v);
        };
        QXPlugin::sRemoteConfigCallback = [this](bool ok) { note(ok ? "remote true" : "remote false"); };
        AdMgr::sConsentCallback = [this](bool granted) { note(granted ? "consent true" : "consent false"); };
        OcbMgr::sInterstitialDidClose = [this] { note("ocb close"); };
        // Java's long is signed but these parameters are not, so a -1 from Java is noted as
        // 18446744073709551615.
        OcbMgr::sMoreRefreshCallback = [this](std::uint64_t a, std::uint64_t b) {
            note("more " + std::to_string(a) + " " + std::to_string(b));
        };
    }

    std::vector<std::string> got;
    // Once set it stays set, so a single check after the frame covers all the handlers.
    bool offEngineThread = false;

private:
    // The lambda keeps its own copy of name, since the temporary string made from the literal is
    // gone when the event fires. The ad type is written as its number, which ties the expected
    // lines to the values of AdTypes.
    void listen(AdMgr::AdEvent& event, const std::string& name) {
        event.add([this, name](AdTypes type, std::string a, std::string b) {
            note(name + " " + std::to_string(static_cast<int>(type)) + " " + a + " " + b);
        });
    }
    void note(const std::string& what) {
        offEngineThread |= std::this_thread::get_id() != kEngineThread;
        got.push_back(what);
    }
};

struct Fired {
    const char* method;
    JavaArgs args;
    // Null means that the table holds no line for this call: either the handler leaves none, or
    // the test builds the text itself.
    const char* expected;
};

TEST(Messenger, EveryCallbackRunsItsHandlerOnTheEngineThreadAtTheNextFrameInCallOrder) {
    Recorder recorder;
    // This character lies outside the 16-bit range, so Java holds it as a surrogate pair. JNI's
    // modified UTF-8 would give six bytes for it; the handler must receive these four.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // The second onInterstitalDidCloseN has no line because the first one used up the callback.
    // onBackPressedN has none because Recorder does not listen for it. The null text given to
    // onFBShareN arrives as an empty one.
    const std::vector<Fired> fired = {
        {"onQueryNotificatonSettingN", {true}, "notify true"},
        {"onProductPurchaseSucceededN",
         {"{\"productId\":\"kolibo.coin2\",\"purchaseTime\":1700000000000}"},
         "purchase kolibo.coin2 1700000000000 null"},
        {"onProductPurchaseFailedN", {"kolibo.coin3"}, "purchase kolibo.coin3 0 error"},
        {"onProductValidateSucceededN", {"{\"kolibo.coin1\":\"1,99 \xE2\x82\xAC\"}"}, "prices true"},
        {"onFBLoginN", {"{\"userID\":\"u1\",\"tokenString\":\"t1\"}"}, "login u1 t1 "},
        {"onFBShareN", {nullptr}, "fb share "},
        {"onFBGraphRequestN", {"me", "{\"name\":\"" + emoji + "\"}"}, nullptr},
        {"onUnityShareResultN", {true}, "share true"},
        {"onBannerLoadedN", {"banner", "l"}, "load 1 banner l"},
        {"onBbannerLoadedN", {"bbanner", "l"}, "load 4 bbanner l"},
        {"onNativeAdLoadedN", {"native", "l"}, "load 32 native l"},
        {"onInterstitialLoadedN", {"fs", "l"}, "load 8 fs l"},
        {"onRewardedVideoLoadedN", {"rv", "l"}, "load 16 rv l"},
        {"onBannerShownN", {"banner", "s"}, "show 1 banner s"},
        {"onBannerClickedN", {"banner", "c"}, "click 1 banner c"},
        {"onBbannerShownN", {"bbanner", "s"}, "show 4 bbanner s"},
        {"onBbannerClickedN", {"bbanner", "c"}, "click 4 bbanner c"},
        {"onNativeAdShownN", {"native", "s"}, "show 32 native s"},
        {"onNativeAdClickedN", {"native", "c"}, "click 32 native c"},
        {"onInterstitialShownN", {"fs", "s"}, "show 8 fs s"},
        {"onInterstitialClickedN", {"fs", "c"}, "click 8 fs c"},
        {"onInterstitialDismissedN", {"fs", "d"}, "close 8 fs d"},
        {"onRewardedVideoShownN", {"rv", "s"}, "show 16 rv s"},
        {"onRewardedVideoCompletedN", {"rv", "r"}, "reward 16 rv r"},
        {"onRewardedVideoDismissedN", {"rv", "d"}, "close 16 rv d"},
        {"onRewardedVideoClickedN", {"rv", "c"}, "click 16 rv c"},
        {"onInterstitalDidCloseN", {}, "ocb close"},
        {"onInterstitalDidCloseN", {}, nullptr},
        {"onMoreDidRefreshN", {-1LL, 5LL}, "more 18446744073709551615 5"},
        {"onConsentDismissWithResultN", {false}, "consent false"},
        {"onDataDidChangeN", {"attribution", "{}"}, "data attribution={}"},
        {"onRemoteConfigN", {true}, "remote true"},
        {"onBackPressedN", {}, nullptr},
    };
    std::vector<std::string> expected;
    for (const Fired& f : fired) {
        jvm::fire("UnityMessenger", f.method, f.args);
        if (f.expected != nullptr) {
            expected.push_back(f.expected);
        } else if (std::string(f.method) == "onFBGraphRequestN") {
            // The line contains the emoji built at run time, so it cannot stand in the table as a
            // literal and is put together here, at its place in the order.
            expected.push_back("graph me {\"name\":\"" + emoji + "\"}");
        }
    }
    jvm::drainJava();
    // Java has finished its calls by now, so an empty list shows that the work waits for a frame
    // and is not merely late.
    EXPECT_TRUE(recorder.got.empty()) << "a handler ran on the Java thread";

    // One frame has to run the whole queue, not one call per frame.
    engine::Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(recorder.got, expected);
    EXPECT_FALSE(recorder.offEngineThread);
    // The consent row passed false, stored as 0; a -1 would mean that nothing was written.
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getInt("ad_gdpr", -1), 0);
    // The euro sign must survive the way from Java into the table, and the single fired price
    // replaces the defaults.
    EXPECT_EQ(IapMgr::GetAllIapPrices(),
              (std::map<std::string, std::string>{{"kolibo.coin1", "1,99 \xE2\x82\xAC"}}));
}

TEST(Messenger, NullTextsFromJavaReachTheHandlersAsEmptyTexts) {
    Recorder recorder;
    // Doubled spaces mark empty texts: "login   null data" has an empty user and an empty token
    // before the reason. A null purchase answer has no product id and so counts as a failure, and
    // a null price list fires false.
    const std::vector<Fired> fired = {
        {"onProductPurchaseSucceededN", {nullptr}, "purchase  0 error"},
        {"onProductPurchaseFailedN", {nullptr}, "purchase  0 error"},
        {"onProductValidateSucceededN", {nullptr}, "prices false"},
        {"onFBLoginN", {nullptr}, "login   null data"},
        {"onFBGraphRequestN", {nullptr, nullptr}, "graph  "},
        {"onBannerLoadedN", {nullptr, nullptr}, "load 1  "},
        {"onRewardedVideoCompletedN", {nullptr, "x"}, "reward 16  x"},
        {"onRewardedVideoDismissedN", {"x", nullptr}, "close 16 x "},
        {"onDataDidChangeN", {nullptr, nullptr}, "data ="},
    };
    std::vector<std::string> expected;
    for (const Fired& f : fired) {
        // The calls come from a named thread, and draining after each one lets it finish before
        // the next is fired.
        jvm::fireOn("store-thread", "UnityMessenger", f.method, f.args);
        jvm::drainJava();
        // Each row here needs a text, since a string cannot be built from a null pointer.
        expected.push_back(f.expected);
    }
    engine::Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(recorder.got, expected);
    EXPECT_FALSE(recorder.offEngineThread);
}

TEST(Messenger, RewardedVideoFromTheJavaSideIsRewardedBeforeItCloses) {
    std::vector<std::string> got;
    // The flag is read while the event runs, because after the frame only its last value would be
    // left. It must be set before the reward listeners run and cleared before the close listeners
    // do.
    AdMgr::sEventAdDidReward.add([&got](AdTypes, std::string, std::string) {
        got.push_back(AdMgr::bWatchedVideo ? "reward, watched" : "reward");
    });
    AdMgr::sEventAdDidClose.add([&got](AdTypes, std::string, std::string) {
        got.push_back(AdMgr::bWatchedVideo ? "close, watched" : "close");
    });
    // The Java ad layer answers the show from its own thread, as a real one does.
    jvm::react(
        "QXJni", "showVideoOnly",
        "[{\"cls\":\"UnityMessenger\",\"method\":\"onRewardedVideoShownN\",\"args\":[{\"arg\":0},\"\"]},"
        "{\"cls\":\"UnityMessenger\",\"method\":\"onRewardedVideoCompletedN\",\"args\":[{\"arg\":0},\"\"]},"
        "{\"cls\":\"UnityMessenger\",\"method\":\"onRewardedVideoDismissedN\",\"args\":[{\"arg\":0},\"\"]}]");
    // This call sets off the three prepared natives: shown, completed and dismissed. Nothing
    // listens for the shown event here, so got ends with two entries.
    QXAD::showRewardedVideoOnly("{\"id\":3,\"level\":7}");
    jvm::drainJava();
    // Even with Java's answers all in, neither the reward nor the close may run before the frame.
    EXPECT_TRUE(got.empty());
    engine::Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(got, (std::vector<std::string>{"reward, watched", "close"}));
    std::vector<jvm::JavaCall> calls = jvm::callsOf(jvm::take(), "QXJni", "showVideoOnly");
    ASSERT_EQ(calls.size(), 1u);
    // The request itself goes out from the engine thread; only the answers come from another one.
    EXPECT_EQ(calls[0].thread, "main");
}

}  // namespace
