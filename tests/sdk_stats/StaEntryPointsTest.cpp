// The natives of the Java classes OrvaneSta, OrvaneUserTrack and Extension, called from a Java
// thread as the app calls them: each reaches its operation with its arguments converted (null and
// non-ASCII texts, floating-point values in their places) and answers back; and the two callbacks
// into Java, "onIP" and "onNetworkInfo".
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "harness/JavaBoundaryTable.h"
#include "sdk/config/AppConfigItem.h"
#include "sdk/config/AppConfigManagerAux.h"
#include "sdk/core/Clock.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/stats/IPServer.h"
#include "sdk/stats/OrvaneSta.h"
#include "sdk/stats/Sta.h"
#include "sdk/stats/TimeServer.h"
#include "tests/sdk_stats/StatsTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using Records = std::vector<std::string>;

constexpr std::int64_t kNow = 1700000000;
const std::string kNow_ = "1700000000.0";
const std::string kToken = "{\"id\":3,\"level\":4}";

// Two JSON texts with equal values (strings compared as UTF-8, whatever escapes they use).
bool sameJson(const std::string& a, const std::string& b) {
    rapidjson::Document left;
    rapidjson::Document right;
    left.Parse(a.c_str(), a.size());
    right.Parse(b.c_str(), b.size());
    return !left.HasParseError() && !right.HasParseError() && left == right;
}

std::string quoted(const std::string& text) {
    rapidjson::Document d;
    d.SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), d.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    d.Accept(writer);
    return buffer.GetString();
}

class StaEntryPointsTest : public statstest::StatsTest {
protected:
    void SetUp() override {
        StatsTest::SetUp();
        nimbo::Sta::setClockSource([] { return kNow * 1000000; });
        auto item = std::make_shared<nimbo::AppConfigItem>();
        item->setStaIsAdPresentOn(true);
        nimbo::AppConfigManagerAux::getInstance().install(item);
    }
    void TearDown() override {
        nimbo::Sta::setClockSource(nullptr);
        StatsTest::TearDown();
    }

    static std::string call(const std::string& cls, const std::string& method,
                            const jvm::JavaArgs& args = {}) {
        return jvm::callOn("java-app", cls, method, args);
    }
    std::vector<jvm::JavaCall> javaCalls(const char* method) {
        return jvm::callsOf(jvm::peek(), "OrvaneSta", method);
    }

    statstest::HeardRecords records_;
};

// The natives of the three classes, but Extension's unscrambler.
std::set<std::string> statisticsNatives() {
    std::set<std::string> natives;
    for (const harness::BoundaryEntry& e : harness::kBoundary) {
        const std::string cls = e.simpleName;
        const std::string method = e.method;
        if (e.kind == harness::BoundaryKind::Native &&
            (cls == "OrvaneSta" || cls == "OrvaneUserTrack" || (cls == "Extension" && method != "decrypt"))) {
            natives.insert(cls + "." + method);
        }
    }
    return natives;
}

TEST_F(StaEntryPointsTest, EveryNativeReachesItsOperationAndAnswers) {
    const std::string platform = quoted(nimbo::OrvaneSta::getPlatform());
    const struct {
        const char* cls;
        const char* method;
        jvm::JavaArgs args;
        std::string result;  // JSON; "null" for a void native
        Records records;
    } rows[] = {
        {"OrvaneSta",
         "startV2",
         {"app-j", "dev-\xc3\xa9", "2.5", "ab-1", "{\"from\":\"j\xc3\xa9\"}"},
         "null",
         {"/sta/start {\"pay\":false,\"fb_user\":false}",
          "/sta/data {\"from\":\"j\xc3\xa9\",\"version\":\"2.5\",\"first_version\":\"2.5\",\"first_start\":" +
              kNow_ + ",\"ab_version\":\"ab-1\",\"lang\":\"en\",\"timezone\":0}"}},
        {"OrvaneSta", "start", {"other"}, "null", {}},
        {"OrvaneSta", "getStaAppVersion", {}, "\"2.5\"", {}},
        {"OrvaneSta", "getPlatform", {}, platform, {}},
        {"OrvaneSta", "getCountryCode", {}, "\"US\"", {}},
        {"OrvaneSta", "getRemotePushToken", {}, "\"\"", {}},
        {"OrvaneSta",
         "uploadRemotePushToken",
         {"t\xc3\xb6k\xf0\x9f\x98\x80"},
         "null",
         {"/sta/data {\"fcm_token\":\"t\xc3\xb6k\xf0\x9f\x98\x80\"}"}},
        {"OrvaneSta", "getRemotePushToken", {}, "\"t\xc3\xb6k\xf0\x9f\x98\x80\"", {}},
        {"OrvaneSta", "getLaunchNotification", {}, "\"{}\"", {}},
        {"OrvaneSta", "shouldTrackAD", {}, "true", {}},
        {"OrvaneSta", "isTAOn", {}, "true", {}},
        {"OrvaneSta", "getAppOpenTimes", {}, "1", {}},
        {"OrvaneSta", "getAppOpenDays", {}, "1", {}},
        {"OrvaneSta", "getAppOpenDaysCont", {}, "1", {}},
        {"OrvaneSta", "getPassedLevel", {}, "-1", {}},
        {"OrvaneSta", "onAttributionChanged", {nullptr}, "null", {"/sta/data {\"network\":\"\"}"}},
        {"OrvaneSta", "onPage", {"hall"}, "null", {"/sta/data {\"last_page_id\":\"hall\"}"}},
        {"OrvaneSta", "onUserData", {nullptr}, "null", {}},
        {"OrvaneSta", "onUserData", {"{\"u\":1}"}, "null", {"/sta/data {\"u\":1}"}},
        {"OrvaneSta",
         "onFBSpread",
         {"v2"},
         "null",
         {"/sta/data {\"fb_spread_time\":" + kNow_ + ",\"fb_spread_version\":\"v2\"}"}},
        {"OrvaneSta", "clientPushAwoke", {3, 1.5, 2.5}, "null", {}},
        {"OrvaneSta", "getToken", {7, -1}, quoted("{\"id\":7,\"level\":1}"), {}},
        {"OrvaneSta", "getToken", {-1, 2}, "\"\"", {}},
        {"OrvaneSta", "setIsPay", {true}, "null", {"/sta/data {\"pay\":true}"}},
        {"OrvaneSta",
         "onPay",
         {2.5f, 3, 4, 1, "{\"e\":1}"},
         "null",
         {"/sta/pay {\"value\":2.5,\"level\":4,\"pay_id\":3,\"pay_type\":1,\"e\":1}"}},
        {"OrvaneSta", "onFBLogin", {9}, "null", {"/sta/data {\"fb_user\":true,\"fb_level_id\":9}"}},
        {"OrvaneSta", "onFBLogout", {}, "null", {"/sta/data {\"fb_user\":false}"}},
        {"OrvaneSta",
         "onFBInvites",
         {},
         "null",
         {"/sta/action {\"pay\":true,\"action\":\"spread\",\"level\":1,\"sent\":true}"}},
        {"OrvaneSta",
         "onFBSendGives",
         {2, 4},
         "null",
         {"/sta/action {\"pay\":true,\"action\":\"heart\",\"level\":4,\"action_num\":2,\"sent\":true}"}},
        {"OrvaneSta",
         "onFBRequestHearts",
         {3, 4},
         "null",
         {"/sta/action {\"pay\":true,\"action\":\"ask_heart\",\"level\":4,\"action_num\":3,\"sent\":true}"}},
        {"OrvaneSta",
         "onFBAcceptHearts",
         {1, 4},
         "null",
         {"/sta/action "
          "{\"pay\":true,\"action\":\"accept_heart\",\"level\":4,\"action_num\":1,\"sent\":true}"}},
        {"OrvaneSta",
         "onFBMessengerInvites",
         {2, false, 4},
         "null",
         {"/sta/action {\"pay\":true,\"action\":\"messager\",\"level\":4,\"action_way\":2,\"sent\":false}"}},
        {"OrvaneSta",
         "onAdShow",
         {kToken, "sdk-\xc3\xa9"},
         "null",
         {"/sta/ad "
          "{\"pay\":true,\"sdk_id\":\"sdk-\xc3\xa9\",\"action\":\"show\",\"ad_type\":\"ad\",\"ad_id\":3,"
          "\"level\":4}"}},
        {"OrvaneSta",
         "onAdClick",
         {kToken, nullptr},
         "null",
         {"/sta/ad {\"pay\":true,\"action\":\"click\",\"ad_type\":\"ad\",\"ad_id\":3,\"level\":4}"}},
        {"OrvaneSta",
         "onAdCompleted",
         {kToken, "s"},
         "null",
         {"/sta/ad "
          "{\"pay\":true,\"sdk_id\":\"s\",\"action\":\"finish\",\"ad_type\":\"ad\",\"ad_id\":3,\"level\":"
          "4}"}},
        {"OrvaneSta", "onAdClickByType", {2}, "null", {}},
        {"OrvaneSta", "getAdClicks", {2}, "1", {}},
        {"OrvaneSta", "getAdClicksDaily", {2}, "1", {}},
        {"OrvaneSta", "onAdCompletedByType", {3}, "null", {}},
        {"OrvaneSta", "getAdCompleteds", {3}, "1", {}},
        {"OrvaneSta", "getAdCompletedsDaily", {3}, "1", {}},
        {"OrvaneSta",
         "onShowUI",
         {5, true, 4},
         "null",
         {"/sta/ad {\"pay\":true,\"action\":\"show\",\"ad_type\":\"iap\",\"ad_id\":5,\"level\":4}"}},
        {"OrvaneSta",
         "onClickUI",
         {5, false, -1},
         "null",
         {"/sta/ad {\"pay\":true,\"action\":\"click\",\"ad_type\":\"gift\",\"ad_id\":5,\"level\":1}"}},
        {"OrvaneSta",
         "onAdPresent",
         {8, 2, true, nullptr},
         "null",
         {"/sta/fill {\"mode\":\"screen\",\"ad_id\":8,\"event_id\":1,\"is_show\":true}"}},
        {"OrvaneSta",
         "onAdPresentByToken",
         {kToken, 0, false, "s"},
         "null",
         {"/sta/fill {\"mode\":\"banner\",\"sdk_id\":\"s\",\"ad_id\":3,\"event_id\":1,\"is_show\":false}"}},
        {"OrvaneSta", "onShowBanner", {kToken, true, "s"}, "false", {}},
        {"OrvaneSta", "onBannerLoaded", {kToken, false, "s"}, "false", {}},
        {"OrvaneSta", "onBannerFailToLoad", {kToken, false}, "null", {}},
        {"OrvaneSta", "onHideBanner", {true}, "null", {}},
        {"OrvaneSta",
         "onPlayLevel",
         {3, "{\"x\":\"\xc3\xa9\"}"},
         "null",
         {"/sta/enter_level {\"pay\":true,\"level\":3,\"x\":\"\xc3\xa9\"}"}},
        {"OrvaneSta", "onConsume", {0, 1.5f, 3}, "null", {"/sta/data {\"play_num\":1}"}},
        {"OrvaneSta",
         "onConsumeProp",
         {5, 2, 3},
         "null",
         {"/sta/items {\"item_id\":5,\"num\":2,\"level\":3}"}},
        {"OrvaneSta",
         "onLevelEnd",
         {3, true, 7, nullptr},
         "null",
         {"/sta/data {\"max_level\":3,\"first_level\":3}",
          "/sta/level {\"pay\":true,\"level\":3,\"win\":true,\"used_hp\":1,\"move\":7}"}},
        {"OrvaneSta", "getLevelPlayTimes", {}, "1", {}},
        {"OrvaneSta", "getLevelPlayTimesDaily", {}, "1", {}},
        {"OrvaneSta", "getPassedLevel", {}, "3", {}},
        {"OrvaneSta",
         "onQuitLevel",
         {4, nullptr},
         "null",
         {"/sta/level {\"pay\":true,\"level\":4,\"is_quit\":true}"}},
        {"OrvaneSta",
         "onUserReviews",
         {"good \xf0\x9f\x98\x80", 5, -1},
         "null",
         {"/sta/reviews {\"content\":\"good \xf0\x9f\x98\x80\",\"star\":5,\"max_level\":4}"}},
        {"OrvaneSta",
         "onActivity",
         {1, 2, 3, 0, -1, nullptr},
         "null",
         {"/sta/activity {\"aid\":1,\"op_type\":2,\"count\":3,\"level\":4,\"day\":1}"}},
        {"OrvaneSta",
         "onEvent",
         {9, 2, "{\"k\":true}"},
         "null",
         {"/sta/event {\"event_id\":9,\"level\":2,\"pay\":true,\"k\":true}"}},
        {"OrvaneSta",
         "onEventModelEnter",
         {"m\xc3\xa9", nullptr},
         "null",
         {"/sta/mod_level_in {\"mod_name\":\"m\xc3\xa9\",\"pay\":true}"}},
        {"OrvaneSta",
         "onEventModelLeave",
         {nullptr, nullptr},
         "null",
         {"/sta/mod_level_out {\"mod_name\":\"\",\"pay\":true}"}},
        {"OrvaneSta",
         "onEventModelAward",
         {"m", "{\"a\":1}"},
         "null",
         {"/sta/mod_award {\"mod_name\":\"m\",\"pay\":true,\"a\":1}"}},
        {"OrvaneSta", "forwardHttpGet", {server().tlsUrl("/fwd/get")}, "null", {}},
        {"OrvaneSta", "forwardHttpPost", {server().tlsUrl("/fwd/post"), nullptr, false}, "null", {}},
        {"OrvaneSta", "forwardHttpGet", {nullptr}, "null", {}},
        {"OrvaneUserTrack", "start", {}, "null", {}},
        {"OrvaneUserTrack", "traceAd", {}, "null", {}},
        {"OrvaneUserTrack", "traceAdEcpm", {}, "null", {}},
    };
    for (const auto& row : rows) {
        const std::string result = call(row.cls, row.method, row.args);
        EXPECT_TRUE(sameJson(result, row.result))
            << row.method << ": " << result << " against " << row.result;
        EXPECT_EQ(records_.take(), row.records) << row.method;
    }
    // With the cases of their own below, the table reaches every native of the three classes.
    std::set<std::string> covered = {"OrvaneSta.pause",
                                     "OrvaneSta.resume",
                                     "OrvaneSta.testNetwork",
                                     "OrvaneSta.queryIP",
                                     "Extension.startTimeServer",
                                     "Extension.getServerTime",
                                     "Extension.getServerTimeDelta"};
    for (const auto& row : rows) {
        covered.insert(std::string(row.cls) + "." + row.method);
    }
    EXPECT_EQ(covered, statisticsNatives());
    EXPECT_EQ(covered.size(), 71u);

    const nimbo::Sta* recorder = nimbo::Sta::getInstance();
    EXPECT_EQ(recorder->getDeviceId(), "dev-\xc3\xa9");
    EXPECT_EQ(consoleLinesWith("[err] OrvaneSta has started already!"), 1u);
    EXPECT_EQ(consoleLinesWith("HttpQueue::add invalid!"), 1u) << "a null URL is the empty text";
    ASSERT_TRUE(statstest::pump([this] {
        return server().count("GET", "/fwd/get") == 1 && server().count("POST", "/fwd/post") == 1;
    }));
    EXPECT_EQ(server().last("POST", "/fwd/post")->body, "");
    // The store's counters the natives advanced.
    nimbo::UserDefaultManager* store = nimbo::UserDefaultManager::getInstance();
    EXPECT_FLOAT_EQ(store->getFloatForKey("sta_consume_level_3_0", 0.0f), 1.5f);
    EXPECT_TRUE(store->getBoolForKey("sta_pay", false));
    EXPECT_FALSE(jvm::pendingJavaException());
}

TEST_F(StaEntryPointsTest, PausingHoldsTheForwardedRequestsBackUntilResume) {
    call("OrvaneSta", "start", {"app-j"});
    call("OrvaneSta", "pause");
    call("OrvaneSta", "forwardHttpGet", {server().tlsUrl("/fwd/held")});
    statstest::pumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(server().count("GET", "/fwd/held"), 0u);
    call("OrvaneSta", "resume");
    EXPECT_TRUE(statstest::pump([this] { return server().count("GET", "/fwd/held") == 1; }));
}

TEST_F(StaEntryPointsTest, ANetworkTestAnswersJavaWithEightMembersOrFour) {
    server().script("GET", "/net/ok", {statstest::answer(200, "fine")});
    for (const std::string& path : {std::string("/net/ok"), std::string("/net/missing")}) {
        SCOPED_TRACE(path);
        jvm::take();
        EXPECT_EQ(call("OrvaneSta", "testNetwork", {server().tlsUrl(path), 1, 2}), "null");
        ASSERT_TRUE(statstest::pump([this] { return javaCalls("onNetworkInfo").size() == 1; }));
        const jvm::JavaCall info = javaCalls("onNetworkInfo").front();
        EXPECT_EQ(info.thread, "main") << "told on the SDK loop";
        rapidjson::Document text;
        text.Parse(info.args.at(0).text().c_str());
        ASSERT_TRUE(text.IsObject());
        std::vector<std::string> names;
        for (auto member = text.MemberBegin(); member != text.MemberEnd(); ++member) {
            names.emplace_back(member->name.GetString());
        }
        EXPECT_EQ(text["url"].GetString(), server().tlsUrl(path));
        if (path == "/net/ok") {
            EXPECT_EQ(names, (std::vector<std::string>{"succeed", "response_code", "url", "time_connect",
                                                       "time_pre_transfer", "time_start_transfer",
                                                       "time_total", "speed_download"}));
            EXPECT_TRUE(text["succeed"].GetBool());
            EXPECT_EQ(text["response_code"].GetInt(), 200);
            EXPECT_GT(text["time_total"].GetDouble(), 0.0);
        } else {
            EXPECT_EQ(names, (std::vector<std::string>{"succeed", "response_code", "url", "error_message"}));
            EXPECT_FALSE(text["succeed"].GetBool());
            EXPECT_EQ(text["response_code"].GetInt(), 404);
        }
        ASSERT_TRUE(server().last("GET", path));
        EXPECT_EQ(server().last("GET", path)->header("User-Agent").value_or(""), "nimbo-test");
    }
}

TEST_F(StaEntryPointsTest, QueryIpWithAHeldCountryAnswersBeforeItReturns) {
    nimbo::IPServer::getInstance()->start();
    ASSERT_TRUE(statstest::pump([] { return nimbo::IPServer::getInstance()->status(); }));
    jvm::take();
    server().reset();
    EXPECT_EQ(call("OrvaneSta", "queryIP"), "null");
    const std::vector<jvm::JavaCall> heard = javaCalls("onIP");
    ASSERT_EQ(heard.size(), 1u) << "before the native returned";
    EXPECT_EQ(heard[0].thread, "java-app");
    EXPECT_TRUE(sameJson(heard[0].args.at(0).text(), "{\"countryCode\":\"US\",\"query\":\"203.0.113.5\"}"));
    EXPECT_EQ(heard[0].args.at(1).text(), "US");
    EXPECT_TRUE(heard[0].args.at(2).asBool());
    EXPECT_EQ(server().requests().size(), 0u) << "no lookup for a held country";
}

TEST_F(StaEntryPointsTest, QueryIpWhoseLookupFailsGivesTheStoredValues) {
    server().script("GET", "/json", {statstest::answer(500, "")});
    server().script("GET", "/json/", {statstest::answer(200, "{\"ip\":\"203.0.113.9\"}")});
    jvm::seedUserDefaults(
        "{\"IPServer_json\":{\"type\":\"string\",\"value\":\"{\\\"old\\\":1}\"},"
        "\"IPServer_COUNTRY_CODE\":{\"type\":\"string\",\"value\":\"FR\"}}");
    EXPECT_EQ(call("OrvaneSta", "queryIP"), "null");
    ASSERT_TRUE(statstest::pump([this] { return javaCalls("onIP").size() == 1; }));
    const jvm::JavaCall heard = javaCalls("onIP").front();
    EXPECT_EQ(heard.thread, "main");
    // The second service stored the JSON of its answer, though it named no country.
    EXPECT_EQ(heard.args.at(0).text(), "{\"ip\":\"203.0.113.9\"}");
    EXPECT_EQ(heard.args.at(1).text(), "FR");
    EXPECT_FALSE(heard.args.at(2).asBool());
    // The listener removed itself: a later cycle tells Java nothing.
    jvm::take();
    nimbo::IPServer::getInstance()->start();
    ASSERT_TRUE(statstest::pump([] { return !nimbo::IPServer::getInstance()->isRunning(); }));
    EXPECT_TRUE(javaCalls("onIP").empty());
}

TEST_F(StaEntryPointsTest, QueryIpWithoutACountryAnswersAtTheEndOfTheLookup) {
    EXPECT_EQ(call("OrvaneSta", "queryIP"), "null");
    EXPECT_TRUE(javaCalls("onIP").empty());
    ASSERT_TRUE(statstest::pump([this] { return javaCalls("onIP").size() == 1; }));
    const jvm::JavaCall heard = javaCalls("onIP").front();
    EXPECT_EQ(heard.args.at(1).text(), "US");
    EXPECT_TRUE(heard.args.at(2).asBool());
    EXPECT_EQ(server().count("GET", "/json"), 1u);
}

// The server time as the Java side reads it: 0 and the device's seconds while none is held; the time
// and its difference once synchronised.
TEST_F(StaEntryPointsTest, TheServerTimeNativesOfExtension) {
    std::int64_t mono = 1'000'000'000;
    nimbo::Clock::setLoopSource([&mono]() -> std::optional<std::int64_t> { return mono; });
    server().setClock(kNow + 30);
    EXPECT_TRUE(sameJson(call("Extension", "getServerTime"), "0.0"));
    EXPECT_EQ(call("Extension", "getServerTimeDelta"), std::to_string(kNow));
    EXPECT_EQ(call("Extension", "startTimeServer"), "null");
    ASSERT_TRUE(statstest::pump([] { return nimbo::TimeServer::getInstance()->isValid(); }));
    EXPECT_TRUE(sameJson(call("Extension", "getServerTime"), std::to_string(kNow + 30) + ".0"));
    EXPECT_EQ(call("Extension", "getServerTimeDelta"), "30");
    mono += 5'000'000;
    EXPECT_EQ(call("Extension", "getServerTimeDelta"), "35");
    nimbo::Clock::setLoopSource(nullptr);
}

}  // namespace
