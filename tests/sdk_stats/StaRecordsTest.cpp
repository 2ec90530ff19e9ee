// The statistics records: the common part and its identity caches, the eighteen record kinds
// byte for byte, extra documents, dropped records and the filter.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/JsonUtil.h"
#include "sdk/core/Schedule.h"
#include "sdk/stats/IPServer.h"
#include "sdk/stats/Sta.h"
#include "tests/sdk_stats/StatsTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::Sta;
using statstest::StatsTest;

// In whole seconds, while the clock source set in SetUp counts microseconds; kTime is the same
// moment as the records write it.
constexpr std::int64_t kNow = 1700000000;
constexpr char kUuid[] = "6f1c2a4e-5b7d-4e21-9c3a-000000000001";  // the stand-in's UUID

// One record as the filter hears it. Path and text are copied into strings, so a test can compare
// them after the callback has returned.
struct Built {
    std::string path;
    std::string json;
};

// Pins down what would otherwise vary in a record (clock, app version, IDFA) and collects records
// through the filter, so that a test can compare whole JSON texts and not just look for single
// members.
class StaRecordsTest : public StatsTest {
protected:
    void SetUp() override {
        StatsTest::SetUp();
        // The 999999 puts the clock one microsecond short of the next second. Rounding would give
        // 1700000001.0, so the 1700000000.0 in kTime shows that the fraction is cut off.
        Sta::setClockSource([] { return kNow * 1000000 + 999999; });
        jvm::answer("NBHelper", "getAppVersion", "\"3.7.2\"");
        // kCommon has no "idfa" member and takes its order_id from the UUID. An IDFA answered here
        // would change both in each expected text.
        jvm::answer("NBHelper", "getIDFA", "\"\"");
    }
    void TearDown() override {
        // The clock source belongs to the class and not to an instance, so it is cleared here and
        // does not reach the next test.
        Sta::setClockSource(nullptr);
        StatsTest::TearDown();
    }

    // Records reach the filter, which keeps them out of the queue unless told otherwise.
    void listen(bool queue = false) {
        // The callback has to run inside the call that builds the record: tests call take()
        // straight afterwards, without draining the worker or pumping the loop, and heard_ has no
        // lock. It holds `this`, so it must not be called once the fixture is gone.
        sta()->setEventCallback([this, queue](const char* path, const char* json) {
            heard_.push_back(Built{path, json});
            return queue;
        });
    }
    // Hands over the list and leaves an empty one behind, so each call returns just the records
    // built since the one before.
    std::vector<Built> take() { return std::exchange(heard_, {}); }

    static Sta* sta() { return Sta::getInstance(); }

    std::vector<Built> heard_;
};

// The common part after `start("app-1", "dev-1", nullptr)` with the stand-ins' device facts.
const std::string kCommon =
    std::string("{\"app_id\":\"app-1\",\"country\":\"us\",\"device_id\":\"dev-1\",\"uuid\":\"") + kUuid +
    "\",\"order_id\":\"" + kUuid +
    "\",\"version\":\"003\",\"platform\":\"googleplay\",\"full_version\":\"3.7.2\"";
// Follows the common part in the kinds marked withTime. "/sta/data" has no time of its own, and
// "/sta/notice" writes the time its caller passes in, after the type.
const std::string kTime = ",\"time\":1700000000.0";

// Each case builds one record and compares its whole text: the common part, the time if the kind
// has it, the tail and the closing brace. The order of the members is therefore checked too, and a
// member added to a kind breaks its cases.
TEST_F(StaRecordsTest, EveryKindIsWrittenByteForByte) {
    sta()->start("app-1", "dev-1", nullptr);
    listen();
    rapidjson::Document extra;
    // Where a case passes this document, its two members are expected after the kind's own, in
    // document order.
    extra.Parse("{\"k\":\"v\",\"n\":2}");

    // The tail is glued straight onto the common part or the time, so it starts with its own
    // comma. It is empty for a kind that adds no members, such as "/sta/sub_start".
    struct Case {
        const char* name;
        std::function<void()> build;
        const char* path;
        bool withTime;
        std::string tail;
    };
    // Several rows come in pairs that show when a member is left out. Pay id -1 is left out but 0
    // is written. False flags vanish from enter level, level and ad records, while start and event
    // write them. A level record drops counts of 0 and carries "is_quit" or "win", not both.
    // Action drops a number or way of 0. Activity drops day 0. A push record writes "awake_time"
    // for 1.5 but not for 1.0. An empty SDK id is treated like a null one.
    const std::vector<Case> cases = {
        {"start", [] { sta()->onEventStart(true, false); }, "/sta/start", true,
         R"(,"pay":true,"fb_user":false)"},
        {"pay without id", [] { sta()->onEventPay(1.5f, -1, 7, Sta::IapType(2), nullptr); }, "/sta/pay", true,
         R"(,"value":1.5,"level":7,"pay_type":2)"},
        {"pay with id 0", [&extra] { sta()->onEventPay(0.1f, 0, 7, Sta::IapType(1), &extra); }, "/sta/pay",
         true, R"(,"value":0.10000000149011612,"level":7,"pay_id":0,"pay_type":1,"k":"v","n":2)"},
        {"data", [&extra] { sta()->onEventData(extra); }, "/sta/data", false, R"(,"k":"v","n":2)"},
        {"enter level", [] { sta()->onEventEnterLevel(true, 4, true, nullptr); }, "/sta/enter_level", true,
         R"(,"pay":true,"level":4,"fb_user":true)"},
        {"enter level, flags off", [] { sta()->onEventEnterLevel(false, 4, false, nullptr); },
         "/sta/enter_level", true, R"(,"level":4)"},
        {"quit level", [] { sta()->onEventLevel(12, Sta::LevelQuit, false, false, 0, 0, 0, 0, nullptr); },
         "/sta/level", true, R"(,"level":12,"is_quit":true)"},
        {"lost level", [] { sta()->onEventLevel(12, Sta::LevelLose, false, false, 0, 0, 0, 0, nullptr); },
         "/sta/level", true, R"(,"level":12,"win":false)"},
        {"won level, everything",
         [&extra] { sta()->onEventLevel(3, Sta::LevelWin, true, true, 1, 2, 3, 4, &extra); }, "/sta/level",
         true,
         R"(,"pay":true,"fb_user":true,"level":3,"win":true,"used_hp":1,"used_gold_hp":2,"used_video_hp":3,"move":4,"k":"v","n":2)"},
        {"action", [] { sta()->onEventAction("tap", false, 5, 0, 2, true); }, "/sta/action", true,
         R"(,"action":"tap","level":5,"action_way":2,"sent":true)"},
        {"action, paying", [] { sta()->onEventAction("tap", true, 5, 3, 0, false); }, "/sta/action", true,
         R"(,"pay":true,"action":"tap","level":5,"action_num":3,"sent":false)"},
        {"ad, empty sdk id", [] { sta()->onEventAdAction("show", "video", "", true, 3, 9); }, "/sta/ad", true,
         R"(,"pay":true,"action":"show","ad_type":"video","ad_id":3,"level":9)"},
        {"ad, no sdk id", [] { sta()->onEventAdAction("show", "video", nullptr, false, 3, 9); }, "/sta/ad",
         true, R"(,"action":"show","ad_type":"video","ad_id":3,"level":9)"},
        {"ad, sdk id", [] { sta()->onEventAdAction("click", "banner", "sdk-1", false, 0, 1); }, "/sta/ad",
         true, R"(,"sdk_id":"sdk-1","action":"click","ad_type":"banner","ad_id":0,"level":1)"},
        {"fill", [] { sta()->onEventAdPresent("fill", "sdk-2", 4, 5, false); }, "/sta/fill", true,
         R"(,"mode":"fill","sdk_id":"sdk-2","ad_id":4,"event_id":5,"is_show":false)"},
        {"fill, empty sdk id", [] { sta()->onEventAdPresent("show", "", 4, 5, true); }, "/sta/fill", true,
         R"(,"mode":"show","ad_id":4,"event_id":5,"is_show":true)"},
        {"reviews", [] { sta()->onEventUserReviews("nice \"game\"", 5, 30); }, "/sta/reviews", true,
         R"(,"content":"nice \"game\"","star":5,"max_level":30)"},
        {"items", [] { sta()->onEventConsumeProp(2, 3, 8); }, "/sta/items", true,
         R"(,"item_id":2,"num":3,"level":8)"},
        {"push awoke 1.0", [] { sta()->onEventPushAwoke(Sta::NoticeType(3), 1699999000.0, 1.0); },
         "/sta/notice", false, R"(,"type":3,"time":1699999000.0)"},
        {"push awoke 1.5", [] { sta()->onEventPushAwoke(Sta::NoticeType(2), 1699999000.5, 1.5); },
         "/sta/notice", false, R"(,"type":2,"time":1699999000.5,"awake_time":1.5)"},
        {"foreground", [] { sta()->onEventEnterForeground(); }, "/sta/sub_start", true, ""},
        {"activity", [] { sta()->onEventActivity(7, Sta::ActivityOp(1), 2, 0, 11, nullptr); },
         "/sta/activity", true, R"(,"aid":7,"op_type":1,"count":2,"level":11)"},
        {"activity with day", [&extra] { sta()->onEventActivity(7, Sta::ActivityOp(0), 2, 3, 11, &extra); },
         "/sta/activity", true, R"(,"aid":7,"op_type":0,"count":2,"level":11,"day":3,"k":"v","n":2)"},
        {"event", [] { sta()->onEvent(9, false, 2, nullptr); }, "/sta/event", true,
         R"(,"event_id":9,"level":2,"pay":false)"},
        {"bonus", [] { sta()->onBonus("coin", 120.0); }, "/sta/bonus", true,
         R"(,"type":"coin","balance":120.0)"},
        {"module in", [] { sta()->onEventModelEnter("m", true, false, nullptr); }, "/sta/mod_level_in", true,
         R"(,"mod_name":"m","pay":true)"},
        {"module out", [] { sta()->onEventModelLeave("m", false, true, nullptr); }, "/sta/mod_level_out",
         true, R"(,"mod_name":"m","fb_user":true)"},
        {"module award", [&extra] { sta()->onEventModelAward("m", false, false, &extra); }, "/sta/mod_award",
         true, R"(,"mod_name":"m","k":"v","n":2)"},
    };
    for (const Case& c : cases) {
        c.build();
        const std::vector<Built> heard = take();
        // Checked with ASSERT because heard[0] is read next; with an empty list that would be out
        // of range.
        ASSERT_EQ(heard.size(), 1u) << c.name;
        EXPECT_EQ(heard[0].path, c.path) << c.name;
        // Numbers are compared as text as well. 0.1f is widened to a double before it is written,
        // so the record says 0.10000000149011612 and not 0.1, while 1.5f is exact and stays 1.5.
        EXPECT_EQ(heard[0].json, kCommon + (c.withTime ? kTime : "") + c.tail + "}") << c.name;
    }

    // Fourteen of the eighteen paths have their constant checked here. "/sta/bonus" and the three
    // "/sta/mod_" paths are not in this table, so the cases above are what holds them in place.
    const std::vector<std::pair<const char*, const char*>> published = {
        {Sta::URL_START, "/sta/start"},
        {Sta::URL_PAY, "/sta/pay"},
        {Sta::URL_DATA, "/sta/data"},
        {Sta::URL_LEVEL_ENTER, "/sta/enter_level"},
        {Sta::URL_LEVEL, "/sta/level"},
        {Sta::URL_ACTION, "/sta/action"},
        {Sta::URL_AD, "/sta/ad"},
        {Sta::URL_FILL, "/sta/fill"},
        {Sta::URL_REVIEWS, "/sta/reviews"},
        {Sta::URL_ITEMS, "/sta/items"},
        {Sta::URL_NOTICE, "/sta/notice"},
        {Sta::URL_SUB_START, "/sta/sub_start"},
        {Sta::URL_ACTIVITY, "/sta/activity"},
        {Sta::URL_EVENT, "/sta/event"},
    };
    for (const auto& [constant, text] : published) {
        // Compares the characters. EXPECT_EQ on two char pointers would compare their addresses.
        EXPECT_STREQ(constant, text);
    }
}

// Strings, booleans, 32-bit integers, doubles and arrays are copied from the extra document.
// Anything else keeps its name but gets null as its value, and one console line is written for it.
TEST_F(StaRecordsTest, ExtraDocumentsWriteTheirKindsAndNullForTheRest) {
    sta()->start("app-1", "dev-1", nullptr);
    listen();
    rapidjson::Document mix;
    mix.Parse(
        R"({"s":"x","b":true,"i":7,"d":2.5,"big":3000000000,"nothing":null,"o":{"a":1},"a":[1,2.5,[3,"t"]]})");
    ASSERT_FALSE(mix.HasParseError());
    sta()->onEventData(mix);
    std::vector<Built> heard = take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(
        heard[0].json,
        kCommon +
            R"(,"s":"x","b":true,"i":7,"d":2.5,"big":null,"nothing":null,"o":null,"a":[1,2.5,[3,"t"]]})");
    // One line each for "big", "nothing" and "o". 3000000000 is an integer, but above 2147483647,
    // the largest 32-bit int, so it counts as unknown too.
    EXPECT_EQ(consoleLinesWith("onEventData: unknown type"), 3u);

    // Array elements follow the same rules; a repeated name carries its first value twice; a
    // document that is not an object adds nothing.
    rapidjson::Document odd;
    odd.Parse(R"({"a":[{"x":1},null,-3000000000],"level":1,"level":2})");
    sta()->onEvent(1, true, 5, &odd);
    // The last text does not even parse. Whatever the parser leaves in the document, the record
    // must still be written, just without extra members.
    for (const char* notObject : {"[1,2]", "\"text\"", "7", "null", "not JSON"}) {
        rapidjson::Document document;
        nimbo::JsonUtil::parse(document, notObject);
        sta()->onEvent(1, true, 5, &document);
    }
    heard = take();
    ASSERT_EQ(heard.size(), 6u);
    // Extra members are not merged with the kind's own. The 5 passed as an argument comes first
    // and the two from the document follow, so "level" stands in the text three times.
    EXPECT_EQ(
        heard[0].json,
        kCommon + kTime + R"(,"event_id":1,"level":5,"pay":true,"a":[null,null,null],"level":1,"level":1})");
    // Index 0 is the record with the object; 1 to 5 belong to the five documents that are not
    // objects.
    for (size_t i = 1; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].json, kCommon + kTime + R"(,"event_id":1,"level":5,"pay":true})") << i;
    }
    // The console lines add up over the test: three from the first document and three more for the
    // elements of "a", which are an object, a null and a number below the 32-bit range.
    EXPECT_EQ(consoleLinesWith("onEventData: unknown type"), 6u);
}

// JSON has no way to write infinity or NaN, and RapidJSON's writer refuses them by default, so
// such a record cannot be completed. It must not reach the filter half written.
TEST_F(StaRecordsTest, ANumberThatIsNotFiniteDropsTheRecordSilently) {
    sta()->start("app-1", "dev-1", nullptr);
    listen();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    sta()->onBonus("coin", inf);
    sta()->onBonus("coin", -inf);
    sta()->onEventPay(static_cast<float>(nan), 1, 1, Sta::IapType(0), nullptr);
    // The two doubles of a push record are tried one at a time. In the second call the time is
    // good and the awake time, the last member, is not, so a record that is almost finished has to
    // be dropped too.
    sta()->onEventPushAwoke(Sta::NoticeType(2), nan, 0.0);
    sta()->onEventPushAwoke(Sta::NoticeType(2), 5.0, inf);
    EXPECT_TRUE(take().empty());
    // Runs the loop for 50 ms, so that an error reported late would still be in the list for the
    // next check.
    statstest::pumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(errors().empty());
    sta()->onBonus("coin", 1.0);
    EXPECT_EQ(take().size(), 1u) << "the recorder still writes after a dropped record";
}

// Builds four records while the ids become known one after the other: neither id, then the UUID,
// then the IDFA as well, then changed answers for both. order_id takes the IDFA if there is one,
// else the UUID, else the device id.
TEST_F(StaRecordsTest, DeviceIdsAreLeftOutUntilKnownAndThenKept) {
    jvm::answer("NBHelper", "getUUID", "\"\"");
    jvm::answer("NBHelper", "getAdjustId", "\"\"");
    nimbo::DeviceInfoManager::getInstance()->setDeviceId("sdk-device");
    // Read back rather than taken to be "sdk-device", because the expected texts must hold
    // whatever the manager returns.
    const std::string sdkDevice = nimbo::DeviceInfoManager::getInstance()->getDeviceId();
    ASSERT_FALSE(sdkDevice.empty());
    // With no device id given, the records fall back to the one from DeviceInfoManager.
    sta()->start("app-1", nullptr, nullptr);
    listen();

    sta()->onEventEnterForeground();
    // The UUID becomes known between two records and the second one has it: an unknown id is asked
    // for again, not remembered as absent.
    jvm::answer("NBHelper", "getUUID", "\"uuid-2\"");
    sta()->onEventEnterForeground();
    jvm::answer("NBHelper", "getIDFA", "\"idfa-3\"");
    sta()->onEventEnterForeground();
    // Both ids have been written in a record by now. If they were read afresh, the fourth record
    // would say "idfa-other".
    jvm::answer("NBHelper", "getIDFA", "\"idfa-other\"");
    jvm::answer("NBHelper", "getUUID", "\"uuid-other\"");
    sta()->onEventEnterForeground();

    // The text is split where "idfa", "uuid" and "order_id" stand, the only members that differ
    // between these records.
    const std::string head = R"({"app_id":"app-1","country":"us","device_id":")" + sdkDevice + "\",";
    const std::string tail =
        R"("version":"003","platform":"googleplay","full_version":"3.7.2","time":1700000000.0})";
    const std::vector<Built> heard = take();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].json, head + "\"order_id\":\"" + sdkDevice + "\"," + tail);
    EXPECT_EQ(heard[1].json, head + R"("uuid":"uuid-2","order_id":"uuid-2",)" + tail);
    EXPECT_EQ(heard[2].json, head + R"("idfa":"idfa-3","uuid":"uuid-2","order_id":"idfa-3",)" + tail);
    EXPECT_EQ(heard[3].json, heard[2].json) << "ids are kept once known";
    EXPECT_EQ(sta()->getIDFA(), "idfa-3");
    EXPECT_EQ(sta()->getUUID(), "uuid-2");
    EXPECT_EQ(sta()->getAdjustId(), "");
    // There are two overloads. On a non-const object the call returns the id used as order_id;
    // through a const pointer it returns the one passed to start. The cast in the next check picks
    // the second.
    EXPECT_EQ(sta()->getDeviceId(), "idfa-3");
    EXPECT_EQ(static_cast<const Sta*>(sta())->getDeviceId(), "") << "the id given to start";
    EXPECT_EQ(sta()->getAppId(), "app-1");
}

// Two records are built around one country lookup. The first has to use the device's country, the
// second the looked-up one. Records write the code in lower case, getCountryCode returns it in
// upper case.
TEST_F(StaRecordsTest, TheCountryIsTheDevicesUntilThisRunsLookupAnswers) {
    loopback::Answer germany;
    germany.body = R"({"countryCode":"de","query":"203.0.113.9"})";
    server().script("GET", "/json", {germany});
    EXPECT_EQ(Sta::getCountryCode(), "US") << "nothing stored: the device's country, upper case";
    sta()->start("app-1", "dev-1", nullptr);
    listen();
    sta()->onEventEnterForeground();

    nimbo::IPServer* lookup = nimbo::IPServer::getInstance();
    lookup->start();
    // The lookup answers on the SDK loop, so the test has to run that loop until the lookup is
    // over.
    ASSERT_TRUE(statstest::pump([lookup] { return !lookup->isRunning(); }));
    sta()->onEventEnterForeground();
    EXPECT_EQ(Sta::getCountryCode(), "DE") << "the stored country comes first";

    const std::vector<Built> heard = take();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[0].json.find(R"("country":"us")"), std::string::npos) << heard[0].json;
    EXPECT_NE(heard[1].json.find(R"("country":"de")"), std::string::npos) << heard[1].json;
}

TEST_F(StaRecordsTest, AStoredCountryOfAnEarlierRunIsTheFallback) {
    // Seeded before the first read of the country. No lookup runs in this test, so the stored
    // value is what puts "fr" in the record ahead of the device's "us".
    jvm::seedUserDefaults(R"({"IPServer_COUNTRY_CODE":{"type":"string","value":"FR"}})");
    EXPECT_EQ(Sta::getCountryCode(), "FR");
    sta()->start("app-1", "dev-1", nullptr);
    listen();
    sta()->onEventEnterForeground();
    const std::vector<Built> heard = take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].json.find(R"("country":"fr")"), std::string::npos) << heard[0].json;
}

TEST_F(StaRecordsTest, RecordsBeforeStartAndRefusedRecordsNeverReachTheDatabase) {
    // This filter lets records through, so what keeps the next one out of the database is that
    // start has not been called.
    listen(true);
    sta()->onEventStart(false, false);
    EXPECT_EQ(take().size(), 1u) << "the filter sees records built before start";
    sta()->start("app-1", "dev-1", nullptr);
    // Refuses level records and accepts the rest. Of the three records built below, one passes.
    sta()->setEventCallback([](const char* path, const char*) { return std::string(path) != "/sta/level"; });
    // Rows are deleted once a batch is accepted. While paused nothing is sent, so the accepted row
    // is still there to be counted.
    sta()->pause();
    sta()->onEventLevel(1, Sta::LevelWin, false, false, 0, 0, 0, 0, nullptr);
    sta()->onEventStart(true, false);
    sta()->onEventLevel(2, Sta::LevelLose, false, false, 0, 0, 0, 0, nullptr);
    // Inserts are made on the worker, so it has to finish before the file is read.
    statstest::drainWorker();
    const std::vector<statstest::Row> rows = statstest::storedRows(databaseFile());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].url, "/sta/start");
    // The flag tells the two start records apart: the one built before start was called had pay
    // false.
    EXPECT_NE(rows[0].data.find(R"("pay":true)"), std::string::npos);
}

// The short version written as "version", from the app's version name or the one given to start.
struct VersionCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* label;
    const char* appVersion;
    // The third argument of start. Null and an empty text both mean that no version is given.
    const char* given;
    const char* version;
};

class StaVersionTest : public StaRecordsTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(StaVersionTest, TheShortVersionComesFromTheFirstPiece) {
    const VersionCase& c = GetParam();
    // Replaces the 3.7.2 from SetUp, and does so before start, so that the short and the full
    // version come from the same answer.
    jvm::answer("NBHelper", "getAppVersion", std::string("\"") + c.appVersion + "\"");
    sta()->start("app-1", "dev-1", c.given);
    EXPECT_EQ(sta()->getAppVersion(), c.version);
    // The full version stays the app's own even when start is given one: in the last case the
    // short version is 7.1 and the full one 3.7.2.
    EXPECT_EQ(sta()->getFullVersion(), c.appVersion);
    listen();
    sta()->onEventEnterForeground();
    const std::vector<Built> heard = take();
    ASSERT_EQ(heard.size(), 1u);
    // The opening quote keeps the search from matching inside "full_version", and running on to
    // "platform" makes sure that the value ends where it should.
    EXPECT_NE(heard[0].json.find(std::string("\"version\":\"") + c.version + "\",\"platform\""),
              std::string::npos)
        << heard[0].json;
}

// The short version is the first piece between dots that is not empty, padded with zeros to three
// digits: "3.7.2" gives 003, "12" gives 012, and "1234" is long enough already. Without a piece it
// stays empty. A version given to start is used as it stands, neither cut nor padded.
INSTANTIATE_TEST_SUITE_P(Versions, StaVersionTest,
                         ::testing::Values(VersionCase{"ThreeDigits", "3.7.2", nullptr, "003"},
                                           VersionCase{"OnlyTheFirstPiece", "2.10.5", nullptr, "002"},
                                           VersionCase{"TwoDigits", "12", nullptr, "012"},
                                           VersionCase{"FourDigits", "1234", nullptr, "1234"},
                                           VersionCase{"NoVersion", "", nullptr, ""},
                                           VersionCase{"EmptyPiecesSkipped", "..4.1", "", "004"},
                                           VersionCase{"GivenVersionWins", "3.7.2", "7.1", "7.1"}),
                         [](const ::testing::TestParamInfo<VersionCase>& test) {
                             return std::string(test.param.label);
                         });

}  // namespace
