// The analytics layer without Java: its JSON texts, its property table, and a whole run in which every
// Java call takes its fallback.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "bridge/QXPlugin.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"

namespace {

using Group = TAData::PropertyGroup;
using Type = TAData::PropertyType;
using When = TAData::PropertyWhen;

TEST(AnalyticsText, WritesEachTypeAsItsJsonKindInTheOrderGiven) {
    TAData::Model<float> two("float");
    two.setValue(2.0f);
    TAData::Model<int> minus("int");
    minus.setValue(-3);
    TAData::Model<bool> yes("yes");
    yes.setValue(true);
    TAData::Model<bool> no("no");
    TAData::Model<std::string> text("text");
    text.setValue("say \"hi\"");
    TAData::Model<TAData::Time> time("time");
    time.setValue(TAData::Time(1614935222));  // 5 March 2021, 09:07:02 UTC

    EXPECT_EQ(TAData::FormatModels(false, two, minus, yes, no, text, time, two),
              R"({"float":2.0,"int":-3,"yes":true,"no":false,"text":"say \"hi\"",)"
              R"("time":"2021-03-05 09:07:02","float":2.0})");
    EXPECT_TRUE(two.isPending);

    // Clearing writes a model once and then leaves it out.
    EXPECT_EQ(TAData::FormatModels(true, minus, minus, yes), R"({"int":-3,"yes":true})");
    EXPECT_FALSE(minus.isPending);
    EXPECT_EQ(TAData::FormatModels(false, minus, yes), "");
    EXPECT_EQ(TAData::FormatModels(false), "");
}

TEST(AnalyticsText, LeavesOutAFloatWithoutJsonForm) {
    TAData::Model<float> nan("nan");
    nan.setValue(std::numeric_limits<float>::quiet_NaN());
    TAData::Model<float> inf("inf");
    inf.setValue(-std::numeric_limits<float>::infinity());
    TAData::Model<int> one("one");
    one.setValue(1);

    EXPECT_EQ(TAData::FormatModels(false, nan, one, inf), R"({"one":1})");
    EXPECT_EQ(TAData::FormatModels(false, nan, inf), "");
    // Cleared all the same, so an upload does not carry it forever.
    EXPECT_EQ(TAData::FormatModels(true, nan), "");
    EXPECT_FALSE(nan.isPending);
}

TEST(AnalyticsProperties, TableHoldsTheFortyNinePropertiesInGroupOrder) {
    struct Row {
        const char* key;
        Group group;
        Type type;
        When when;
    };
    const std::vector<Row> expected = {
        {"play_days", Group::Super, Type::Int, When::Start},
        {"ab_test", Group::Super, Type::Text, When::Never},
        {"stage", Group::Super, Type::Int, When::Start},
        {"sound", Group::Super, Type::Bool, When::Start},
        {"best_point", Group::Super, Type::Float, When::Start},
        {"coin", Group::Super, Type::Int, When::Start},
        {"earned_coins", Group::Super, Type::Int, When::Start},
        {"challenge_stage", Group::Super, Type::Int, When::Start},
        {"challenge_win_rate", Group::Super, Type::Float, When::Start},
        {"last_add", Group::Super, Type::Int, When::Start},
        {"last_numbers", Group::Super, Type::Int, When::Start},
        {"last_formation", Group::Super, Type::Text, When::Start},
        {"bundle_id", Group::SetOnce, Type::Text, When::EveryStart},
        {"bg_dynamic", Group::SetOnce, Type::Text, When::Never},
        {"ab_version", Group::SetOnce, Type::Text, When::Never},
        {"first_game_start_time", Group::SetOnce, Type::Time, When::FirstStart},
        {"first_pay_time", Group::SetOnce, Type::Time, When::Caller},
        {"channel", Group::SetOnce, Type::Text, When::FirstStart},
        {"country_code", Group::Set, Type::Text, When::EveryStart},
        {"current_level", Group::Set, Type::Int, When::FirstStart},
        {"language", Group::Set, Type::Text, When::FirstStart},
        {"total_login", Group::Set, Type::Int, When::FirstStart},
        {"total_fs_ad_time", Group::Set, Type::Int, When::FirstStart},
        {"total_rv_ad_time", Group::Set, Type::Int, When::FirstStart},
        {"last_login_time", Group::Set, Type::Time, When::EveryStart},
        {"last_pay_time", Group::Set, Type::Time, When::Caller},
        {"device_id", Group::Set, Type::Text, When::FirstStart},
        {"total_treasure", Group::Set, Type::Int, When::FirstStart},
        {"total_num", Group::Set, Type::Int, When::FirstStart},
        {"total_time", Group::Set, Type::Int, When::FirstStart},
        {"best_point", Group::Set, Type::Float, When::FirstStart},
        {"difficulty", Group::Set, Type::Int, When::FirstStart},
        {"last_coin", Group::Set, Type::Int, When::FirstStart},
        {"earned_coin", Group::Set, Type::Int, When::FirstStart},
        {"used_coin", Group::Set, Type::Int, When::FirstStart},
        {"used_tool", Group::Set, Type::Int, When::FirstStart},
        {"last_tool", Group::Set, Type::Int, When::FirstStart},
        {"total_common", Group::Set, Type::Int, When::FirstStart},
        {"total_challenge", Group::Set, Type::Int, When::FirstStart},
        {"total_activity", Group::Set, Type::Int, When::FirstStart},
        {"total_start_round", Group::Set, Type::Int, When::FirstStart},
        {"total_end_round", Group::Set, Type::Int, When::FirstStart},
        {"round_winnum", Group::Set, Type::Float, When::FirstStart},
        {"round_history_max", Group::Set, Type::Int, When::FirstStart},
        {"start_round_1", Group::Set, Type::Float, When::FirstStart},
        {"awards_challenge", Group::Set, Type::Int, When::FirstStart},
        {"awards_activity", Group::Set, Type::Int, When::FirstStart},
        {"rank_best_total", Group::Set, Type::Int, When::FirstStart},
        {"rank_best_high", Group::Set, Type::Int, When::FirstStart},
    };
    ASSERT_EQ(TAData::kPropertyCount, expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const TAData::PropertyInfo& got = TAData::kProperties[i];
        SCOPED_TRACE(expected[i].key);
        EXPECT_STREQ(got.key, expected[i].key);
        EXPECT_EQ(got.group, expected[i].group);
        EXPECT_EQ(got.type, expected[i].type);
        EXPECT_EQ(got.when, expected[i].when);
    }
}

using WithoutJava = testsupport::GameFixture;

TEST_F(WithoutJava, EveryCallTakesItsFallbackAndTheGameRunsOn) {
    TAData* analytics = TAData::getInstance();
    // The SDK does not answer that the user is enabled: this install never sends.
    EXPECT_EQ(store()->getInt("TASendData", -1), 0);
    EXPECT_EQ(engine::Log::count("zrlog setSuper {\"coin\":0}"), 1u);

    analytics->Launch();
    EXPECT_EQ(store()->getInt("TALaunched"), 1);
    // No attribution, so the login waits for the listener.
    EXPECT_TRUE(static_cast<bool>(QXPlugin::sDataDidUpdateCallback));

    sendAnalytics();
    TAData::SendEventRoundStart(3, GameEventBaseData{}, 1, 7);
    TAData::SendEventButton(3, TaEventBtnType::NewGame);
    TAData::SendEventAppLaunch(3, true);
    step(2.1);
    for (int i = 0; i < 3; ++i) {
        analytics->OnUpdateTime();
    }
    QXPlugin::onDataDidUpdate("attr", R"({"adid":"a1"})");

    EXPECT_EQ(sentEvents("round_start").size(), 1u);
    EXPECT_EQ(sentEvents("button").size(), 1u);
    EXPECT_EQ(data()->getTaButtonClickTimes(4), 1);
    EXPECT_EQ(sentEvents("app_launch"), std::vector<std::string>{R"({"level":3,"is_first_launch":true})"});
    EXPECT_EQ(engine::Log::count(R"(zrlog setOnce {"bundle_id":"","first_game_start_time":)"
                                 R"("2024-02-14 12:00:00","channel":"google play"})"),
              1u);
    EXPECT_EQ(engine::Log::count("JNI CALL FAILED: taUserSetJNI !!!"), 1u);
    EXPECT_EQ(engine::Log::count("JNI CALL FAILED: taLoginJNI !!!"), 1u);
    EXPECT_FALSE(static_cast<bool>(QXPlugin::sDataDidUpdateCallback));
}

}  // namespace
