// The statistics façade over the recorder, the SDK's store and the app configuration: the starts of
// an install, the switches and their country lists, the event API, and the day rule.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sdk/config/AppConfigItem.h"
#include "sdk/config/AppConfigManagerAux.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/stats/IPServer.h"
#include "sdk/stats/OrvaneSta.h"
#include "sdk/stats/Sta.h"
#include "tests/sdk_stats/StatsTestSupport.h"
#include "tests/support/RecordShapes.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::OrvaneSta;
using nimbo::Sta;
using Records = std::vector<std::string>;

constexpr std::int64_t kNow = 1700000000;  // 2023-11-14 22:13:20 UTC
// Start times are written as doubles, so a whole number of seconds carries ".0" in the records.
const std::string kNowText = "1700000000.0";

nimbo::UserDefaultManager* store() {
    return nimbo::UserDefaultManager::getInstance();
}

// The app configuration with some statistics switches changed.
void configure(void (*edit)(nimbo::AppConfigItem&)) {
    // Begins with a new item on each call, so changes made by an earlier configure() do not carry
    // over; one test turns a switch back on just by not turning it off again.
    auto item = std::make_shared<nimbo::AppConfigItem>();
    edit(*item);
    nimbo::AppConfigManagerAux::getInstance().install(item);
}

class OrvaneStaTest : public statstest::StatsTest {
protected:
    void SetUp() override {
        StatsTest::SetUp();
        // The clock is set after the base class has set itself up and before a test can start the
        // façade, so the install date and the records carry kNow.
        setNow(kNow);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp().
        Sta::setClockSource(nullptr);
        StatsTest::TearDown();
    }

    static OrvaneSta* sta() { return OrvaneSta::getInstance(); }
    static void setNow(std::int64_t seconds) {
        // The seconds are captured by value, so time stands still until the next setNow(), and
        // expected times can be written exactly.
        Sta::setClockSource([seconds] { return seconds * 1000000; });
    }
    static void startApp() { sta()->start("app-1", "dev-1", nullptr, nullptr, nullptr); }

    // Each take() gives what was recorded since the one before, so tests call it once without
    // looking to drop the records of their preparation.
    statstest::HeardRecords records_;
};

// One start of an install, with the store as the earlier starts left it (one process is one start).
struct StartCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must differ from
    // row to row.
    const char* name;
    std::string seed;
    const char* abVersion;
    const char* extraJson;
    // Null means that no token came before the start; the test then skips the upload.
    const char* tokenBeforeStart;
    Records records;
    int playTimes;
    // Equals kNow only where the start is the first one. Later starts must keep the stored date,
    // one hour earlier.
    std::int64_t installDate;
};

// The install and the last open both lie one hour back, within the same install day. A start on
// this store therefore raises only the play count, and the open-day counters stay at 1.
std::string seedOfEarlierStarts(int playTimes) {
    const std::string hourAgo = std::to_string(kNow - 3600);
    return "{\"sta_install_date\":{\"type\":\"double\",\"value\":" + hourAgo +
           "},\"sta_playtimes\":{\"type\":\"int\",\"value\":" + std::to_string(playTimes) +
           "},\"sta_version\":{\"type\":\"string\",\"value\":\"001\"},\"sta_open_day\":{\"type\":\"int\","
           "\"value\":1},\"sta_open_day_cont\":{\"type\":\"int\",\"value\":1},\"sta_last_open_time\":{"
           "\"type\":"
           "\"double\",\"value\":" +
           hourAgo + "}}";
}

// This record comes first in each of the cases, ahead of the data record.
const std::string kStartRecord = "/sta/start {\"pay\":false,\"fb_user\":false}";
// Closes the launch data record of each start. The time zone is 0 because the tests run in UTC.
const std::string kDeviceInfo = "\"lang\":\"en\",\"timezone\":0";

// The strings used here must be defined above: within one source file globals are initialised in
// order, and a string from further down would still be empty. The play count is the seeded one
// plus 1, and only the first and second starts send version and start time. The extra text "xx" is
// no JSON and is ignored like the array.
const StartCase kStarts[] = {
    {"First",
     "{}",
     nullptr,
     nullptr,
     nullptr,
     {kStartRecord, "/sta/data {\"version\":\"001\",\"first_version\":\"001\",\"first_start\":" + kNowText +
                        "," + kDeviceInfo + "}"},
     1,
     kNow},
    {"Second",
     seedOfEarlierStarts(1),
     nullptr,
     nullptr,
     nullptr,
     {kStartRecord,
      "/sta/data {\"second_version\":\"001\",\"second_start\":" + kNowText + "," + kDeviceInfo + "}"},
     2,
     kNow - 3600},
    {"Third",
     seedOfEarlierStarts(2),
     nullptr,
     nullptr,
     nullptr,
     {kStartRecord, "/sta/data {" + kDeviceInfo + "}"},
     3,
     kNow - 3600},
    // A token that came before the start goes into the launch record and once more on its own; the
    // extra JSON's members come first, added ones follow (a name given twice carries its first value).
    {"FirstWithTokenAbVersionAndExtra",
     "{}",
     "B",
     "{\"k\":1,\"version\":\"x\"}",
     "tok",
     {kStartRecord,
      "/sta/data {\"k\":1,\"version\":\"x\",\"version\":\"x\",\"first_version\":\"001\",\"first_start\":" +
          kNowText + ",\"fcm_token\":\"tok\",\"ab_version\":\"B\"," + kDeviceInfo + "}",
      "/sta/data {\"fcm_token\":\"tok\"}"},
     1,
     kNow},
    {"LaterWithExtra",
     seedOfEarlierStarts(4),
     nullptr,
     "{\"k\":1}",
     nullptr,
     {kStartRecord, "/sta/data {\"k\":1," + kDeviceInfo + "}"},
     5,
     kNow - 3600},
    // Extra JSON that is no object counts as absent.
    {"LaterWithAnArrayAsExtra",
     seedOfEarlierStarts(4),
     nullptr,
     "[1,2,3]",
     nullptr,
     {kStartRecord, "/sta/data {" + kDeviceInfo + "}"},
     5,
     kNow - 3600},
    {"LaterWithANewAbVersion",
     seedOfEarlierStarts(4),
     "C",
     "xx",
     nullptr,
     {kStartRecord, "/sta/data {\"ab_version\":\"C\"," + kDeviceInfo + "}"},
     5,
     kNow - 3600},
};

// GoogleTest finds this by argument type and prints the name of a failing case instead of the raw
// bytes of the struct.
void PrintTo(const StartCase& start, std::ostream* out) {
    *out << start.name;
}

class OrvaneStaStartTest : public OrvaneStaTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(OrvaneStaStartTest, RecordsMembersOrderAndCounters) {
    const StartCase& start = GetParam();
    jvm::seedUserDefaults(start.seed);
    if (start.tokenBeforeStart) {
        // Must run before the start: the case is about a token that waits and is then sent with
        // the launch record.
        sta()->uploadRemotePushToken(std::string(start.tokenBeforeStart));
    }
    sta()->start("app-1", "dev-1", nullptr, start.abVersion, start.extraJson);
    EXPECT_EQ(records_.take(), start.records);
    EXPECT_EQ(store()->getIntegerForKey("sta_playtimes", 0), start.playTimes);
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("sta_install_date", 0.0),
                     static_cast<double>(start.installDate));
    // The same for all rows: a first start counts its own day, and the later ones fall within the
    // seeded install day.
    EXPECT_EQ(store()->getIntegerForKey("sta_open_day", 0), 1);
    EXPECT_EQ(store()->getIntegerForKey("sta_open_day_cont", 0), 1);
    EXPECT_EQ(store()->getStringForKey("sta_version", ""), "001");
    // Started once per process.
    sta()->start("app-2", "dev-2", nullptr, nullptr, "{\"again\":1}");
    // The second start must leave one error line and nothing else: no record, and the app id of
    // the first start. Its different arguments would show in either.
    EXPECT_EQ(consoleLinesWith("[err] OrvaneSta has started already!"), 1u);
    EXPECT_TRUE(records_.take().empty());
    EXPECT_EQ(Sta::getInstance()->getAppId(), "app-1");
}

INSTANTIATE_TEST_SUITE_P(Starts, OrvaneStaStartTest, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<StartCase>& param) { return param.param.name; });

// "OrvaneStaIPOff" turns the country lookup off only as the single digit 1.
class OrvaneStaIpOffTest : public OrvaneStaTest,
                           public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(OrvaneStaIpOffTest, OnlyTheSingleDigitOneTurnsTheLookupOff) {
    // Has to be set before the start, which decides whether the lookup runs.
    jvm::setMetaData("OrvaneStaIPOff", GetParam().first);
    startApp();
    // The time is needed for the negative case: a lookup sent by mistake must have the chance to
    // reach the server before it is counted.
    statstest::pumpFor(std::chrono::milliseconds(300));
    // The flag of a row says whether the lookup is expected, so "1" gives no request, while "11",
    // "true" and the empty text give one.
    EXPECT_EQ(server().count("GET", "/json"), GetParam().second ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, OrvaneStaIpOffTest,
                         ::testing::Values(std::make_pair("1", false), std::make_pair("11", true),
                                           std::make_pair("true", true), std::make_pair("", true)),
                         [](const ::testing::TestParamInfo<std::pair<const char*, bool>>& param) {
                             // Test names may not be empty or alike, so the empty setting is
                             // called "Empty" and the others, such as "11", become "Text11".
                             const std::string text = param.param.first;
                             return text.empty() ? std::string("Empty") : "Text" + text;
                         });

TEST_F(OrvaneStaTest, TheLookupStartsNeitherTwiceNorForAKnownCountryAndTheAppIdCanComeFromTheApp) {
    jvm::setMetaData("OrvaneStaAppID", "from-meta");
    // The lookup runs before the façade starts, so the start must notice this and add no second
    // request.
    nimbo::IPServer::getInstance()->start();  // running already
    startApp();
    statstest::pumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(server().count("GET", "/json"), 1u);
    // startApp() passes "app-1", but the setting from the app's metadata wins.
    EXPECT_EQ(Sta::getInstance()->getAppId(), "from-meta");
}

// The country part of the ad switch is decided once, at the first call made while the switch is on.
TEST_F(OrvaneStaTest, AdTrackingFollowsABlankPaddedCountryList) {
    // Blanks around the entries are ignored, so "ca" is found in this list although it is written
    // with blanks on both sides.
    configure([](nimbo::AppConfigItem& item) { item.setStaCountries(" us , ca "); });
    jvm::answer("NBHelper", "getCountry", "\"ca\"");
    EXPECT_TRUE(sta()->shouldTrackAD());
    // "de" is not in the list, so a new evaluation would give false; true shows that the first
    // decision is kept.
    jvm::answer("NBHelper", "getCountry", "\"de\"");
    EXPECT_TRUE(sta()->shouldTrackAD()) << "decided for the process";
}

TEST_F(OrvaneStaTest, AnUnknownCountryAtTheFirstCallTurnsAdTrackingOffForTheRun) {
    configure([](nimbo::AppConfigItem& item) { item.setStaCountries(" us , ca "); });
    // An empty answer means that the country is not known. With a country list set, that counts as
    // not listed.
    jvm::answer("NBHelper", "getCountry", "\"\"");
    EXPECT_FALSE(sta()->shouldTrackAD());
    // The lookup answers later: the decision stands.
    jvm::answer("NBHelper", "getCountry", "\"ca\"");
    startApp();
    // Waits until the lookup has finished, so the next check runs with the country available and
    // shows that the decision is not taken again.
    ASSERT_TRUE(statstest::pump([] { return nimbo::IPServer::getInstance()->status(); }));
    EXPECT_FALSE(sta()->shouldTrackAD());
    // Drops the records of the start; those below must come from the two ad events alone.
    records_.take();
    // One event goes by token and the other by plain numbers, and with ad tracking off neither may
    // leave a record.
    sta()->onAdShow("{\"id\":1,\"level\":2}", "sdk");
    sta()->onShowUI(1, false, 2);
    EXPECT_TRUE(records_.take().empty());
}

TEST_F(OrvaneStaTest, WithTheAdSwitchOffNothingIsDecided) {
    // With the switch off the answer is false before the country is looked at, so the empty
    // country does not settle anything.
    configure([](nimbo::AppConfigItem& item) {
        item.setStaCountries("CA");
        item.setStaIsAdOn(false);
    });
    jvm::answer("NBHelper", "getCountry", "\"\"");
    EXPECT_FALSE(sta()->shouldTrackAD());
    // The new item has the ad switch on by default. This is the first call that reaches the
    // country, and "ca" matches "CA" whatever the case.
    configure([](nimbo::AppConfigItem& item) { item.setStaCountries("CA"); });
    jvm::answer("NBHelper", "getCountry", "\"ca\"");
    EXPECT_TRUE(sta()->shouldTrackAD()) << "decided only now";
    // The analytics switch has its own list and decision.
    EXPECT_FALSE(sta()->isTAOn()) << "CA is not in US,GB";
}

// The event API in one script: each call, and the records it leads to (path and own members), in
// order; state carries over from row to row.
TEST_F(OrvaneStaTest, EveryEventBecomesItsRecordsOrNothing) {
    // Set before the rows run; the presentation rows expect their fill records with this switch
    // on.
    configure([](nimbo::AppConfigItem& item) { item.setStaIsAdPresentOn(true); });
    // Four earlier starts make this one a later start, so its data record has no version or start
    // time, and the rows see the plain device members.
    jvm::seedUserDefaults(seedOfEarlierStarts(4));
    const std::string url = server().tlsUrl("/forwarded");
    // The order of the rows is part of the test. Three hearts used at level 5 give used_hp 3 in
    // its loss and its win. That win makes 5 the last level passed, so a level of -1 then means 6,
    // and after level 11 is won it means 12. Events of levels already passed leave no record. The
    // first purchase sends "pay" true once, and setIsPay(false) shows only in the later event.
    const struct {
        const char* call;
        std::function<void()> run;
        // An empty list is an expectation as well: the call must leave no record.
        Records records;
    } rows[] = {
        // Before the start, the network waits for the first data record.
        {"attribution A before start", [] { sta()->onAttributionChanged("A"); }, {}},
        {"attribution B before start", [] { sta()->onAttributionChanged("B"); }, {}},
        {"start", [] { startApp(); }, {kStartRecord, "/sta/data {" + kDeviceInfo + ",\"network\":\"B\"}"}},
        {"attribution C after start",
         [] { sta()->onAttributionChanged("C"); },
         {"/sta/data {\"network\":\"C\"}"}},
        {"play level 5", [] { sta()->onPlayLevel(5, nullptr); }, {"/sta/enter_level {\"level\":5}"}},
        {"consume 1", [] { sta()->onConsume(OrvaneSta::Hp, 1.0f, 5); }, {"/sta/data {\"play_num\":1}"}},
        {"consume 2", [] { sta()->onConsume(OrvaneSta::Hp, 1.0f, 5); }, {"/sta/data {\"play_num\":2}"}},
        {"consume 3", [] { sta()->onConsume(OrvaneSta::Hp, 1.0f, 5); }, {"/sta/data {\"play_num\":3}"}},
        {"consume gold, no level", [] { sta()->onConsume(OrvaneSta::GoldHp, 2.5f, -1); }, {}},
        {"lose level 5",
         [] { sta()->onLevelEnd(5, false, 10, "{\"e\":1}"); },
         {"/sta/data {\"last_lost_used_hp\":3}",
          "/sta/level {\"level\":5,\"win\":false,\"used_hp\":3,\"move\":10,\"e\":1}"}},
        {"first win of level 5",
         [] { sta()->onLevelEnd(5, true, 12, nullptr); },
         {"/sta/data {\"max_level\":5}", "/sta/level {\"level\":5,\"win\":true,\"used_hp\":3,\"move\":12}"}},
        {"later win of level 5", [] { sta()->onLevelEnd(5, true, 3, nullptr); }, {}},
        {"loss of a passed level", [] { sta()->onLevelEnd(5, false, 3, nullptr); }, {}},
        {"replay of a passed level", [] { sta()->onPlayLevel(5, nullptr); }, {}},
        {"consume nothing", [] { sta()->onConsumeProp(5, 0, -1); }, {}},
        {"consume at the next level",
         [] { sta()->onConsumeProp(5, 2, -1); },
         {"/sta/items {\"item_id\":5,\"num\":2,\"level\":6}"}},
        {"page after a passed level", [] { sta()->onPage("hall"); }, {}},
        {"win level 11",
         [] { sta()->onLevelEnd(11, true, 1, nullptr); },
         {"/sta/data {\"max_level\":11}", "/sta/level {\"level\":11,\"win\":true,\"move\":1}"}},
        {"token of no text", [] { sta()->onAdShow("abc", "sdk"); }, {}},
        {"token without a level", [] { sta()->onAdShow("{\"id\":3}", "sdk"); }, {}},
        {"token ad show",
         [] { sta()->onAdShow("{\"id\":3,\"level\":4}", "sdk"); },
         {"/sta/ad {\"sdk_id\":\"sdk\",\"action\":\"show\",\"ad_type\":\"ad\",\"ad_id\":3,\"level\":4}"}},
        {"token ad finish",
         [] { sta()->onAdCompleted("{\"id\":3,\"level\":4}", ""); },
         {"/sta/ad {\"action\":\"finish\",\"ad_type\":\"ad\",\"ad_id\":3,\"level\":4}"}},
        {"UI click of a purchase",
         [] { sta()->onClickUI(8, true, -1); },
         {"/sta/ad {\"action\":\"click\",\"ad_type\":\"iap\",\"ad_id\":8,\"level\":12}"}},
        {"first presentation",
         [] { sta()->onAdPresent(1, OrvaneSta::Interstitial, true, nullptr); },
         {"/sta/fill {\"mode\":\"screen\",\"ad_id\":1,\"event_id\":1,\"is_show\":true}"}},
        {"second presentation by token",
         [] { sta()->onAdPresent("{\"id\":2,\"level\":9}", OrvaneSta::Interstitial, false, "s"); },
         {"/sta/fill {\"mode\":\"screen\",\"sdk_id\":\"s\",\"ad_id\":2,\"event_id\":2,\"is_show\":false}"}},
        {"presentation of type 9",
         [] { sta()->onAdPresent(1, static_cast<OrvaneSta::AdType>(9), true, nullptr); },
         {}},
        {"first purchase",
         [] { sta()->onPay(2.5f, 3, -1, static_cast<Sta::IapType>(0), nullptr); },
         {"/sta/data {\"pay\":true}", "/sta/pay {\"value\":2.5,\"level\":12,\"pay_id\":3,\"pay_type\":0}"}},
        {"second purchase",
         [] { sta()->onPay(2.5f, -1, 7, static_cast<Sta::IapType>(0), "{\"sku\":\"a\"}"); },
         {"/sta/pay {\"value\":2.5,\"level\":7,\"pay_type\":0,\"sku\":\"a\"}"}},
        {"login", [] { sta()->onFBLogin(-1); }, {"/sta/data {\"fb_user\":true,\"fb_level_id\":12}"}},
        {"login again", [] { sta()->onFBLogin(3); }, {}},
        {"hearts sent",
         [] { sta()->onFBSendGives(2, -1); },
         {"/sta/action {\"pay\":true,\"action\":\"heart\",\"level\":12,\"action_num\":2,\"sent\":true}"}},
        {"messenger invitation",
         [] { sta()->onFBMessengerInvites(3, false, 4); },
         {"/sta/action {\"pay\":true,\"action\":\"messager\",\"level\":4,\"action_way\":3,\"sent\":false}"}},
        {"logout", [] { sta()->onFBLogout(); }, {"/sta/data {\"fb_user\":false}"}},
        {"paying again changes nothing", [] { sta()->setIsPay(true); }, {}},
        {"no longer paying sends nothing", [] { sta()->setIsPay(false); }, {}},
        {"forwarded POST with a null body",
         [url] { sta()->forwardHttpPost(url.c_str(), nullptr, true); },
         {}},
        {"forwarded GET of no URL", [] { sta()->forwardHttpGet(nullptr); }, {}},
        {"a wake-up by a notification",
         [] { sta()->clientPushAwoke(static_cast<Sta::NoticeType>(2), 1.0, 2.0); },
         {}},
        {"event at the next level",
         [] { sta()->onEvent(4, -1, "not json"); },
         {"/sta/event {\"event_id\":4,\"level\":12,\"pay\":false}"}},
        {"activity on the open day",
         [] { sta()->onActivity(1, static_cast<Sta::ActivityOp>(2), 3, 0, 9, nullptr); },
         {"/sta/activity {\"aid\":1,\"op_type\":2,\"count\":3,\"level\":9,\"day\":1}"}},
        {"user data of too short a text", [] { sta()->onUserData("{}"); }, {}},
        {"user data", [] { sta()->onUserData("{\"u\":\"\xc3\xa9\"}"); }, {"/sta/data {\"u\":\"\xc3\xa9\"}"}},
    };
    for (const auto& row : rows) {
        row.run();
        // Taken after each row, so a record that appears too late is charged to the next row, and
        // row.call names the place.
        EXPECT_EQ(records_.take(), row.records) << row.call;
    }
    // A level of -1 stands for the one after the last passed, 11 + 1 = 12, while a level given is
    // used as it is. An id of -1 makes no token, whatever the level.
    EXPECT_EQ(sta()->getToken(7, -1), "{\"id\":7,\"level\":12}");
    EXPECT_EQ(sta()->getToken(7, 3), "{\"id\":7,\"level\":3}");
    EXPECT_EQ(sta()->getToken(-1, 3), "");
    // Only the record follows the changes from A to C; the store keeps what came first.
    EXPECT_EQ(store()->getStringForKey("sta_attr_network", ""), "A") << "the first network is kept";
    EXPECT_EQ(store()->getIntegerForKey("sta_last_passed", -1), 11);
    // The hearts are summed twice, in total and for level 5. The 2.5 of gold spent without a level
    // sent no record, yet it is in the total of its own type.
    EXPECT_FLOAT_EQ(store()->getFloatForKey("sta_consume_0", 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("sta_consume_level_5_0", 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("sta_consume_1", 0.0f), 2.5f);
    EXPECT_EQ(sta()->getLevelPlayTimes(), 5);
    EXPECT_EQ(sta()->getLevelId(), -1) << "a level end clears the level being played";
    // Type 9 has no event counter, so the id stays -1 and the presentation ends in this one
    // console line.
    EXPECT_EQ(consoleLinesWith("error: onAdFill:adtype=9,eventId=-1"), 1u);
    // The value is the id that the next presentation will get: two interstitials used 1 and 2.
    // Banners have their own count and still stand at 1.
    EXPECT_EQ(sta()->getAdPresentEventId(OrvaneSta::Interstitial), 3);
    EXPECT_EQ(sta()->getAdPresentEventId(OrvaneSta::Banner), 1);
    EXPECT_EQ(consoleLinesWith("forwardHttpPost:url=" + url), 1u);
    // The forwarded POST is queued with its empty body and gzip on.
    statstest::drainWorker();
    // The queue is filled by a worker thread, so it has to be drained before the database is read,
    // or the row might not be there yet.
    const std::vector<statstest::QueuedRequest> queued =
        statstest::queuedRequests(jvm::writableDir() + "/httpqueue.db");
    // One row only: the forwarded GET without a URL was not queued. The null body of the POST is
    // stored as an empty text.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].url, url);
    EXPECT_EQ(queued[0].data, "");
    EXPECT_EQ(queued[0].type, 1);
    EXPECT_EQ(queued[0].gzip, 1);
}

// A fresh install has passed no level: its first level lost with hearts used lies beyond the frontier.
TEST_F(OrvaneStaTest, AFreshInstallsFirstLevelLostWithHeartsUsedSendsThem) {
    startApp();
    sta()->onPlayLevel(1, nullptr);
    sta()->onConsume(OrvaneSta::Hp, 2.0f, 1);
    // Clears the records of the start, of entering the level and of the hearts, so that front()
    // below belongs to the level's end.
    records_.take();
    sta()->onLevelEnd(1, false, 4, nullptr);
    const Records heard = records_.take();
    // Must be an assertion that ends the test, since front() of an empty list is undefined. Only
    // the first record matters here: the 2 hearts used at level 1 are sent although no level was
    // passed before.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "/sta/data {\"last_lost_used_hp\":2}");
}

// Days and seconds since the install (the open-day counters have their cases in OrvaneStaDaysTest).
TEST_F(OrvaneStaTest, ActiveDaysAndSecondsCountFromTheInstall) {
    constexpr std::int64_t hour = 3600;
    // Asked first on a fresh install: the install is now.
    EXPECT_EQ(sta()->getAppActiveDays(), 1);
    EXPECT_DOUBLE_EQ(store()->getDoubleForKey("sta_install_date", 0.0), static_cast<double>(kNow));
    // 49 hours are two full days and one hour, so this is the third active day: 49 / 24 = 2, plus
    // 1.
    setNow(kNow + 49 * hour);
    EXPECT_EQ(sta()->getAppActiveDays(), 3);
    EXPECT_DOUBLE_EQ(sta()->getAppInstallSecsFarFromNow(), 49.0 * hour);
    // A clock set back before the install.
    setNow(kNow - hour);
    // A negative distance is held at the lowest values, day 1 and 0 seconds, so callers get no
    // zero or negative day.
    EXPECT_EQ(sta()->getAppActiveDays(), 1);
    EXPECT_DOUBLE_EQ(sta()->getAppInstallSecsFarFromNow(), 0.0);
}

TEST_F(OrvaneStaTest, CountersOfClicksAndCompletionsAreKeptForTheirOwnTypeOnly) {
    // Each type is clicked and completed once. A counter that took other types as well would end
    // above 1, or show up under a type that should have 0.
    for (int type = 0; type < 8; ++type) {
        sta()->onAdClick(static_cast<OrvaneSta::AdType>(type));
        sta()->onAdCompleted(static_cast<OrvaneSta::AdType>(type));
    }
    for (int type = 0; type < 8; ++type) {
        const auto t = static_cast<OrvaneSta::AdType>(type);
        // Clicks are counted for type 2 alone and completions for type 3 alone, both in the
        // lasting and in the daily counter.
        EXPECT_EQ(sta()->getAdClicks(t), type == 2 ? 1 : 0) << type;
        EXPECT_EQ(sta()->getAdClicksDaily(t), type == 2 ? 1 : 0) << type;
        EXPECT_EQ(sta()->getAdCompleteds(t), type == 3 ? 1 : 0) << type;
        EXPECT_EQ(sta()->getAdCompletedsDaily(t), type == 3 ? 1 : 0) << type;
    }
    EXPECT_STREQ(OrvaneSta::convertAdType(OrvaneSta::Interstitial), "screen");
    // A value outside the known types gives an empty text and not null, so it can be compared or
    // appended without a check.
    EXPECT_STREQ(OrvaneSta::convertAdType(static_cast<OrvaneSta::AdType>(8)), "");
    // With no level played or passed, the level falls back to the first one, which is 1 until
    // setFirstLevelId() changes it. The token then takes 4 for its missing level.
    EXPECT_EQ(sta()->getLevelId(-1), 1);
    sta()->setFirstLevelId(4);
    EXPECT_EQ(sta()->getToken(7, -1), "{\"id\":7,\"level\":4}");
}

// Whether two times fall on different local dates, and whether the later is the day after.
TEST(OrvaneStaDays, DiffDaysComparesLocalDates) {
    // Builds a time from calendar fields. std::tm counts years from 1900 and months from 0, hence
    // the two subtractions.
    auto at = [](int year, int month, int day, int hour, int minute) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        return static_cast<double>(timegm(&tm));  // the tests run in UTC
    };
    // The first time of a pair is meant to be the later one. Dates decide, not elapsed hours:
    // 23:50 and 00:10 of January 31 give 0 though 23 hours and 40 minutes apart, while February 1
    // at 22:00 and February 2 at 9:00 give 1 after only 11 hours.
    const struct {
        double a, b;
        int result;
        bool nextDay;
    } cases[] = {
        {at(2025, 1, 31, 23, 50), at(2025, 1, 31, 0, 10), 0, false},
        {at(2025, 2, 1, 0, 10), at(2025, 1, 31, 23, 50), 1, false},
        {at(2025, 2, 2, 9, 0), at(2025, 2, 1, 22, 0), 1, true},
        {at(2026, 1, 10, 9, 0), at(2025, 12, 15, 9, 0), 1, false},
        {at(2025, 3, 10, 9, 0), at(2025, 2, 20, 9, 0), 1, false},
        // The later time first: never a new day, whatever the fields say.
        {at(2025, 2, 20, 9, 0), at(2025, 3, 10, 9, 0), 0, false},
        {at(2025, 12, 31, 9, 0), at(2026, 1, 1, 9, 0), 0, false},
    };
    for (const auto& c : cases) {
        // Starts with the opposite of the expected value, so the check fails if diffDays() leaves
        // the flag unwritten.
        bool nextDay = !c.nextDay;
        EXPECT_EQ(OrvaneSta::diffDays(c.a, c.b, nextDay), c.result) << c.a << " " << c.b;
        EXPECT_EQ(nextDay, c.nextDay) << c.a << " " << c.b;
        // The form without the flag must agree with the other one.
        EXPECT_EQ(OrvaneSta::diffDays(c.a, c.b), c.result);
    }
}

// Tokens come back from the Java side's ad code: a text of any other shape is no token, silently.
TEST(OrvaneStaRecords, ATokenIsReadOnlyFromAnObjectWithTwoIntegers) {
    // 200000 characters of nested arrays. Reading them must end in "no token" and not exhaust the
    // stack, so the depth has to be limited while parsing.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A text either yields both numbers or leaves both at -1; there is no half-read token. That
    // holds for a missing level, for 4.0, which is no integer, and for 3000000000, which is beyond
    // the int limit of 2147483647.
    const struct {
        const char* name;
        const char* text;
        int id;
        int level;
    } shapes[] = {
        {"a token", "{\"id\":3,\"level\":4}", 3, 4},
        {"members in the other order, and more of them", "{\"x\":[1],\"level\":4,\"id\":3}", 3, 4},
        {"no text", nullptr, -1, -1},
        {"empty", "", -1, -1},
        {"too short", "{}", -1, -1},
        {"not JSON", "abc", -1, -1},
        {"null", "null", -1, -1},
        {"array root", "[{\"id\":3,\"level\":4}]", -1, -1},
        {"text root", "\"{\\\"id\\\":3}\"", -1, -1},
        {"no level", "{\"id\":3}", -1, -1},
        {"id a text", "{\"id\":\"3\",\"level\":4}", -1, -1},
        {"level a real", "{\"id\":3,\"level\":4.0}", -1, -1},
        {"id beyond int", "{\"id\":3000000000,\"level\":4}", -1, -1},
        {"level null", "{\"id\":3,\"level\":null}", -1, -1},
        {"truncated", "{\"id\":3,\"level\":4", -1, -1},
        {"bad bytes outside a text", "{\"id\":3,\"level\":\xff}", -1, -1},
        {"nested deeper than the parser allows", deep.c_str(), -1, -1},
    };
    for (const auto& shape : shapes) {
        const OrvaneSta::_Token token(shape.text);
        EXPECT_EQ(token.id, shape.id) << shape.name;
        EXPECT_EQ(token.level, shape.level) << shape.name;
        // The text is written anew from the two numbers, so members in another order or extra ones
        // come out as id, then level. Without a token it is empty.
        EXPECT_EQ(token.toString(), shape.id == -1 ? "" : std::string("{\"id\":3,\"level\":4}"))
            << shape.name;
    }
    // A level of -1 alone is enough to make the text empty. Other negative numbers are ordinary
    // values, as the id -7 shows.
    EXPECT_EQ(OrvaneSta::_Token(7, -1).toString(), "");
    EXPECT_EQ(OrvaneSta::_Token(-7, 2).toString(), "{\"id\":-7,\"level\":2}");
}

TEST(OrvaneStaRecords, TheTextFormsOfTheNotificationAndTheNetworkTest) {
    OrvaneSta::_Notification notification;
    // Fields that are not set are left out, so an untouched notification is an empty object.
    EXPECT_EQ(notification.toString(), "{}");
    notification.body = "Come back \xf0\x9f\x98\x80 \"now\"";
    EXPECT_EQ(notification.toString(), "{\"body\":\"Come back \xf0\x9f\x98\x80 \\\"now\\\"\"}");
    OrvaneSta::_Notification info;
    // Filled in an order other than alphabetical on purpose: the expected text has the keys
    // sorted. An empty value is written as null, and the double 1.0 keeps its ".0" and so stays
    // apart from an integer.
    info.userInfo["text"] = nimbo::PrimeValue("t");
    info.userInfo["a_bool"] = nimbo::PrimeValue(true);
    info.userInfo["int"] = nimbo::PrimeValue(-3);
    info.userInfo["double"] = nimbo::PrimeValue(1.0);
    info.userInfo["none"] = nimbo::PrimeValue();
    EXPECT_EQ(info.toString(),
              "{\"userInfo\":{\"a_bool\":true,\"double\":1.0,\"int\":-3,\"none\":null,\"text\":\"t\"}}");
    info.title = "T";
    // rfind() with position 0 finds the text only at the very start, so this checks that the title
    // comes before userInfo without repeating the rest.
    EXPECT_EQ(info.toString().rfind("{\"title\":\"T\",\"userInfo\":{", 0), 0u);

    OrvaneSta::_NetworkInfo result;
    // On success all timings are written, even those left at 0.0, and there is no error message.
    result.succeed = true;
    result.response_code = 200;
    result.url = "https://127.0.0.1/\xc3\xa9";
    result.time_connect = 0.25;
    result.time_total = 1.0;
    result.speed_download = 1024.5;
    EXPECT_EQ(result.toString(),
              "{\"succeed\":true,\"response_code\":200,\"url\":\"https://127.0.0.1/"
              "\xc3\xa9\",\"time_connect\":0.25,"
              "\"time_pre_transfer\":0.0,\"time_start_transfer\":0.0,\"time_total\":1.0,\"speed_download\":"
              "1024.5}");
    // On a failure the same object gives the code, the URL and the message, and the timings still
    // set from before are left out.
    result.succeed = false;
    result.response_code = 7;
    result.error_message = "Couldn't connect";
    EXPECT_EQ(result.toString(),
              "{\"succeed\":false,\"response_code\":7,\"url\":\"https://127.0.0.1/\xc3\xa9\","
              "\"error_message\":\"Couldn't connect\"}");

    // A number JSON cannot write gives no text at all, reported under the façade.
    recordtest::Reports reports;
    // Needed again: the failed form leaves the timings out, so the NaN below would not be written
    // and nothing would go wrong.
    result.succeed = true;
    result.time_total = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(result.toString(), "");
    // The same rule one level deeper: an infinite number inside userInfo empties the whole text,
    // not just its own member.
    info.userInfo["double"] = nimbo::PrimeValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(info.toString(), "");
    // One report for each failed text, so neither failure is silent nor reported twice.
    EXPECT_EQ(reports.take(),
              (std::vector<recordtest::Report>{recordtest::json("OrvaneSta", "Serialize Error"),
                                               recordtest::json("OrvaneSta", "Serialize Error")}));
}

}  // namespace
