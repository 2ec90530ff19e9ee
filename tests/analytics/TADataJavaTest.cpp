// The analytics layer against the Java stand-ins of the analytics and attribution SDKs, in a real JVM:
// the send switch, the start values, the upload schedule, launch and login, the app-launch event and
// every event kind, read back from the calls the stand-ins recorded.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "bridge/QXPlugin.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "frame/TAPlayerSource.h"
#include "sdk/stats/Sta.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

// The time of the tests in microseconds. It lives outside the fixture because the clock source is
// a lambda without captures, and it is atomic so that a read from another thread sees a whole
// value.
std::atomic<std::int64_t> gMicros{0};

// 14 November 2023, 22:13:20 UTC.
constexpr long kNow = 1700000000;

// Tests prepare the store and the Java answers first and only then call TAData::getInstance,
// because construction decides the send switch and pushes the start values from them. SetUp
// therefore does not ask for the object.
class Analytics : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        setNow(kNow);
        nimbo::Sta::setClockSource([] { return gMicros.load(); });
        TAPlayerSource::install();
    }
    void TearDown() override { nimbo::Sta::setClockSource(nullptr); }

    static void setNow(long seconds) { gMicros = static_cast<std::int64_t>(seconds) * 1000000; }
    static engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }
    static GameDataService* data() { return GameDataService::getGameInstance(); }
    static void sendSwitch(int value) { store()->setInt("TASendData", value); }
    static void answer(const char* method, const std::string& json) { jvm::answer("TA", method, json); }
    static void attribution(const std::string& json) {
        jvm::answer("UnityAdjust", "adjustGetAttribution", jsonText(json));
    }

    // The calls to the analytics stand-in since the last look, as "method(arguments)".
    static std::vector<std::string> taCalls() {
        // jvm::take empties the record, and calls of other classes are dropped with it. taCalls,
        // texts and uploads therefore share one window: whichever looks first leaves nothing for
        // the next. A string argument is shown bare and any other as JSON, as in
        // login(a1b21700000000) or userEnable(false).
        std::vector<std::string> out;
        for (const jvm::JavaCall& call : jvm::take()) {
            if (call.cls != "TA") {
                continue;
            }
            std::ostringstream line;
            line << call.method << "(";
            for (size_t i = 0; i < call.args.size(); ++i) {
                const jvm::JavaValue& arg = call.args[i];
                line << (i ? ", " : "")
                     << (arg.kind() == jvm::JavaValue::Kind::String ? arg.text() : arg.toJson());
            }
            line << ")";
            out.push_back(line.str());
        }
        return out;
    }
    // One text argument of every call of one method since the last look.
    static std::vector<std::string> texts(const std::string& method, size_t argument = 0) {
        // A call with too few arguments adds an empty text, so the number of results still equals
        // the number of calls.
        std::vector<std::string> out;
        for (const jvm::JavaCall& call : jvm::callsOf(jvm::take(), "TA", method)) {
            out.push_back(call.args.size() > argument ? call.args[argument].text() : std::string());
        }
        return out;
    }
    // The texts of the user-property uploads since the last look.
    struct Uploads {
        std::vector<std::string> setOnce;
        std::vector<std::string> set;
    };
    static Uploads uploads() {
        // Both lists are filtered from one take. Two calls of texts would not do, since the first
        // would empty the record before the second looked.
        const std::vector<jvm::JavaCall> calls = jvm::take();
        Uploads out;
        for (const jvm::JavaCall& call : jvm::callsOf(calls, "TA", "userSetOnce")) {
            out.setOnce.push_back(call.args[0].text());
        }
        for (const jvm::JavaCall& call : jvm::callsOf(calls, "TA", "userSet")) {
            out.set.push_back(call.args[0].text());
        }
        return out;
    }
    static void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            TAData::getInstance()->OnUpdateTime();
        }
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Sixty steps make one second of scene time, which is how the frame counts in the
            // app-launch test are to be read.
            engine::Director::getInstance()->step(1.0f / 60);
        }
    }
    // A Java string literal holding the text, for jvm::answer.
    static std::string jsonText(const std::string& text) {
        // Only quotes and backslashes are escaped, so the text must hold no line breaks or other
        // control characters.
        std::string out = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
        return out + "\"";
    }
};

// The member names of a JSON object text, in order.
std::vector<std::string> keysOf(const std::string& json) {
    // RapidJSON keeps members in the order of the text, so the result can be compared with an
    // ordered list. The failure is non-fatal because the fatal macros need a function returning
    // void; the caller then gets an empty list.
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    std::vector<std::string> keys;
    if (!doc.IsObject()) {
        ADD_FAILURE() << "not a JSON object: " << json;
        return keys;
    }
    for (const auto& m : doc.GetObject()) {
        keys.emplace_back(m.name.GetString());
    }
    return keys;
}

// Walks the property table from its start, so the keys come in table order, which is the order an
// upload is expected to write them in.
std::vector<std::string> keysOfGroup(TAData::PropertyGroup group) {
    std::vector<std::string> keys;
    for (size_t i = 0; i < TAData::kPropertyCount; ++i) {
        if (TAData::kProperties[i].group == group) {
            keys.emplace_back(TAData::kProperties[i].key);
        }
    }
    return keys;
}

TEST_F(Analytics, SendSwitchIsDecidedOncePerInstallAndOnlyItsOnStateSends) {
    struct Case {
        const char* name;
        int stored;  // -1: absent
        bool enabled;
        int finishedGames;
        int decided;
        std::vector<std::string> switchCalls;
    };
    // An absent switch is decided from the SDK's answer and the finished games: it turns on only
    // when the SDK is enabled and no game is finished. With a finished game it is stored as 0 and
    // the SDK is switched off too. A stored value, 0 or 1, stands, and the SDK is not even asked.
    const std::vector<Case> cases = {
        {"absent, enabled, no finished game", -1, true, 0, 1, {"isUserEnabled()"}},
        {"absent, enabled, one finished game", -1, true, 1, 0, {"isUserEnabled()", "userEnable(false)"}},
        {"absent, not enabled", -1, false, 0, 0, {"isUserEnabled()"}},
        {"already on", 1, true, 3, 1, {}},
        {"already off", 0, true, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting the instance makes the next getInstance construct again and so decide the
        // switch again. The store outlives the object, which is why each case sets or removes its
        // own values.
        delete TAData::instance;
        if (c.stored == -1) {
            store()->remove("TASendData");
        } else {
            sendSwitch(c.stored);
        }
        store()->setInt("PLAY_TIMES", c.finishedGames);
        answer("isUserEnabled", c.enabled ? "true" : "false");
        jvm::take();

        TAData* analytics = TAData::getInstance();
        std::vector<std::string> switchCalls;
        for (const std::string& call : taCalls()) {
            if (call.rfind("setSuperProperties(", 0) != 0) {
                switchCalls.push_back(call);
            }
        }
        EXPECT_EQ(switchCalls, c.switchCalls);
        EXPECT_EQ(store()->getInt("TASendData", -1), c.decided);

        // With the switch off no event or user property leaves; super properties always do.
        TAData::SendEventSign(2, 5);
        // setValue on a user property only marks it for the next upload check, while a common
        // property is pushed at once. Hence the expected order: the event, the coin push, and
        // userSet last, at the third tick.
        analytics->user.setGroup.total_treasure.setValue(1);
        analytics->common.coin.setValue(250);
        ticks(3);
        std::vector<std::string> sent = taCalls();
        std::vector<std::string> expected;
        if (c.decided == 1) {
            expected.push_back(R"(track(sign, {"level":2,"sign_day":5}))");
        }
        expected.push_back(R"(setSuperProperties({"coin":250}))");
        if (c.decided == 1) {
            expected.push_back(R"(userSet({"total_treasure":1}))");
        }
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(Analytics, ConstructionPushesElevenStartValuesInTableOrder) {
    sendSwitch(1);
    store()->setInt("TOTAL_LOAD_DAYS", 3);
    store()->setInt("PLAY_TIMES", 7);
    store()->setBool("PLAY_SOUND", false);
    store()->setFloat(data()->getGameBestScoreTypeKey(kBestScoreAllTime), 1234.5f);
    store()->setInt("My_Coins", 250);
    store()->setInt("Earned_Coins", 900);
    store()->setInt("CHALLENGE_TIMES", 4);
    store()->setInt("CHALLENGE_WINS", 1);
    jvm::take();

    // One win in 4 challenges gives 0.25; that and 1234.5 are exact in binary, so their texts
    // carry no rounding tail. The last three properties have no value stored by this test and go
    // out as 0 or "0".
    TAData::getInstance();

    const std::vector<std::string> pushes = {
        R"({"play_days":3})",        R"({"stage":7})",
        R"({"sound":false})",        R"({"best_point":1234.5})",
        R"({"coin":250})",           R"({"earned_coins":900})",
        R"({"challenge_stage":4})",  R"({"challenge_win_rate":0.25})",
        R"({"last_add":0})",         R"({"last_numbers":0})",
        R"({"last_formation":"0"})",
    };
    EXPECT_EQ(texts("setSuperProperties"), pushes);
    for (const std::string& text : pushes) {
        EXPECT_EQ(engine::Log::count("zrlog setSuper " + text), 1u) << text;
    }
}

TEST_F(Analytics, UploadChecksFallAtTicks3And123And303And603AndAnEmptyCheckCallsNothing) {
    sendSwitch(1);
    TAData* analytics = TAData::getInstance();
    jvm::take();
    std::vector<int> uploads;
    for (int tick = 1; tick <= 700; ++tick) {
        // The value changes on every tick, so there is always something to send and an upload
        // shows exactly when a check fell. The waits come out as 3, 120, 180 and 300 ticks.
        analytics->user.setGroup.total_time.setValue(tick);
        analytics->OnUpdateTime();
        if (!texts("userSet").empty()) {
            uploads.push_back(tick);
        }
    }
    EXPECT_EQ(uploads, (std::vector<int>{3, 123, 303, 603}));

    // Nothing changes: the check at tick 903 runs and calls nothing.
    analytics->user.Upload();
    jvm::take();
    // The direct Upload above cleared the changes made since tick 603. 700 + 203 = 903 is the next
    // check, 300 ticks after the last one; updateTicks back at 0 shows that it ran although no
    // call left.
    ticks(203);
    EXPECT_EQ(analytics->updateTicks, 0);
    EXPECT_EQ(taCalls(), std::vector<std::string>{});
}

TEST_F(Analytics, WithTheSwitchOffTheScheduleAdvancesAndTheChangeStaysMarked) {
    sendSwitch(0);
    TAData* analytics = TAData::getInstance();
    analytics->user.setGroup.used_tool.setValue(2);
    jvm::take();
    // Three ticks reach the first check, which moves uploadStep to 1, and 120 more reach the
    // second. With the switch off the checks send nothing and leave the mark in place, so the
    // change is not lost.
    ticks(3);
    EXPECT_EQ(analytics->uploadStep, 1);
    EXPECT_EQ(analytics->updateTicks, 0);
    EXPECT_TRUE(analytics->user.getIsDirty());
    EXPECT_TRUE(analytics->user.setGroup.used_tool.isPending);
    ticks(120);
    EXPECT_EQ(analytics->uploadStep, 2);
    EXPECT_EQ(taCalls(), std::vector<std::string>{});
}

TEST_F(Analytics, ALaunchOnANewDayMakesTheNextTickACheck) {
    struct Case {
        const char* name;
        long lastLaunch;
        int stepAfterLaunch;
        int ticksAfterNextTick;
    };
    // At step 3 the wait is 300 ticks, and 50 have passed. A launch on a new day sets the step to
    // 0, whose wait is 3, but keeps the counter at 50: the next tick is past the limit, runs the
    // check and leaves the counter at 0. On the same day it just counts to 51.
    const std::vector<Case> cases = {
        {"a new day", kNow - 86400, 0, 0},
        {"the same day", kNow - 60, 3, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete TAData::instance;
        store()->setInt("TALaunched", 1);
        store()->setDouble("TALaunchTime", static_cast<double>(c.lastLaunch));
        TAData* analytics = TAData::getInstance();
        analytics->uploadStep = 3;
        analytics->updateTicks = 50;
        analytics->Launch();
        EXPECT_EQ(analytics->uploadStep, c.stepAfterLaunch);
        EXPECT_EQ(analytics->updateTicks, 50);
        EXPECT_EQ(store()->getDouble("TALaunchTime"), static_cast<double>(kNow));
        ticks(1);
        EXPECT_EQ(analytics->updateTicks, c.ticksAfterNextTick);
    }
}

TEST_F(Analytics, FirstStartLogsInAndUploadsEveryFirstStartProperty) {
    answer("isUserEnabled", "true");
    answer("getDeviceId", R"("device-7")");
    attribution(R"({"network":"Organic","adid":"a1b2"})");
    store()->setInt("PLAYER_LEVEL", 2);
    TAData* analytics = TAData::getInstance();
    jvm::take();

    analytics->Launch();
    // The login id is the adid followed by the time in seconds: a1b2 and 1700000000. As the
    // attribution holds an adid at once, no listener is left installed.
    EXPECT_EQ(taCalls(), (std::vector<std::string>{"login(a1b21700000000)", "getDeviceId()"}));
    EXPECT_FALSE(static_cast<bool>(QXPlugin::sDataDidUpdateCallback));
    EXPECT_EQ(store()->getInt("TALaunched"), 1);

    ticks(3);
    const Uploads up = uploads();
    ASSERT_EQ(up.setOnce.size(), 1u);
    ASSERT_EQ(up.set.size(), 1u);
    const std::string& setOnceText = up.setOnce[0];
    const std::string& setText = up.set[0];
    // The bundle id is read from the object and not written out, so the expected text fits
    // whatever the test run reports.
    EXPECT_EQ(setOnceText, R"({"bundle_id":")" + analytics->user.setOnceGroup.bundle_id.getValue() +
                               R"(","first_game_start_time":"2023-11-14 22:13:20","channel":"google play"})");
    std::vector<std::string> setKeys = keysOfGroup(TAData::PropertyGroup::Set);
    // No payment has been made, so last_pay_time has no value to upload; every other property of
    // the group must be there, in table order.
    setKeys.erase(std::find(setKeys.begin(), setKeys.end(), "last_pay_time"));
    EXPECT_EQ(keysOf(setText), setKeys);
    EXPECT_NE(setText.find(R"("current_level":2,)"), std::string::npos);
    EXPECT_NE(setText.find(R"("last_login_time":"2023-11-14 22:13:20")"), std::string::npos);
    EXPECT_NE(setText.find(R"("device_id":"device-7")"), std::string::npos);
    EXPECT_NE(setText.find(R"("last_tool":5,)"), std::string::npos);
    EXPECT_EQ(engine::Log::count("zrlog setOnce " + setOnceText), 1u);
    EXPECT_EQ(engine::Log::count("zrlog set " + setText), 1u);
    for (const char* never : {"ab_test", "bg_dynamic", "ab_version"}) {
        for (const engine::LogRecord& line : engine::Log::records()) {
            EXPECT_EQ(line.text.find(never), std::string::npos) << line.text;
        }
    }
}

TEST_F(Analytics, SecondStartUploadsOnlyTheEveryStartPropertiesAndTheStartCount) {
    sendSwitch(1);
    // With the launch already marked, Launch neither logs in nor asks for the device id, and the
    // set-once upload shrinks to bundle_id. Of the set group just three keys go out, total_login
    // among them for the start recorded below.
    store()->setInt("TALaunched", 1);
    TAData::getInstance();
    jvm::take();
    TAData::getInstance()->Launch();
    EXPECT_EQ(taCalls(), std::vector<std::string>{}) << "no login, no device id";
    // The loading scene records the start right after the launch.
    data()->setTodayLoadGame();
    ticks(3);
    const Uploads up = uploads();
    ASSERT_EQ(up.setOnce.size(), 1u);
    ASSERT_EQ(up.set.size(), 1u);
    EXPECT_EQ(keysOf(up.setOnce[0]), std::vector<std::string>{"bundle_id"});
    EXPECT_EQ(keysOf(up.set[0]),
              (std::vector<std::string>{"country_code", "total_login", "last_login_time"}));
}

TEST_F(Analytics, CoinsPushTheirSuperPropertiesAndUploadInTableOrder) {
    sendSwitch(1);
    TAData::getInstance();
    jvm::take();

    // A gain pushes "coin" and "earned_coins"; the upload writes last_coin before earned_coin, although
    // the player data marks earned_coin first.
    data()->setCurrentCoins(80, false, 4, 99);
    std::vector<std::string> pushes = texts("setSuperProperties");
    std::sort(pushes.begin(), pushes.end());
    EXPECT_EQ(pushes, (std::vector<std::string>{R"({"coin":80})", R"({"earned_coins":80})"}));
    ticks(3);
    EXPECT_EQ(texts("userSet"), std::vector<std::string>{R"({"last_coin":80,"earned_coin":80})"});

    // A spend pushes only "coin".
    data()->setCurrentCoins(20, false, 4, 99);
    // Going from 80 to 20 is a spend of 60, which goes to used_coin. earned_coin is missing from
    // the next upload because the first one cleared its mark. That second check comes 120 ticks
    // after the first.
    EXPECT_EQ(texts("setSuperProperties"), std::vector<std::string>{R"({"coin":20})"});
    ticks(120);
    EXPECT_EQ(texts("userSet"), std::vector<std::string>{R"({"last_coin":20,"used_coin":60})"});
}

TEST_F(Analytics, APropertySetTwiceIsUploadedOnceWithItsLastValue) {
    sendSwitch(1);
    TAData* analytics = TAData::getInstance();
    analytics->user.setGroup.total_treasure.setValue(1);
    analytics->user.setGroup.total_treasure.setValue(2);
    // This property belongs to the set-once group, so the look at userSet below passes over it.
    // The silent check 120 ticks later shows that both marks were cleared.
    analytics->user.setOnceGroup.first_pay_time.setValue(TAData::Time(kNow));
    jvm::take();
    ticks(3);
    EXPECT_EQ(texts("userSet"), std::vector<std::string>{R"({"total_treasure":2})"});
    ticks(120);
    EXPECT_EQ(taCalls(), std::vector<std::string>{});
}

TEST_F(Analytics, DeferredLoginWaitsForAnAttributionWithAnAdIdThenLogsInOnce) {
    // An empty attribution has no adid to log in with, so Launch leaves a listener installed
    // instead of calling login.
    attribution("");
    TAData::getInstance()->Launch();
    ASSERT_TRUE(static_cast<bool>(QXPlugin::sDataDidUpdateCallback));
    jvm::take();

    struct Report {
        const char* key;
        const char* value;
        const char* login;  // nullptr: nobody logs in
        bool listening;     // the listener is still installed afterwards
    };
    // The key must be exactly attr and the value a JSON object whose adid is a string; otherwise
    // the listener stays and waits on. The first fitting report logs in and removes it, so the
    // adid z8 after it has no effect. The cases share one state and depend on their order.
    const std::vector<Report> reports = {
        {"att", R"({"adid":"z9"})", nullptr, true},
        {"attr2", R"({"adid":"z9"})", nullptr, true},
        {"attr", "{}", nullptr, true},
        {"attr", "not json at all", nullptr, true},
        {"attr", R"({"adid":7})", nullptr, true},
        {"attr", R"({"adid":"z9","network":"Organic"})", "login(z91700000100)", false},
        {"attr", R"({"adid":"z8"})", nullptr, false},
    };
    // Moves the clock past the launch: the login id then ends in 1700000100, the time of the
    // report and not of the start.
    setNow(kNow + 100);
    for (const Report& r : reports) {
        SCOPED_TRACE(std::string(r.key) + " " + r.value);
        jvm::fire("UnityMessenger", "onDataDidChangeN", {r.key, r.value});
        // The checks wait until the Java side is drained and one frame has run, so a report that
        // is passed on to the game loop has been handled by then.
        jvm::drainJava();
        frames(1);
        std::vector<std::string> logins;
        for (const std::string& call : taCalls()) {
            logins.push_back(call);
        }
        EXPECT_EQ(logins, r.login ? std::vector<std::string>{r.login} : std::vector<std::string>{});
        EXPECT_EQ(static_cast<bool>(QXPlugin::sDataDidUpdateCallback), r.listening);
    }
}

TEST_F(Analytics, ColdStartSendsTheAppLaunchEventTwoSecondsAfterTheLastCall) {
    sendSwitch(1);
    TAData::getInstance();
    jvm::take();

    TAData::SendEventAppLaunch(4, true);
    // The second call comes one second after the first and starts the two seconds afresh. Without
    // that the event would leave 120 frames after the first call, in the middle of the 119 frames
    // below; instead it leaves on the 120th frame after the second.
    frames(60);
    TAData::SendEventAppLaunch(4, true);
    frames(119);
    EXPECT_EQ(texts("track").size(), 0u);
    frames(1);
    EXPECT_EQ(texts("track", 1), std::vector<std::string>{R"({"level":4,"is_first_launch":true})"});
    frames(300);
    EXPECT_EQ(taCalls(), std::vector<std::string>{});

    // With false there is no wait: the event is there before another frame is stepped.
    TAData::SendEventAppLaunch(4, false);
    EXPECT_EQ(texts("track", 1), std::vector<std::string>{R"({"level":4,"is_first_launch":false})"});
}

// Every event kind: its name and its members in order, each with its JSON kind (i integer, f float,
// b bool, s text), as the stand-in received them.
TEST_F(Analytics, EveryEventKindSendsItsMembersInOrderWithTheirJsonKinds) {
    sendSwitch(1);
    TAData::getInstance();
    jvm::take();
    const GameEventBaseData base{5, 3, 1, 0, TAData::GameModeCommon, true, 9, "", 2};
    // The members that the events built from base have in common, in the order they are sent. The
    // trailing space lets a case append its own members directly.
    const std::string game =
        "stage_id:s common_id:i challenge_id:i activity_id:i game_mode:s activity_is_open:b "
        "activity_order_id:i activity_order_type:s play_type:i ";
    struct Case {
        const char* name;
        std::function<void()> send;
        std::string members;  // after "level"
    };
    const std::vector<Case> cases = {
        {"app_launch", [] { TAData::SendEventAppLaunch(1, false); }, "is_first_launch:b"},
        {"button", [] { TAData::SendEventButton(1, TaEventBtnType::GuideSkip); },
         "button_guide_skip:i button_guide_continue:i button_guide_replay:i button_challenge:i "
         "button_newgame:i button_challenge_close:i button_challenge_paly:i"},
        {"achieve_complete", [] { TAData::SendEventAchieveComplete(1, 12); }, "achive_id:s"},
        {"achieve_collect", [] { TAData::SendEventAchieveCollect(1, 12, 30); },
         "achive_id:s collected_coins:i"},
        {"levelup", [] { TAData::SendEventLevelUp(6); }, "after_level:i"},
        {"treasure_unlock", [] { TAData::SendEventTreasureUnlock(1, 40, 2); }, "coin:s tool:s"},
        {"theme_change", [] { TAData::SendEventThemeChange(1, TAData::ThemeTypeBg, TAData::ThemeUnlock, 3); },
         "theme_type:s change_type:s theme_id:s"},
        {"sign", [] { TAData::SendEventSign(1, 4); }, "sign_day:i"},
        {"daily_task", [] { TAData::SendEventDailyTask(1, 2, kNow); }, "task_id:s task_day:s"},
        {"daily_task_collect", [] { TAData::SendEventDailyTaskCollect(1, 2, kNow); }, "task_id:s task_day:s"},
        {"daily_challenge", [] { TAData::SendEventDailyChallenge(1, kNow, true); },
         "challenge_date:s is_today:b"},
        {"objective_open", [] { TAData::SendEventObjectiveOpen(1, true, TAData::GameModeChallenge, 8); },
         "open_dialog:b game_mode:s stage_id:s"},
        {"money_flow", [] { TAData::SendEventMoneyFlow(1, 1, 0, 5, 25, 4, 99); },
         "coin_type:i action:i change_num:i after_num:i reason:i sub_reason:i"},
        {"game_guide", [] { TAData::SendEventGuide(1, 3, 2); }, "step_id:s guide_state:i"},
        {"game_start", [&] { TAData::SendEventGameStart(1, base, 400, "NewDeal"); },
         game + "game_target_number:i start_type:s"},
        {"round_start", [&] { TAData::SendEventRoundStart(1, base, 2, 11); },
         game + "round_id:i gameplay_id:i"},
        {"round_finish", [&] { TAData::SendEventRoundFinish(1, base, 2, 11, true, 3, 4, 1, 17, 42.5f, 0); },
         game + "round_id:i gameplay_id:i is_round_clear:b last_add:i last_tool:i use_tool:i "
                "round_operation_times:i round_time_cost:f round_reborn_times:i"},
        {"game_reborn", [&] { TAData::SendEventGameReborn(1, base, 2, 1); },
         game + "reborn_type:s reborn_times:i"},
        {"game_prop_use", [&] { TAData::SendEventPropUsed(1, base, 1, 2); }, game + "prop_id:i prop_times:i"},
        {"game_prop_get", [&] { TAData::SendEventPropBuy(1, base, 1, 3); }, game + "prop_id:i prop_buy:s"},
        {"game_back", [&] { TAData::SendEventGameBack(1, base); }, game},
        {"game_pause", [&] { TAData::SendEventGamePause(1, base, TAData::GamePause_Bag); },
         game + "pause_type:s"},
        {"game_number_tips", [&] { TAData::SendEventGameTips(1, base, TaGamePopDialogBig, 2, 1); },
         game + "tips_type:s tips_claim_type:s tips_times:i"},
        {"game_ad", [&] { TAData::SendEventGameAd(1, base, 1, 31, "admob"); },
         game + "ad_type:s ad_position:s ad_platform:s"},
        {"game_finish",
         [&] {
             // Whole values such as 1520.0f must still arrive as floats: sent with a decimal
             // point, they parse as double and get the kind f.
             TAData::SendEventGameFinish(1, base, 2, 400, true, 1, 88, 301, 1520.0f, 2000.0f, 1520.0f, 1, 0,
                                         0, 1, 0, "complete", 3, 12, 7, "today", 0, 0, 1, 2, 1800, 1600, 4,
                                         2);
         },
         game +
             "game_difficulty:i game_target_number:i is_clear:b reborn_times:i operation_times:i time_cost:i "
             "point:f best_point:f best_point_today:f game_reborn_free:i game_reborn_video:i "
             "game_reborn_coin:i buy_prop_video:i buy_prop_coin:i end_type:s round_history:i combo:i "
             "last_num:i best_point_mode:s best_history_times:i best_month_times:i best_week_times:i "
             "best_today_times:i best_point_month:i best_point_week:i tool_add_times:i tool_tip_times:i"},
    };
    ASSERT_EQ(cases.size(), 25u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        const auto tracks = jvm::callsOf(jvm::take(), "TA", "track");
        ASSERT_EQ(tracks.size(), 1u);
        EXPECT_EQ(tracks[0].args[0].text(), c.name);
        rapidjson::Document doc;
        doc.Parse(tracks[0].args[1].text().c_str());
        ASSERT_TRUE(doc.IsObject());
        std::string got;
        for (const auto& m : doc.GetObject()) {
            // The kinds are tried in turn and f is what remains, so a null or an integer outside
            // 32 bits would show as f too.
            const char kind = m.value.IsBool() ? 'b' : m.value.IsString() ? 's' : m.value.IsInt() ? 'i' : 'f';
            got += std::string(m.name.GetString()) + ":" + kind + " ";
        }
        // got ends each member with a space, so a list without one at its end gets it here; game
        // alone already has it.
        std::string members = c.members.empty() || c.members.back() == ' ' ? c.members : c.members + " ";
        EXPECT_EQ(got, "level:i " + members);
    }
}

TEST_F(Analytics, EventValuesFollowTheirArgumentsAndMappings) {
    sendSwitch(1);
    TAData::getInstance();
    jvm::take();
    // Returns the members of the one event that send caused, or (none) when there was no event or
    // more than one. Each call also empties the record for the next.
    auto sent = [](const std::function<void()>& send) {
        send();
        const auto tracks = jvm::callsOf(jvm::take(), "TA", "track");
        return tracks.size() == 1 ? tracks[0].args[1].text() : std::string("(none)");
    };
    // Through the player data: a spend from 100 to 70.
    store()->setInt("My_Coins", 100);
    // A spend is action 1, and change_num is the amount without a sign: 100 - 70 = 30.
    EXPECT_EQ(
        sent([] { data()->setCurrentCoins(70, false, 4, 99); }),
        R"({"level":1,"coin_type":1,"action":1,"change_num":30,"after_num":70,"reason":4,"sub_reason":99})");
    EXPECT_EQ(sent([] { TAData::SendEventTreasureUnlock(3, 40, 2); }),
              R"({"level":3,"coin":"40","tool":"2"})");
    EXPECT_EQ(
        sent([] { TAData::SendEventButton(1, TaEventBtnType::Challenge); }),
        R"({"level":1,"button_guide_skip":0,"button_guide_continue":0,"button_guide_replay":0,)"
        R"("button_challenge":1,"button_newgame":0,"button_challenge_close":0,"button_challenge_paly":0})");

    // 1640991600 is 31 December 2021, 23:00 UTC; in Tokyo, nine hours ahead, it is 08:00 on 1
    // January, so the text shows that the local zone is used. tzset makes the C library read the
    // changed TZ, which holds for the whole process and is therefore set to UTC again afterwards.
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    EXPECT_EQ(sent([] { TAData::SendEventDailyTask(1, 0, 1640991600); }),
              R"({"level":1,"task_id":"0","task_day":"2022-01-01 08:00:00"})");
    setenv("TZ", "UTC", 1);
    tzset();

    struct Mapped {
        std::function<void()> send;
        const char* member;
    };
    const GameEventBaseData base;
    // Numbers outside the known range fall back: reborn 0 and 4 give none, and tips type 7 gives
    // factors. The same number can differ in meaning between events: 2 is video for a reborn or a
    // purchase but inter for a claimed tip.
    const std::vector<Mapped> mappings = {
        {[&] { TAData::SendEventGameReborn(1, base, 0, 1); }, R"("reborn_type":"none")"},
        {[&] { TAData::SendEventGameReborn(1, base, 1, 1); }, R"("reborn_type":"free")"},
        {[&] { TAData::SendEventGameReborn(1, base, 2, 1); }, R"("reborn_type":"video")"},
        {[&] { TAData::SendEventGameReborn(1, base, 3, 1); }, R"("reborn_type":"coin")"},
        {[&] { TAData::SendEventGameReborn(1, base, 4, 1); }, R"("reborn_type":"none")"},
        {[&] { TAData::SendEventPropBuy(1, base, 1, 1); }, R"("prop_buy":"free")"},
        {[&] { TAData::SendEventPropBuy(1, base, 1, 2); }, R"("prop_buy":"video")"},
        {[&] { TAData::SendEventPropBuy(1, base, 1, 3); }, R"("prop_buy":"coin")"},
        {[&] { TAData::SendEventGameTips(1, base, TaGamePopDialogBig, 1, 1); },
         R"("tips_type":"big","tips_claim_type":"free")"},
        {[&] { TAData::SendEventGameTips(1, base, TaGamePopDialogFactors, 2, 1); },
         R"("tips_type":"factors","tips_claim_type":"inter")"},
        {[&] { TAData::SendEventGameTips(1, base, static_cast<TaGamePopDialogType>(7), 3, 1); },
         R"("tips_type":"factors","tips_claim_type":"video")"},
        {[&] { TAData::SendEventGameAd(1, base, 1, 31, "p"); },
         R"("ad_type":"fullscreen","ad_position":"31")"},
        {[&] { TAData::SendEventGameAd(1, base, 2, -1, "p"); },
         R"("ad_type":"rewardedvideo","ad_position":"-1")"},
    };
    for (const Mapped& m : mappings) {
        EXPECT_NE(sent(m.send).find(m.member), std::string::npos) << m.member;
    }

    // The guide goes out only before the first finished game.
    EXPECT_EQ(sent([] { TAData::SendEventGuide(1, 4, 2); }), R"({"level":1,"step_id":"4","guide_state":2})");
    // One finished game is enough to stop the guide event; the call just before went out with none
    // stored.
    store()->setInt("PLAY_TIMES", 1);
    EXPECT_EQ(sent([] { TAData::SendEventGuide(1, 5, 3); }), "(none)");
}

}  // namespace
